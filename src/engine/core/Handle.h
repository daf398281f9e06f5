#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/Assert.h"

namespace engine {

// A slot index plus the generation the slot had when the handle was taken. Index 0 is never used, so a
// default handle is the null handle.
struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const HandleId&) const = default;
};

class Trackable;

// Process-wide slot table behind every Ref. Releasing a slot bumps its generation, so every handle taken
// before reads as none afterwards, however long it is kept.
class HandleTable {
public:
    static HandleId Register(Trackable* target);
    static void Release(HandleId id);
    // Inline: every Ref read goes through here, many times a simulation tick.
    static Trackable* Resolve(HandleId id) {
        if (id.index == 0 || id.index >= slotCount_) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.target : nullptr;
    }
    static size_t LiveCount();

    struct Slot {
        Trackable* target = nullptr;
        uint32_t generation = 1;
    };

private:
    // The table's slots as Register last left them (constant-initialised, so valid before any static
    // constructor runs).
    static inline const Slot* slots_ = nullptr;
    static inline size_t slotCount_ = 0;
};

// Base of everything a Ref can point at (scene objects and components). Copies get a handle of their own.
class Trackable {
public:
    Trackable() : handle_(HandleTable::Register(this)) {}
    Trackable(const Trackable&) : handle_(HandleTable::Register(this)) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { HandleTable::Release(handle_); }

    HandleId handle() const { return handle_; }

private:
    HandleId handle_;
};

// Generation-checked reference to an object or component: reads as none once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Trackable*>(target)->handle() : HandleId{}) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return static_cast<T*>(HandleTable::Resolve(id_)); }
    // Reaching through a handle asserts that its target lives: a destroyed target (or none) would
    // otherwise be read as a null pointer somewhere further on.
    T* operator->() const { return alive(); }
    T& operator*() const { return *alive(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return id_ == other.id_ || (!get() && !other.get()); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { id_ = {}; }
    HandleId id() const { return id_; }

private:
    T* alive() const {
        T* target = get();
        STACKUP_ASSERT(target, id_.index == 0 ? "reached through a null Ref"
                                              : "reached through a Ref whose target is destroyed");
        return target;
    }

    HandleId id_;
};

}  // namespace engine
