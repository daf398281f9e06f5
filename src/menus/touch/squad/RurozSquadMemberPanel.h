#pragma once
#include <string>

#include "campaign/IRefreshable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "menus/touch/squad/RurozSquaddieLink.h"

namespace engine {
class Object;
}
class RurozGunSaveInfo;
class RurozListDataWeapon;
class RurozSaveDataSquaddie;

// One soldier's loadout panel: his gun (icon, custom name and the stat rows of the gun as built with its
// saved parts), his two item slots and his soldier card (child "Soldier"). Shows slot `soldierIndex` of
// the squad selected now; the buttons beside the slots open the item slot and patch pickers and the list
// of guns he can take.
class RurozSquadMemberPanel : public engine::Component, public IRefreshable {
public:
    // Makes one stat row (children "Name", "Description" and the bar "StatBlocks") under its parent.
    using RowMaker = engine::Object* (*)(engine::Object* parent);
    RowMaker statTemplate = nullptr;
    int soldierIndex = 1;

    void Refresh() override;
    // Rebuilds the stat rows for a catalogue gun, built with the parts of `customGun` when given.
    void RecalcStats(const RurozListDataWeapon& aWeapon, const RurozGunSaveInfo* customGun);
    // Fills row `aIndex` under "PrimaryWeapon" ("Stat" + index, made from the template once).
    void AddStat(int aIndex, const std::string& aName, float aValue, const std::string& desc,
                 const std::string& attribute);
    // A consumable's icon without its "_black" and "_flashy" variants.
    static std::string PlainIcon(std::string icon);

    // Fills `panel` with the loadout of soldier `soldier`: its widgets, card, figure and picker buttons.
    // `pickerList` is the shared card list the pickers fill; `gunList` the object of the list of guns to
    // equip.
    static RurozSquadMemberPanel* Build(engine::Object* panel, int soldier, engine::Object* pickerList,
                                        const std::string& gunList);
    static engine::Object* MakeStatRow(engine::Object* parent);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Watch(bool on);
    void ShowSlot(const std::string& id, const std::string& number);
    RurozSquaddieLink link_;
    bool started_ = false;
};
