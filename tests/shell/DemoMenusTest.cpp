/*
 * Plays through the demo start menus as a user would, with taps on named widgets, and checks what
 * they leave behind for the loading scene. The result travels through statics: LoadScreen's level
 * and caption, and the faction and stats fields of DebugSoldiers. A menu that has started a
 * mission fades first, so the tests read the statics at once but run about 40 frames before
 * checking the active scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/StateMachine.h"
#include "menus/DebugSoldiers.h"
#include "menus/MenuLinksInstall.h"
#include "shell/LoadScreen.h"
#include "shell/ShellScenes.h"
#include "shell/ShellTest.h"
#include "shell/debug/DevScenes.h"
#include "shell/debug/DuvMenu.h"
#include "shell/debug/QuickTapToStart2.h"
#include "support/UiDriver.h"

namespace {

// The demo scenes by widget name, with a stand-in loading scene that notes its entry.
class DemoMenusTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        MenuLinksInstall::Install();  // the demo menus hand their faction to the legacy menu's statics
        engine::SceneManager::Register("LoadingLand", [] { engine::Object::Create("LoadingStandIn"); });
        engine::SceneManager::Register("DemoMap", DevScenes::BuildDemoMap);
        engine::SceneManager::Register("DemoQuickStart2", DevScenes::BuildDemoQuickStart2);
        engine::SceneManager::Register("DemoQuickStart", DevScenes::BuildDemoQuickStart);
    }
    static std::string Text(const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        engine::Label* l = o ? o->GetComponent<engine::Label>() : nullptr;
        return l ? l->text : "<none>";
    }
    // An object counts as shown when Find returns it, so a group the menu has put away must no
    // longer be found by name.
    static bool Shown(const std::string& name) { return engine::Object::Find(name) != nullptr; }
    static void Tap(const std::string& name) { ASSERT_TRUE(UiDriver::TapWidget(name)) << name; }
    // The press needs a frame to be handled, so this helper runs one. That frame counts towards
    // the start delays below.
    static void TapScreen() {
        UiDriver::TapAt({640, 650});
        RunFrames(1);
    }
};

TEST_F(DemoMenusTest, TheMapMenuGoesFromTheTapThroughALocationAndAFactionToItsLevel) {
    // Starts as true so that the false expected after the Canadian choice is a change the menu
    // made.
    DebugSoldiers::currDebugMans = true;
    engine::SceneManager::LoadScene("DemoMap");
    RunFrames(30);
    TapScreen();  // before 1.5 s: nothing
    EXPECT_TRUE(Shown("TapToStartGroup"));
    // 30 + 1 + 90 frames is about 2 s, so the next tap falls after the delay.
    RunFrames(90);
    TapScreen();
    EXPECT_FALSE(Shown("TapToStartGroup"));
    ASSERT_TRUE(Shown("TurkeyMap"));

    // A short location id is ignored.
    auto* menu = engine::Object::Find("DuvMenu")->GetComponent<DuvMenu>();
    // An id needs three non-empty parts split by commas: the button kind, the level and the
    // location name. These four lack a part or leave one empty, and none may start a transition.
    for (const char* id :
         {"LvlButton,", "LvlButton,Kabul_Hunt_01", "LvlButton,,Kabul", "LvlButton,Kabul_Hunt_01,"}) {
        menu->ButtonPressed(id);
        EXPECT_FALSE(menu->transitioning) << id;
    }

    // From this id the menu takes "Turkey_Hunt_01" as the level and "Sivas" as the name to show.
    Tap("LvlButton,Turkey_Hunt_01,Sivas");
    RunFrames(1);
    EXPECT_FALSE(Shown("TurkeyMap"));
    EXPECT_EQ(Text("Location"), "Sivas");
    EXPECT_EQ(Text("SelectedUnit"), "NAVY SEALS");
    EXPECT_EQ(Text("OperationFlavor"), menu->flavTurkeyFront);
    EXPECT_NE(menu->flavTurkeyFront.find("Don't"), std::string::npos);
    // The briefing has two pages and the same arrow flips between them, so two taps lead back to
    // the front page.
    Tap("ArrowRight");
    EXPECT_EQ(Text("OperationFlavor"), menu->flavTurkeyBack);
    Tap("ArrowRight");
    EXPECT_EQ(Text("OperationFlavor"), menu->flavTurkeyFront);
    // A positive x scale means the arrow is not mirrored after the two flips.
    EXPECT_GT(engine::Object::Find("SingleArrow")->transform().localScale().x, 0);

    // Back to the map, then Kabul shows its own briefing.
    Tap("BackToMap");
    EXPECT_TRUE(Shown("KabulMap"));
    Tap("LvlButton,Kabul_Hunt_01,Kabul");
    RunFrames(1);
    EXPECT_EQ(Text("OperationFlavor"), menu->flavKabulFront);
    EXPECT_NE(menu->flavKabulFront.find("Committee's"), std::string::npos);

    Tap("CanadaButton");
    EXPECT_EQ(Text("SelectedUnit"), "JTF2");
    Tap("StartMission");
    EXPECT_FALSE(menu->enabled());
    EXPECT_FALSE(DebugSoldiers::currDebugMans);
    // Starting the mission also sets the stats to 100, along with the faction flag and the two
    // values the loading scene reads.
    EXPECT_EQ(DebugSoldiers::currDebugStats, 100);
    EXPECT_EQ(LoadScreen::levelToLoad, "Kabul_Hunt_01");
    // The location is wrapped in a colour tag before it is stored, so the caption label gets rich
    // text and not the bare name.
    EXPECT_EQ(LoadScreen::missionLocation, "<color=#d4641d>Kabul</color>");
    EXPECT_EQ(menu->gameObject()->GetComponent<engine::StateMachine>()->state(), "Fading");
    RunFrames(40);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingLand");
}

// Before any location the mission starts all the same with the empty level id: the loading scene refuses
// it with one error line and goes on to the menu.
TEST_F(DemoMenusTest, StartingTheMissionBeforeALocationGoesThroughTheLoadingSceneToTheMenu) {
    ShellScenes::Register();         // the real loading scene and the menu's stand-in
    LoadScreen::firstLoaded = true;  // as under --scene: the start counts as the loading scene's first pass
    engine::SceneManager::LoadScene("DemoMap");
    RunFrames(120);
    TapScreen();
    auto* menu = engine::Object::Find("DuvMenu")->GetComponent<DuvMenu>();
    menu->ButtonPressed("StartMission");  // the button the briefing shows, pressed before it is
    EXPECT_FALSE(menu->enabled());
    EXPECT_EQ(LoadScreen::levelToLoad, "");
    // With no location chosen the colour tag is still written, with nothing inside it.
    EXPECT_EQ(LoadScreen::missionLocation, "<color=#d4641d></color>");
    EXPECT_TRUE(engine::Log::CaptureContains("missionOne"));
    EXPECT_EQ(menu->gameObject()->GetComponent<engine::StateMachine>()->state(), "Fading");
    RunFrames(40);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingLand");
    // A new capture begins here, so the errors counted below come from the loading scene and not
    // from the menu's own messages.
    engine::Log::StartCapture();
    RunFrames(300);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), LoadScreen::menuLevel);
    const std::string log = engine::Log::TakeCapture();
    size_t errors = 0;
    // Searching on from one past the last match keeps the loop from finding the same text again.
    for (size_t at = log.find("error: "); at != std::string::npos; at = log.find("error: ", at + 1)) ++errors;
    EXPECT_EQ(errors, 1u) << log;
    EXPECT_NE(log.find("no scene named \"\""), std::string::npos) << log;
}

TEST_F(DemoMenusTest, TheGuardedQuickStartsOpeningTapChoosesNothingALaterOneStartsTheDemoLevel) {
    engine::SceneManager::LoadScene("DemoQuickStart2");
    RunFrames(90);
    auto* menu = engine::Object::Find("QuickTapToStart")->GetComponent<QuickTapToStart2>();
    // The opening tap lands where a faction button will be.
    const auto seals = engine::Vector2{640 - 200 * 720.0f / 768, 360};
    // Press and release are sent apart here, so the squad panel opens under a finger that is still
    // down.
    UiDriver::PointerDown(seals);
    RunFrames(1);
    EXPECT_TRUE(Shown("SquadsPanel"));
    EXPECT_EQ(Text("TapToStart"), "SELECT DIVISION");
    menu->ButtonPressed("sealsButton");  // in the frame of the opening tap
    UiDriver::PointerUp(seals);
    // The release now lands on a faction button. It must not count as a choice either, so the menu
    // stays enabled.
    RunFrames(2);
    EXPECT_TRUE(menu->enabled());
    EXPECT_NE(LoadScreen::levelToLoad, QuickTapToStart::kDemoLevel);

    // Any value other than 100 would do; it shows that the choice below resets the stats.
    DebugSoldiers::currDebugStats = 7;
    Tap("jtf2Button");
    EXPECT_FALSE(menu->enabled());
    EXPECT_EQ(LoadScreen::levelToLoad, QuickTapToStart::kDemoLevel);
    EXPECT_EQ(DebugSoldiers::currDebugStats, 100);
    EXPECT_FALSE(DebugSoldiers::currDebugMans);
}

TEST_F(DemoMenusTest, TheQuickStartWaitsOutItsFirstSecondsAndAnyButtonStartsTheDemoLevel) {
    engine::SceneManager::LoadScene("DemoQuickStart");
    RunFrames(30);
    TapScreen();  // before 1.25 s
    EXPECT_FALSE(Shown("SquadsPanel"));
    // Together with the 31 frames before it this makes 91, about 1.5 s, so the second tap is
    // accepted.
    RunFrames(60);
    TapScreen();
    EXPECT_TRUE(Shown("SquadsPanel"));
    // Unlike the guarded variant above, this quick start leaves the faction flag and the stats
    // alone, so both must keep the values set here.
    DebugSoldiers::currDebugMans = true;
    DebugSoldiers::currDebugStats = 7;
    engine::Object::Find("QuickTapToStart")
        ->GetComponent<QuickTapToStart>()
        ->ButtonPressed("someOtherButton");
    EXPECT_EQ(LoadScreen::levelToLoad, QuickTapToStart::kDemoLevel);
    EXPECT_TRUE(DebugSoldiers::currDebugMans);
    EXPECT_EQ(DebugSoldiers::currDebugStats, 7);
    RunFrames(40);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingLand");
}

}  // namespace
