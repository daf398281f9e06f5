#pragma once
#include <string>

#include "engine/core/Object.h"

// The lookup by object name that the campaign data and the menu screens share (RurozHelper::GetChild):
// a direct child of `parent` named `name` when there is one; otherwise each direct child in order is
// searched the same way, and the first match wins. Inactive objects count; `parent` itself does not.
namespace NamedChild {

engine::Object* Find(const engine::Object* parent, const std::string& name);

// The T on Find(root, name); none when there is no such object or it has no T.
template <class T>
T* Component(const engine::Object* root, const std::string& name) {
    engine::Object* child = Find(root, name);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace NamedChild
