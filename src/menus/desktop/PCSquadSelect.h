#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "menus/desktop/PCMenu.h"

class PCSquadSelectGuy;

// A row of squad portraits: pick one and make it the active squad. Only a created squad can be made
// active; the page leaves the touch menus' screens alone, since this scene has none.
class PCSquadSelect : public PCMenu {
public:
    static PCSquadSelect* instance();

    std::vector<engine::Ref<PCSquadSelectGuy>> squadSelectGuys;
    engine::Ref<PCSquadSelectGuy> currentlySelected;

    void selectCurrentSquad();
    void selectGuy(PCSquadSelectGuy* dude);
    void activateCurrentSquad();
    void setInfo();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Select(int squad);
};
