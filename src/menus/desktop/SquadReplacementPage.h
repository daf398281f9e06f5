#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "menus/desktop/SquadEditPage.h"

class PCMenuListManager;

// The page the desktop menu forces while a soldier of the selected squad is dead: every dead soldier gets
// a new portrait, class and names; completing copies each dead soldier into the memorial and writes his
// replacement into his record (his gun, gear, patches and lifetime counters stay).
class SquadReplacementPage : public SquadEditPage {
public:
    engine::Ref<PCMenuListManager> listMan;
    engine::Ref<engine::Object> bigBox;

    void activateMenu(int num) override;
    void initialize();
    void startOffReplacementData();
    void selectMan(int manIndex) override;
    void setCurrentPortrait(int portraitIndex) override;
    void toggleClassDisplay(int classIndex) override;
    void setupOverviewPage() override;
    std::string soldierString(int i) const;
    void saveReplacements();
};
