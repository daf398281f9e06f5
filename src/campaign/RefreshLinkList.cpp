/*
 * Keeps observers in order and refreshes them in turn. Add notes whether an observer can be
 * tracked, and at() uses that note to tell a destroyed observer from one that never had a handle.
 */
#include "campaign/RefreshLinkList.h"

void RefreshLinkList::Add(IRefreshable* observer) {
    if (!observer) return;
    Link link;
    link.observer = observer;
    if (auto* trackable = dynamic_cast<engine::Trackable*>(observer)) {
        link.tracked = engine::Ref<engine::Trackable>(trackable);
        link.isTracked = true;
    }
    links_.push_back(link);
}

void RefreshLinkList::Remove(IRefreshable* observer) {
    for (auto it = links_.begin(); it != links_.end(); ++it) {
        if (it->observer == observer) {
            // The iterator is invalid after the erase, so the loop must end here.
            links_.erase(it);
            return;
        }
    }
}

IRefreshable* RefreshLinkList::at(size_t index) const {
    if (index >= links_.size()) return nullptr;
    const Link& link = links_[index];
    // The dead link stays in the list, so size() can exceed the number of live observers.
    if (link.isTracked && !link.tracked) return nullptr;
    return link.observer;
}

void RefreshLinkList::RefreshAll() {
    for (size_t i = 0; i < links_.size(); ++i)
        if (IRefreshable* observer = at(i)) observer->Refresh();
}
