#pragma once
#include <string>
#include <vector>

#include "menus/desktop/SquadEditPage.h"

class PCNameSquadButton;
class SquadChoiceButton;

// The desktop page on which a new squad is made: one of the eight catalogue squads is chosen, its four
// soldiers are edited one at a time, and the squad is created at a price that doubles with every squad
// (the first is free). A squad of catalogue type n lives in the ready-made records "Squad" + n and
// "Sq" + n + "Squaddie" + k, filled in place, so the touch menus and the battle find it by its number;
// a type whose records are created cannot be chosen again.
class SquadCreationPage : public SquadEditPage {
public:
    static constexpr const char* kPageName = "SquadCreationMenu";

    engine::Ref<PCNameSquadButton> squadNameButton;
    engine::Ref<engine::Object> squadOptionGroupNightvane;
    std::vector<engine::Ref<SquadChoiceButton>> squadChoices;
    engine::Ref<engine::Object> cancelButton;
    std::string squadName = "NEW SQUAD";
    int squadType = 0;
    bool typingSquadName = false;

    void activateMenu(int num) override;
    void initialize();
    void startNewSquad();
    void setCurrentSquad(int squadID);
    void setCurrentPortrait(int portraitIndex) override;
    void setCurrentSquadName(const std::string& sName);
    void startedTypingSquadName();
    void setupOverviewPage() override;
    std::string soldierString(int i) const;
    void createSquad();
    void cancelCreation();

    static int costOfSquad(int currNumSquads);
    // The squads made so far: the created records 1..8.
    static int CreatedSquadCount();
    // "SEALS Alpha Squad": the type's base name and the suffix for the squads made so far.
    static std::string SquadName(int squadType, int madeSoFar, const std::string& fallbackBase);

protected:
    std::vector<engine::Object*> Groups() const override;

private:
    // The choice buttons of created types are greyed and refuse.
    void GreyCreatedTypes();
};
