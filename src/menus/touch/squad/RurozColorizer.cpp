/*
 * Paints material colours on an object in three reaches: itself, itself with its direct children,
 * or its whole subtree. Null objects are ignored, and an index outside the palette in colors
 * changes nothing.
 */
#include "menus/touch/squad/RurozColorizer.h"

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void RurozColorizer::SetColorNoRecurse(engine::Object* aObj, engine::Color aColor) {
    if (!aObj) return;
    // The renderer's own material instances, so that other users of the source material keep theirs.
    if (auto* r = aObj->GetComponent<engine::Renderer>())
        for (const auto& material : r->materials())
            if (material) material->setColor(aColor);
}

void RurozColorizer::SetColor(engine::Object* aRoot, engine::Color aColor) {
    if (!aRoot) return;
    SetColorNoRecurse(aRoot, aColor);
    for (size_t i = 0; i < aRoot->childCount(); ++i) SetColor(aRoot->GetChild(i), aColor);
}

void RurozColorizer::SetColorImmidiateChildren(engine::Object* aParent, engine::Color aColor) {
    if (!aParent) return;
    SetColorNoRecurse(aParent, aColor);
    for (size_t i = 0; i < aParent->childCount(); ++i) SetColorNoRecurse(aParent->GetChild(i), aColor);
}

// With an empty list every index is ignored; ten colours accept 0 to 9.
void RurozColorizer::SetColor(int aColor) {
    if (aColor < 0 || size_t(aColor) >= colors.size()) return;
    SetColor(gameObject(), colors[size_t(aColor)]);
}

// Tints this object alone, while SetColor with an index covers the subtree.
void RurozColorizer::Start() {
    if (colorID >= 0 && size_t(colorID) < colors.size())
        SetColorNoRecurse(gameObject(), colors[size_t(colorID)]);
}
