#include "grid/PathMarkers.h"

#include "engine/core/Object.h"
#include "grid/PathNodeGraphic.h"
#include "planning/Compass.h"

PathNodeGraphic* PathMarkers::Spawn(const std::string& typeName, engine::Vector3 position,
                                    engine::Vector3 euler) {
    engine::Object* object = engine::Object::Create(typeName);
    object->transform().setPosition(position);
    object->transform().setEulerAngles(euler);
    auto* marker = object->AddComponent<PathNodeGraphic>();
    if (typeName == "pathNodeRotation") {
        engine::Object* ring = engine::Object::Create("RotationCompass", object);
        marker->rotationCompass = ring->AddComponent<Compass>();
    }
    return marker;
}

void PathMarkers::Return(PathNodeGraphic* marker) {
    if (marker && marker->gameObject()) engine::Object::Destroy(marker->gameObject());
}
