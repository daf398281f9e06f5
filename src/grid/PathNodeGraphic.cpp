/*
 * Applies a material or visibility change to a marker and the markers below it, storing the choice
 * on each node before passing it to that node's renderer, if there is one.
 */
#include "grid/PathNodeGraphic.h"

#include "engine/core/Object.h"
#include "engine/render/Materials.h"
#include "engine/render/Renderer.h"
#include "planning/Compass.h"

void PathNodeGraphic::SetActive(bool isActive) {
    for (PathNodeGraphic* node : gameObject()->GetComponentsInChildren<PathNodeGraphic>(true)) {
        node->material = isActive ? node->activeMaterial : node->idleMaterial;
        // An empty material name is still stored, but the renderer keeps the material it had.
        if (auto* r = node->gameObject()->GetComponent<engine::Renderer>())
            if (!node->material.empty()) r->setSharedMaterial(engine::Materials::Load(node->material));
    }
}

void PathNodeGraphic::SetEnabled(bool isEnabled) {
    for (PathNodeGraphic* node : gameObject()->GetComponentsInChildren<PathNodeGraphic>(true)) {
        node->rendererEnabled = isEnabled;
        if (auto* r = node->gameObject()->GetComponent<engine::Renderer>()) r->setEnabled(isEnabled);
    }
    // Only this marker's own ring is redrawn, not those of markers below.
    if (isEnabled) Tick();
}

void PathNodeGraphic::Tick() {
    Tick(0, 0);
}

void PathNodeGraphic::Tick(float rot, float previousRot) {
    if (Compass* compass = rotationCompass.get()) compass->Tick(rot, previousRot);
}
