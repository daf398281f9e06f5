#include "menus/touch/RurozHelper.h"

engine::Object* RurozHelper::GetChild(const engine::Object* aParent, const std::string& aName) {
    if (!aParent) return nullptr;
    if (engine::Object* direct = aParent->FindChild(aName)) return direct;
    for (size_t i = 0; i < aParent->childCount(); ++i)
        if (engine::Object* found = GetChild(aParent->GetChild(i), aName)) return found;
    return nullptr;
}

void RurozHelper::SetChildLayers(engine::Object* aRoot, int aLayer) {
    if (aRoot) aRoot->SetLayerRecursively(aLayer);
}
