#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozListDataItem;

// What a grid in equip mode hands the equip tab: one row per entry it shows, each becoming the tab's
// detail panel "EquipTabPanel" + row index with its equip button. The equip tab installs the filler; the
// grids then refresh the tab "EquipTab".
struct RurozEquipTabFill {
    struct Row {
        RurozListDataItem* entry = nullptr;  // the entry, or the catalogue model of a custom gun
        int equippedBy = 0;                  // the soldier (1..4) wearing or carrying it, 0 for none
        int gunIndex = 0;                    // the custom gun's number, 0 for a catalogue entry
    };
    std::vector<Row> rows;
    int soldierID = 0;
    int consumableSlot = 0;
    engine::Ref<engine::Component> workbench;

    using Filler = std::function<void(const RurozEquipTabFill&)>;
    static Filler& filler();
    // Hands the rows to the filler, when one is installed, and refreshes the equip tab.
    void Apply() const;
};
