#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "menus/touch/items/RurozCardDisplayData.h"

namespace engine {
class UiAtlas;
}
class RurozItemListCustom;
class RurozListDataItem;

// The button of an item slot: fills the shared card list with "None" and every slot consumable of the
// catalogue (the shop's global consumables are never offered here) and scrolls to it; a pick fills the
// slot, "None" empties it. Slot consumables are charged per use at the mission's end, so none of this
// touches the inventory.
class RurozEventPickConsumable : public engine::Component {
public:
    // The shared card list; the menu scrolls to the panel named like its object.
    engine::Ref<RurozItemListCustom> list;
    engine::UiAtlas* blankAtlas = nullptr;
    int consumableSlot = 1;
    int soldierID = 1;

    void OnClick();
    void GetConsumableData(std::vector<RurozListDataItem*>& data,
                           std::vector<RurozCardDisplayData>& display) const;
    void OnConsumableSelect(RurozListDataItem* aData);

protected:
    void Awake() override;
};
