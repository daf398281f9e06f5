#pragma once
#include <string>
#include <vector>

#include "campaign/IRefreshable.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/items/RurozCardPager.h"

class RurozWorkbenchDetailsPanel;

// The card grid of the player's custom guns (the "GunDatabase" record), 16 cards a page like the
// catalogue item list. It can leave out the guns soldiers carry and in equip mode hands the guns to the
// equip tab. It observes the gun record from its first enabling until it is destroyed, and each enabling
// shows the first page. Guns are held by number and looked up when shown, so a sold gun never dangles.
class RurozOwnedWeaponList : public RurozCardPager, public IRefreshable {
public:
    std::string detailTab;
    // "Guns" makes the list fill; any non-empty value makes it observe the gun record.
    std::string useInventoryCategory;
    int soldierID = 0;
    engine::Ref<RurozWorkbenchDetailsPanel> workbench;
    bool includeEquippedGuns = false;

    // The numbers of the guns shown, in page order, and the soldier (1..4) of the selected squad who
    // carries each (0 for none).
    std::vector<int> activeItems;
    std::vector<int> itemOwner;

    RurozOwnedWeaponList() {
        numColumns = numRows = 4;
        rowStep = 175;
    }

    // Whether a soldier of a created squad carries the custom gun; the first match (squads 1..8, soldiers
    // 1..4) sets `gunOwner` and `squadOwner`, which are 0 otherwise. The gun record's own test, which it
    // answers without the menus (RurozSaveDataGuns::GunIdInUse).
    static bool GunIdInUse(int gunId, int& gunOwner, int& squadOwner);

    void Refresh() override;
    // Takes the guns of these numbers that pass the filters.
    void SetItems(const std::vector<int>& gunNumbers);
    int EntryCount() const override { return int(activeItems.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FillCard(engine::Object* card, int index) override;
    void LinkPageCard(engine::Object* pageCard) override;
};
