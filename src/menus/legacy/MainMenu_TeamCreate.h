#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "combat/CharacterInfo.h"
#include "engine/core/Handle.h"
#include "menus/legacy/MainMenu_Submenu.h"

namespace engine {
class Checkbox;
class Label;
}  // namespace engine
class MainMenu_Controller;

// Team creation of the legacy menu (menu code 5): the class of each member of the squad in progress
// (MainMenu_Controller::teamInProgress) is chosen by check box, one choice per class; confirming stores
// the squad in the first free squad slot, selects it and saves.
class MainMenu_TeamCreate : public MainMenu_Submenu {
public:
    static constexpr int32_t kChoices = 6;
    // Choice by choice: the class text's key and the class it sets.
    static constexpr std::array<CharacterInfo::EnumeratedSpec, kChoices> kClasses = {
        CharacterInfo::EnumeratedSpec::FireteamLeader, CharacterInfo::EnumeratedSpec::WeaponsSergeant,
        CharacterInfo::EnumeratedSpec::Zedezuer,       CharacterInfo::EnumeratedSpec::Intelligence,
        CharacterInfo::EnumeratedSpec::DirectAction,   CharacterInfo::EnumeratedSpec::Medic};

    engine::Ref<MainMenu_Controller> mainScript;
    std::array<engine::Ref<engine::Label>, 4> squadName;
    engine::Ref<engine::Label> firstNameLabel, lastNameLabel, specializationDescription;
    std::array<std::string, kChoices> specNames, specDescs;
    std::array<engine::Ref<engine::Checkbox>, kChoices> specBoxes;
    engine::Ref<engine::Label> teamName;
    int32_t curSelectedMan = 0;
    int32_t curSpec = 0;
    bool locSet = false;

    void additionalInit() override;
    void ButtonPressed(const std::string& bN);
    void initLocalizationStuff();
    void changeTeamMember(int32_t index);
    void setSpecialization(const std::string& spec);
    void changeSpecialization(int32_t num);

private:
    void Confirm();
    CharacterInfo* Member(int32_t index) const;
};
