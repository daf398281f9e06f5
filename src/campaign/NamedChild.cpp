/*
 * Searches an object tree by name, depth first, except that a direct child beats a deeper match
 * under an earlier sibling.
 */
#include "campaign/NamedChild.h"

namespace NamedChild {

engine::Object* Find(const engine::Object* parent, const std::string& name) {
    if (!parent) return nullptr;
    if (engine::Object* direct = parent->FindChild(name)) return direct;
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (engine::Object* found = Find(parent->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace NamedChild
