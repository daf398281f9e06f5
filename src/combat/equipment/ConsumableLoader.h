#pragma once
#include <string>

class EquipmentPiece;

// Makes the carried piece of a consumable id: the model "Equipment/Consumables/" + id when there is one
// (authored, or built by EquipmentModels), else a copy of the equipment store's record of that id. Parked far
// outside the level.
class ConsumableLoader {
public:
    // None (logged) when neither exists; "none" and the empty id make nothing silently. `storeId` is the
    // store's id when it differs from the template's name.
    static EquipmentPiece* Load(const std::string& id, const std::string& storeId = {});
};
