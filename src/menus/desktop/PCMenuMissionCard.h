#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Object;
class Sprite;
class UiTexture;
}  // namespace engine
class PCMissionPage;
class RurozListDataMission;

// One mission of the mission page's list: its picture and name, grey with the stars needed while the
// chosen difficulty is locked. A click on an unlocked card chooses it.
class PCMenuMissionCard : public engine::Component {
public:
    engine::Ref<engine::UiTexture> missionImage;
    engine::Ref<engine::Sprite> background;
    engine::Ref<engine::Label> missionNameTxt;
    engine::Ref<RurozListDataMission> data;
    engine::Ref<PCMissionPage> missionPage;
    engine::Ref<engine::Object> lockedGroup;
    engine::Ref<engine::Label> starsRequiredLabel;
    bool isLocked = false;

    // Finds the card's parts by name ("Image", "Background", "Name", "Locked", "StarsRequired"), as a
    // copy of the card must.
    void Bind();
    void setMissionData(RurozListDataMission* missionData, int difficulty, int opNumber);
    void setDifficulty(int difficulty);
    void becomeSelected();
    void becomeUnselected();
    void setButtonness(bool enable);
    void OnClick();
    static void Register();

    // "MapImages/ART_" + the level id (its first four characters dropped when it holds "BLD").
    static std::string ArtResource(const std::string& levelID);
    // The mission's text with ": " broken into " -\n", upper-cased.
    static std::string CardName(const std::string& localized);
};
