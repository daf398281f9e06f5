/*
 * Forwards name lookups to NamedChild, and gathers bounds or sets layers over a whole hierarchy.
 */
#include "menus/touch/RurozHelper.h"

#include "campaign/NamedChild.h"
#include "engine/render/Renderer.h"

engine::Object* RurozHelper::GetChild(const engine::Object* aParent, const std::string& aName) {
    return NamedChild::Find(aParent, aName);
}

engine::Bounds RurozHelper::GetChildBounds(const engine::Object* aRoot) {
    // Starting from a zero-sized box means a null root or one without renderers yields that box at
    // the origin.
    engine::Bounds box(engine::Vector3::zero(), engine::Vector3::zero());
    if (!aRoot) return box;
    for (engine::Renderer* renderer : aRoot->GetComponentsInChildren<engine::Renderer>())
        box.Encapsulate(renderer->bounds());
    return box;
}

void RurozHelper::SetChildLayers(engine::Object* aRoot, int aLayer) {
    if (aRoot) aRoot->SetLayerRecursively(aLayer);
}
