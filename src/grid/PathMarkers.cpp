#include "grid/PathMarkers.h"

#include "engine/core/Object.h"
#include "engine/render/Materials.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "grid/PathNodeGraphic.h"
#include "grid/PulsingRotationNode.h"
#include "planning/Compass.h"
#include "shell/PoolManager.h"

namespace {
template <class T>
T* fromPool(const std::string& typeName, engine::Vector3 position, engine::Vector3 euler) {
    PoolManager* pools = PoolManager::p.get();
    if (!pools || !pools->pooledObjects.count(typeName)) return nullptr;
    PooledObject* pooled = pools->SpawnPooledObject(typeName, position, euler);
    return pooled ? dynamic_cast<T*>(pooled) : nullptr;
}
}  // namespace

void PathMarkers::GiveBack(PooledObject* object) {
    if (!object || !object->gameObject()) return;
    if (!object->dictionaryName.empty() && object->inPlay)
        object->ReturnToPool();
    else
        engine::Object::Destroy(object->gameObject());
}

PathNodeGraphic* PathMarkers::Spawn(const std::string& typeName, engine::Vector3 position,
                                    engine::Vector3 euler) {
    if (auto* pooled = fromPool<PathNodeGraphic>(typeName, position, euler)) return pooled;
    engine::Object* object = engine::Object::Create(typeName);
    object->transform().setPosition(position);
    object->transform().setEulerAngles(euler);
    auto* marker = object->AddComponent<PathNodeGraphic>();
    // Without the pool's template the marker is a flat tile on the floor; the markers are turned -90
    // about x, so the tile's thin side is its local z.
    // The tile hangs under a holder of unit scale: the pulse scales the holder uniformly, which keeps the
    // tile flat (scaling the tile itself would make it a cell-sized cube).
    engine::Object* top = engine::Object::Create("Top", object);
    engine::Object* tile = engine::Primitives::Create(engine::PrimitiveType::Cube, "Tile", top);
    tile->transform().setLocalScale({0.25f, 0.25f, 0.02f});
    marker->SetActive(true);
    if (auto* r = tile->GetComponent<engine::Renderer>())
        r->setSharedMaterial(engine::Materials::Load(marker->material));
    if (typeName == "pathNodeRotation") {
        engine::Object* ring = engine::Object::Create("RotationCompass", object);
        marker->rotationCompass = ring->AddComponent<Compass>();
        object->AddComponent<PulsingRotationNode>()->top = top;
    }
    return marker;
}

void PathMarkers::Return(PathNodeGraphic* marker) {
    GiveBack(marker);
}
