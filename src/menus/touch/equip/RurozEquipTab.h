#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozDetailPanel;
class RurozGunSaveInfo;
class RurozListDataItem;
class RurozSaveDataSquaddie;
class RurozWorkbenchDetailsPanel;

// The menu scene's one equip handler. Item cards and detail panels copy their request into it and run
// DoEquip: a custom gun, a piece of clothing with its colour variant, a consumable in an item slot, or a
// gun part on the workbench goes onto soldier `soldierID` of the selected squad (or comes off it with a
// "None" entry), or is exchanged with soldier `equippedBy` who has it now. Afterwards the menu steps back
// to where the player came from.
//
// Slot consumables are not owned goods: the mission's end charges each one used, so one that comes out
// of a slot never enters the inventory (emptying a slot only clears it; replacing it returns nothing).
class RurozEquipTab : public engine::Component {
public:
    static RurozEquipTab* Instance();

    engine::Ref<RurozListDataItem> data;
    engine::Ref<RurozDetailPanel> details;
    // The custom gun to equip, by number (the record is looked up on use).
    std::optional<int32_t> gunData;
    engine::Ref<RurozWorkbenchDetailsPanel> workbench;
    int soldierID = 0;
    int equippedBy = 0;
    int consumableSlot = 0;
    // The handler's own detail panel (the child "EquipPanel").
    engine::Ref<RurozDetailPanel> equipPanel;

    // One entry a soldier can take, as an equip list shows it: the entry (for a custom gun its catalogue
    // gun), who has it now (0 for nobody) and the custom gun's number (0 for a catalogue entry).
    struct Row {
        RurozListDataItem* entry = nullptr;
        int equippedBy = 0;
        int gunIndex = 0;
    };
    // Fills the tab "EquipTab" with one equip-mode detail panel per row ("EquipTabPanel" + row index) for
    // soldier `aSoldierID`, item slot `aConsumableSlot` (0 for none), on the workbench when one is given.
    void Fill(const std::vector<Row>& rows, int aSoldierID, int aConsumableSlot,
              RurozWorkbenchDetailsPanel* aWorkbench);

    void DoEquip();
    // Shows the request on the handler's own detail panel.
    void StartTab();
    // The colour variant chosen on the request's detail panel; "" for none.
    std::string ChosenVariant() const;

protected:
    void Awake() override;

private:
    void WorkbenchRequest(RurozWorkbenchDetailsPanel& bench);
    void SlotRequest();
    void ExchangeGear();
    void EquipEntry();
    void EmptySlot();
    void EquipGun(RurozGunSaveInfo& gun);
    // Empties item slot `consumableSlot` of the soldier and saves the record; nothing is returned.
    void ClearSlot(RurozSaveDataSquaddie& soldier) const;
    RurozSaveDataSquaddie* Soldier(int number) const;
};
