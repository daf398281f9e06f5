#include <gtest/gtest.h>

#include "MenuWindowFixture.h"
#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/CombatRegistration.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/store/IntegrityStore.h"
#include "engine/ui/UiComponents.h"
#include "menus/desktop/PCMainMenuScene.h"
#include "menus/desktop/PCMenu.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

// The desktop front-end drawn by the window backend on the virtual display.
class DesktopScreenshotTest : public windowed::MenuWindowFixture<EngineTest> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        IntegrityStore::SetSecret("desktop screenshot");
        RegisterShellServices();
        AudioController::RegisterTypes();
        RegisterCampaign();
        RegisterRecords();
        ObjectDocument::SetSource([](const std::string& path) { return Resources::LoadJson(path); });
        // The mission page copies its first card, widgets and all.
        engine::UiComponents::Register();
        PCMainMenuScene::Register();
    }
    // The desktop pages do not slide: a tap and the frames its fade takes.
    void Press(const std::string& widget) {
        auto at = UiDriver::WidgetCenter(widget);
        ASSERT_TRUE(at) << widget;
        Mouse(InputEvent::Type::PointerDown, *at);
        Mouse(InputEvent::Type::PointerUp, *at);
        Frames(20);
    }
    static std::string ActivePage() {
        PCMenu* page = PCMenuManager::activeMenu();
        return page ? page->gameObject()->name() : "<none>";
    }
    // How much of a widget's rectangle stands out from the page's plate.
    static float Drawn(const Png& shot, const std::string& widget) {
        return windowed::DrawnShare(shot, widget, Color32{21, 28, 36, 255}, 90, 1);
    }
};

