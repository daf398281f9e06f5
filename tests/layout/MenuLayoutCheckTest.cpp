// Every menu screen as the player meets it, at 1280 x 720 and 1024 x 768: no text past the screen's edge or
// over another, no sprite without a name, no button showing only its plate.
#include <gtest/gtest.h>

#include "../menus/MenuFixture.h"
#include "combat/CombatRegistration.h"
#include "grid/GridTypes.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/items/RurozMarketScreens.h"
#include "menus/touch/missions/MissionScreens.h"
#include "menus/touch/squad/RurozSquadScreens.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"
#include "engine/ui/UiRoot.h"
#include "support/LayoutCheck.h"

namespace {

struct Size {
    int width, height;
};

class MenuLayoutCheck : public MenuTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        RegisterRecords();
        GridTypes::Register();
        RurozMarketScreens::Register();
        RurozDetailScreens::Register();
        MissionScreens::Register();
        RurozWorkbenchScreens::Register();
        RurozSquadScreens::Register();
        engine::UiRoot::SetScreenSize(GetParam().width, GetParam().height);
    }
};

TEST_P(MenuLayoutCheck, EveryPanel) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    ASSERT_TRUE(root);
    std::vector<std::string> panels;
    for (auto& tab : root->tabs)
        if (tab->tab)
            for (size_t i = 0; i < tab->tab->childCount(); ++i) panels.push_back(tab->tab->GetChild(i)->name());
    std::string report;
    for (const std::string& panel : panels) {
        // The equip panel opens only for a soldier's slot and the item chosen there; jumped to bare it
        // shows every state at once.
        if (panel == "EquipPanel") continue;
        root->ScrollTo(panel);
        Settle();
        RunFrames(2);
        std::vector<std::string> b = ::LayoutCheck::Breaches();
        if (!b.empty()) report += ::LayoutCheck::Report(panel, b) + "\n";
    }
    EXPECT_TRUE(report.empty()) << report;
}

std::string SizeName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuLayoutCheck, ::testing::Values(Size{1280, 720}, Size{1024, 768}), SizeName);

}  // namespace
