#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozListDataItem;
class RurozWorkbenchDetailsPanel;

// The equip tap of an item card. A "None" card takes the item off at once; on the workbench a gun opens
// there; anything else goes to the item's detail panel (the card's jump), whose equip button finishes the
// request. `equippedBy` is the soldier who has the card's item now (read from the card's RurozItemCard).
class RurozEquipEvent : public engine::Component {
public:
    int soldierID = 0;
    engine::Ref<RurozListDataItem> data;
    std::optional<int32_t> gunData;
    engine::Ref<RurozWorkbenchDetailsPanel> workbench;
    int consumableSlot = 0;
    int equippedBy = 0;

    void OnClick();

protected:
    void Awake() override;
};
