#include "grid/PathNodeGraphic.h"

#include "engine/core/Object.h"
#include "planning/Compass.h"

void PathNodeGraphic::SetActive(bool isActive) {
    for (PathNodeGraphic* node : gameObject()->GetComponentsInChildren<PathNodeGraphic>(true))
        node->material = isActive ? node->activeMaterial : node->idleMaterial;
}

void PathNodeGraphic::SetEnabled(bool isEnabled) {
    for (PathNodeGraphic* node : gameObject()->GetComponentsInChildren<PathNodeGraphic>(true))
        node->rendererEnabled = isEnabled;
    if (isEnabled) Tick();
}

void PathNodeGraphic::Tick() {
    Tick(0, 0);
}

void PathNodeGraphic::Tick(float rot, float previousRot) {
    if (Compass* compass = rotationCompass.get()) compass->Tick(rot, previousRot);
}
