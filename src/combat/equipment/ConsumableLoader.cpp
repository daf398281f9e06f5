/*
 * Turns a consumable id into a piece, trying the model first and the store record second; a model
 * that fails to load or holds no piece falls through to the record.
 */
#include "combat/equipment/ConsumableLoader.h"

#include <memory>

#include "combat/equipment/EquipmentModels.h"
#include "combat/equipment/EquipmentPiece.h"
#include "combat/equipment/Inventory.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"

EquipmentPiece* ConsumableLoader::Load(const std::string& id, const std::string& storeId) {
    if (id.empty() || id == "none") return nullptr;
    // Far outside the level, where nothing sees it until it is thrown or used.
    float r = float(engine::Random::Game().Range(29429, 48503));
    // One draw serves all three axes, and it is spent even when no piece can be made afterwards.
    engine::Vector3 parked{r, r, r};
    const std::string path = "Equipment/Consumables/" + id;
    if (EquipmentModels::Exists(path) && EquipmentModels::Load(path)) {
        engine::Object* made = engine::Object::Instantiate(path, parked, engine::Quaternion::identity());
        if (EquipmentPiece* piece = made ? made->GetComponentInChildren<EquipmentPiece>(true) : nullptr)
            return piece;
        // An instance without a piece is destroyed before the fallback makes its own object, or it
        // would stay parked there unused.
        if (made) engine::Object::DestroyImmediate(made);
    }
    // storeId matters only here; the model path above is built from id.
    const EquipmentPiece* record = Inventory::allEquipment.find(storeId.empty() ? id : storeId);
    if (!record) {
        engine::Log::Warning("consumable \"" + id +
                             "\" has no template and no equipment record; slot left empty");
        return nullptr;
    }
    engine::Object* body = engine::Object::Create(id);
    body->transform().setPosition(parked);
    // The body gets its own copy of the record as a component, and no boxes are added for a look.
    return static_cast<EquipmentPiece*>(body->AddComponent(std::make_unique<EquipmentPiece>(*record)));
}
