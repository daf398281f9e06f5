#pragma once
#include <cstddef>
#include <vector>

#include "campaign/IRefreshable.h"
#include "engine/core/Handle.h"

// The observers registered on a record or a catalogue entry, in registration order, duplicates allowed.
// An observer that is also a scene component is held through a generation-checked handle, so one that
// was destroyed without unregistering reads as empty and is skipped instead of dangling.
class RefreshLinkList {
public:
    void Add(IRefreshable* observer);
    // Removes the first registration of the observer, if any.
    void Remove(IRefreshable* observer);
    // Refreshes every live observer by position, re-reading the length at each step, so an observer that
    // registers or removes observers while refreshed changes the rest of the same pass.
    void RefreshAll();

    size_t size() const { return links_.size(); }
    // The observer at a position; none when it was destroyed.
    IRefreshable* at(size_t index) const;

private:
    struct Link {
        IRefreshable* observer = nullptr;
        engine::Ref<engine::Trackable> tracked;
        bool isTracked = false;
    };
    std::vector<Link> links_;
};
