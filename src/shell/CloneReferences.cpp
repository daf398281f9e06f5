#include "shell/CloneReferences.h"

#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace {

// Child indices from root down to target; false when target is not root or below it.
bool PathFromRoot(const engine::Object& root, const engine::Object* target, std::vector<int>& path) {
    path.clear();
    for (const engine::Object* o = target; o; o = o->parent()) {
        if (o == &root) {
            path.assign(path.rbegin(), path.rend());
            return true;
        }
        path.push_back(o->GetSiblingIndex());
    }
    return false;
}

engine::Object* Follow(engine::Object& root, const std::vector<int>& path) {
    engine::Object* o = &root;
    for (int index : path) {
        o = o->GetChild(size_t(index));
        if (!o) return nullptr;
    }
    return o;
}

}  // namespace

engine::Object* CloneReferences::Equivalent(const engine::Object& originalRoot, engine::Object& copyRoot,
                                            engine::Object* target) {
    std::vector<int> path;
    if (!target || !PathFromRoot(originalRoot, target, path)) return target;
    return Follow(copyRoot, path);
}

engine::Component* CloneReferences::Equivalent(const engine::Object& originalRoot, engine::Object& copyRoot,
                                               engine::Component* target) {
    if (!target) return nullptr;
    engine::Object* owner = target->gameObject();
    engine::Object* copyOwner = Equivalent(originalRoot, copyRoot, owner);
    if (copyOwner == owner) return target;
    if (!copyOwner) return nullptr;
    // The k-th component of the target's type on the owner is the k-th of that type on the copy: a copy
    // leaves out components that cannot be cloned, so plain indices could shift.
    const std::type_info& type = typeid(*target);
    int k = 0;
    for (const auto& c : owner->components()) {
        if (c.get() == target) break;
        if (typeid(*c) == type) ++k;
    }
    for (const auto& c : copyOwner->components())
        if (typeid(*c) == type && k-- == 0) return c.get();
    return nullptr;
}
