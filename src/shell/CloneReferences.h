#pragma once

namespace engine {
class Component;
class Object;
}  // namespace engine

// Cloning an object copies its components' fields as they are, so a reference from a template to a part
// of itself still points into the template afterwards. These find the part of a copy that stands where
// a referenced part stands in the original: the same child indices from the root and the same place
// among the components of its type.
// Anything outside the original's hierarchy is its own equivalent.
class CloneReferences {
public:
    static engine::Object* Equivalent(const engine::Object& originalRoot, engine::Object& copyRoot,
                                      engine::Object* target);
    static engine::Component* Equivalent(const engine::Object& originalRoot, engine::Object& copyRoot,
                                         engine::Component* target);
};
