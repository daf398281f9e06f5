#include "menus/touch/RurozHelper.h"

#include "engine/render/Renderer.h"

engine::Object* RurozHelper::GetChild(const engine::Object* aParent, const std::string& aName) {
    if (!aParent) return nullptr;
    if (engine::Object* direct = aParent->FindChild(aName)) return direct;
    for (size_t i = 0; i < aParent->childCount(); ++i)
        if (engine::Object* found = GetChild(aParent->GetChild(i), aName)) return found;
    return nullptr;
}

engine::Bounds RurozHelper::GetChildBounds(const engine::Object* aRoot) {
    engine::Bounds box(engine::Vector3::zero(), engine::Vector3::zero());
    if (!aRoot) return box;
    for (engine::Renderer* renderer : aRoot->GetComponentsInChildren<engine::Renderer>())
        box.Encapsulate(renderer->bounds());
    return box;
}

void RurozHelper::SetChildLayers(engine::Object* aRoot, int aLayer) {
    if (aRoot) aRoot->SetLayerRecursively(aLayer);
}