TEST_F(DesktopScreenshotTest, TheTitleThenTheSideMenuBesideASquadPage) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(SceneManager::LoadScene(PCMainMenuScene::kSceneName));
    Frames(160);  // the splash card goes
    Png title = Shot("title");
    ASSERT_FALSE(UiDriver::FindWidget("SplashText"));
    EXPECT_GT(windowed::DrawnShare(title, "TitleText", Color32{11, 15, 20, 255}, 120, 1), 0.15f)
        << "the title's letters show";
    const auto press = UiDriver::WidgetCenter("PressAnyKey");
    ASSERT_TRUE(press);

    Input::Inject({InputEvent::Type::KeyDown, {}, 0, 0, KeyCode::Space});
    Frames(1);
    Input::Inject({InputEvent::Type::KeyUp, {}, 0, 0, KeyCode::Space});
    Frames(30);
    ASSERT_EQ(ActivePage(), "SquadCreationMenu");
    Png creation = Shot("new_squad");
    EXPECT_GT(Drawn(creation, "SquadChoice1"), 0.01f) << "the squad choices show";

    ASSERT_NO_FATAL_FAILURE(Press("SquadChoice1"));
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            ASSERT_NO_FATAL_FAILURE(Press("EditSoldier" + std::to_string(i + 1)));
        }
        ASSERT_NO_FATAL_FAILURE(Press("Portrait" + std::to_string(2 * i)));
        ASSERT_NO_FATAL_FAILURE(Press("Class" + std::to_string(i)));
        ASSERT_NO_FATAL_FAILURE(Press("ConfirmClass"));
        ASSERT_NO_FATAL_FAILURE(Press("SaveSoldier"));
    }
    ASSERT_NO_FATAL_FAILURE(Press("CompleteSquad"));
    ASSERT_EQ(ActivePage(), "SquadMenu");
    Frames(40);  // the side menu slides in
    Png squad = Shot("side_menu_squad_page");
    EXPECT_GT(Drawn(squad, "SquadName"), 0.05f) << "the squad's name shows";
    EXPECT_GT(windowed::DrawnShare(squad, "MISSIONS", Color32{13, 18, 24, 255}, 90, 1), 0.02f)
        << "the side menu shows its entries";
    EXPECT_GT(windowed::DrawnShare(squad, "SEALS Alpha Squad", Color32{13, 18, 24, 255}, 90, 1), 0.02f)
        << "the active squad's entry shows";
    for (int k = 1; k <= 4; ++k) EXPECT_GT(Drawn(squad, "SoldierName" + std::to_string(k)), 0.05f) << k;
    auto* painter = dynamic_cast<RurozPreviewPainter*>(UiDriver::FindWidget("ModelZone"));
    ASSERT_NE(painter, nullptr);
    EXPECT_GT(painter->triangleCount(), 80u) << "the four soldiers stand on the page";

    // A soldier's stats: his model in its zone, his six rating bars.
    ASSERT_NO_FATAL_FAILURE(Press("SoldierStats1"));
    ASSERT_EQ(ActivePage(), "SoldierStatsMenu");
    Png stats = Shot("soldier_stats");
    auto* zone = dynamic_cast<RurozPreviewPainter*>(UiDriver::FindWidget("ManZone"));
    ASSERT_NE(zone, nullptr);
    EXPECT_GT(zone->triangleCount(), 20u) << "the soldier stands in his zone";
    EXPECT_GT(Drawn(stats, "RatingText1"), 0.05f);
    ASSERT_NO_FATAL_FAILURE(Press("StatsBack"));

    // The first location of the first mode: its mission cards, the chosen mission's picture and the launch.
    ASSERT_NO_FATAL_FAILURE(Press("MISSIONS"));
    ASSERT_NO_FATAL_FAILURE(Press("KILLHOUSE"));
    ASSERT_EQ(ActivePage(), "MissionMenu");
    // The list opens on the process's difficulty (normal), which a new player has not the stars for.
    for (int i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(Press("DifficultyPopup"));
    Png missions = Shot("mission_page");
    EXPECT_GT(Drawn(missions, "MissionPanel1"), 0.3f) << "the chosen card is orange";
    EXPECT_GT(Drawn(missions, "MissionImage"), 0.3f) << "the map picture shows";
    EXPECT_GT(Drawn(missions, "LaunchButton"), 0.3f) << "the launch button is orange";

    // The marketplace's guns with one selected: the cards, the item panel's rows and price.
    ASSERT_NO_FATAL_FAILURE(Press("MARKETPLACE"));
    Frames(60);  // the header's fade ends before its entry is chosen
    ASSERT_NO_FATAL_FAILURE(Press("BUY"));
    ASSERT_EQ(ActivePage(), "MarketplaceMenu");
    ASSERT_NO_FATAL_FAILURE(Press("GunsButton"));
    ASSERT_NO_FATAL_FAILURE(Press("PCMarketplaceItemCard"));
    Frames(10);
    Png market = Shot("marketplace");
    EXPECT_GT(Drawn(market, "Highlight"), 0.08f) << "the frame round the selected first card";
    EXPECT_GT(Drawn(market, "Icon"), 0.05f) << "the first card shows its gun";
    EXPECT_GT(Drawn(market, "StatName"), 0.05f) << "the selected gun's first row shows";
    EXPECT_GT(Drawn(market, "ItemSilverLabel"), 0.05f) << "its price shows";

    // The loadout of the squad's first soldier: his model, his gun's slots and name.
    // His gun with a grip and a red dot fitted.
    RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(RurozData::Instance()->GetSquaddie(1, 1)->gunId);
    ASSERT_NE(gun, nullptr);
    gun->gripId = "gripVertical";
    gun->sightsId = "opticRedDot";
    ASSERT_NO_FATAL_FAILURE(Press("SQUADS"));
    ASSERT_NO_FATAL_FAILURE(Press("SoldierLoadout1"));
    ASSERT_EQ(ActivePage(), "LoadoutMenu");
    Frames(40);  // the side menu slides away, the soldier slides in
    Png loadout = Shot("loadout");
    auto* man = dynamic_cast<RurozPreviewPainter*>(UiDriver::FindWidget("TheManZone"));
    ASSERT_NE(man, nullptr);
    EXPECT_GT(man->triangleCount(), 20u) << "the soldier stands in his zone";
    EXPECT_GT(Drawn(loadout, "LoadoutManLabel"), 0.05f) << "his name shows";
    EXPECT_GT(Drawn(loadout, "GunNameField"), 0.05f) << "his gun's name shows";
    EXPECT_GT(Drawn(loadout, "OpticsSlot"), 0.05f) << "the gun's slots show";
    for (const char* piece : {"GunParentView", "GripParentView", "OpticsParentView"}) {
        auto* view = dynamic_cast<RurozPreviewPainter*>(UiDriver::FindWidget(piece));
        ASSERT_NE(view, nullptr) << piece;
        EXPECT_GT(view->triangleCount(), 4u) << piece << " shows its piece";
    }
}

}  // namespace
