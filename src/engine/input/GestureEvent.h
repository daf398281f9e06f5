#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

using GestureHandlerId = uint64_t;

// The handlers of one kind of gesture. Handlers run in subscription order and may subscribe or unsubscribe
// (themselves included) while a gesture is being delivered.
template <class Gesture>
class GestureEvent {
public:
    using Handler = std::function<void(Gesture&)>;

    // Returns the id to unsubscribe with; 0 (nothing subscribed) for an empty handler.
    GestureHandlerId Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }
    // A handler of a component: skipped and forgotten once the component is destroyed, so a component that
    // forgets to unsubscribe is never called after its end.
    GestureHandlerId Subscribe(Component* owner, Handler handler) { return Add(owner, std::move(handler)); }

    void Unsubscribe(GestureHandlerId id) {
        for (auto& e : entries_)
            if (e->id == id) e->removed = true;
        Prune();
    }

    size_t handlerCount() const {
        return size_t(
            std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return Live(*e); }));
    }

    void Raise(Gesture& gesture) {
        // A snapshot: handlers added meanwhile wait for the next gesture.
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (auto& e : snapshot)
            if (Live(*e)) e->handler(gesture);
        Prune();
    }

private:
    struct Entry {
        GestureHandlerId id = 0;
        bool bound = false;
        Ref<Component> owner;
        Handler handler;
        bool removed = false;
    };

    static bool Live(const Entry& e) { return !e.removed && (!e.bound || e.owner); }

    GestureHandlerId Add(Component* owner, Handler handler) {
        if (!handler) return 0;
        auto e = std::make_shared<Entry>();
        e->id = nextId_++;
        e->bound = owner != nullptr;
        e->owner = owner;
        e->handler = std::move(handler);
        entries_.push_back(e);
        return e->id;
    }

    void Prune() {
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !Live(*e); }),
            entries_.end());
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    GestureHandlerId nextId_ = 1;
};

}  // namespace engine
