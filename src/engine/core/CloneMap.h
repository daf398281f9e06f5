#pragma once
#include <unordered_map>

#include "engine/core/Handle.h"

namespace engine {

// Pairs every object and component of a cloned tree with its copy. A component that refers to parts
// of its own tree overrides Component::OnCloned and remaps those references, so a copy points at its
// own parts rather than the original's; references to anything outside the tree stay as they are.
class CloneMap {
public:
    void Add(const Trackable* original, Trackable* copy) { copies_[original] = copy; }

    template <class T>
    T* Map(T* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (T* target = ref.get()) ref = Ref<T>(Map(target));
    }

private:
    std::unordered_map<const Trackable*, Trackable*> copies_;
};

}  // namespace engine
