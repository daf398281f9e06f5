#pragma once
#include <array>
#include <string>
#include <vector>

#include "campaign/Recruit.h"
#include "engine/core/Handle.h"
#include "menus/desktop/PCMenu.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine
class PCFirstNameSoldierButton;
class PCLastNameSoldierButton;
class SilhouetteHolder;

// What the squad creation and the replacement pages share: four soldiers edited one at a time (portrait,
// class, names, save) from an overview in which a soldier not yet saved is a silhouette.
class SquadEditPage : public PCMenu {
public:
    struct soldierInfo : Recruit {
        bool isComplete = false;
    };
    static constexpr int kPortraits = 16;
    static constexpr int kClasses = 6;

    engine::Ref<PCFirstNameSoldierButton> firstNameButton;
    engine::Ref<PCLastNameSoldierButton> lastNameButton;
    engine::Ref<engine::Object> portraitOptionGroup, classOptionGroup, nameOptionGroup, overviewGroup;
    engine::Ref<engine::Object> completeButton;
    std::array<soldierInfo, 4> soldiers;
    int currManIndex = 0;
    bool typingFirstName = false;
    bool typingLastName = false;
    std::array<engine::Ref<SilhouetteHolder>, 4> silhouetteHolders;
    std::vector<engine::Ref<engine::Sprite>> classToggles;
    engine::Ref<engine::Label> boxClassName, boxClassPerk, boxClassSkill1, boxClassSkill2;
    std::vector<std::string> classPerks, classSkills1, classSkills2;
    engine::Ref<engine::Object> confirmClassButton;
    int currClass = -1;
    // Where the models stand while a soldier is named and in the overview.
    engine::Ref<engine::Object> modelZone;

    virtual void selectMan(int manIndex);
    virtual void setCurrentPortrait(int portraitIndex);
    virtual void toggleClassDisplay(int classIndex);
    void setCurrentClass();
    void setCurrentClass(int classIndex);
    void setCurrentFirstName(const std::string& fName);
    void setCurrentLastName(const std::string& lName);
    void startedTypingFirstName();
    void startedTypingLastName();
    void saveCurrentMan();
    virtual void setupOverviewPage() = 0;

    // "J. SMITH\nMEDIC": the first initial and last name upper-cased over the class label.
    static std::string SoldierCaption(const std::string& firstName, const std::string& lastName, int spec);
    // The class label of the overview; empty for an unknown class.
    static std::string ClassLabel(int spec);
    // Four soldiers with random names, portraits and classes from the game stream.
    static std::array<soldierInfo, 4> DrawSoldiers();

protected:
    // The step groups this page has, with the one to show.
    virtual std::vector<engine::Object*> Groups() const;
    void ShowGroup(const engine::Ref<engine::Object>& group);
    soldierInfo& current();
    // The class box: every toggle off, the box and its confirm button hidden.
    void ClearClassBox();
};
