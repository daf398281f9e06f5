#pragma once
#include <string>

#include "campaign/IRefreshable.h"
#include "engine/core/Component.h"
#include "menus/touch/squad/RurozSquaddieLink.h"

namespace engine {
class Object;
}
class RurozSaveDataSquaddie;

// One soldier's main panel on the squad screens: his soldier card (child "Soldier") and the icon of his gun
// (child "WeaponIcon"). Shows slot `soldierIndex` of the squad selected now and redraws on a squad change
// or a change of the soldier's record. "SkillsButton" and "PerksButton" open his skill points and perks
// panels over it (children `kSkillsLayer`, `kPerksLayer`); leaving the panel closes them, which saves the
// points spent.
class RurozSquadMainPanel : public engine::Component, public IRefreshable {
public:
    static constexpr const char* kSkillsLayer = "SkillsLayer";
    static constexpr const char* kPerksLayer = "PerksLayer";
    int soldierIndex = 1;

    void Refresh() override;
    // The catalogue gun whose icon stands for the soldier's gun: the gun his custom gun was bought as,
    // else the catalogue gun of his record, else "1M4A1".
    static std::string GunIconEntry(const RurozSaveDataSquaddie& record);

    // Fills `panel` with the main panel of soldier `soldier`: his card, gun icon, figure and loadout button.
    static RurozSquadMainPanel* Build(engine::Object* panel, int soldier);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Opens that layer (closing the other one), or closes both for "".
    void Open(const std::string& layer);
    // Registers with "SelectedSquad" and with the soldier record of the squad selected now (leaving the one
    // of the squad selected before); `on` false leaves both.
    void Watch(bool on);
    RurozSquaddieLink link_;
};
