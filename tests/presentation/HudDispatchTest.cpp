// The HUD's buttons pressed by name on a real battle, in each of the battle's states.
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiMarkup.h"
#include "mission/BattleView.h"
#include "planning/DoorEntryManager.h"
#include "presentation/HudFixture.h"
#include "presentation/hud/CharacterInfoBar.h"
#include "presentation/hud/ChoicePanel.h"
#include "presentation/hud/HudLayout.h"
#include "shell/LoadScreen.h"

namespace {

std::string shownText(const std::string& name) {
    engine::Object* o = engine::Object::Find(name);
    auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
    return label ? engine::UiMarkup::Strip(label->text) : "<none>";
}

}  // namespace

TEST_F(HudBattleTest, TheBattleSceneInstallsTheHudInDoorSelection) {
    open();
    EXPECT_EQ(battle().state, State::SelectingDoors);
    for (const char* name : {"QuitButton", "IsoSwitchButton", "ZedezuButton", "CommandPanel", "DoorButton,0"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_EQ(shownText("CommandPanel"), "COMMAND / CHOOSING DOORS");
    // No soldier has a door yet: every portrait is crossed out, no letter shows, the breach is not ready.
    for (int i = 0; i < 4; ++i) {
        // Widgets that exist once per soldier or door carry the index after a comma in their name.
        EXPECT_EQ(shownText("SoldierXTextHud," + std::to_string(i)), "NO DOOR");
        EXPECT_FALSE(shown("SoldierDoorLetter," + std::to_string(i)));
    }
    EXPECT_FALSE(hud().zedezuReady);
    EXPECT_FALSE(shown("UndoButton"));
    EXPECT_FALSE(shown("QuitPopup"));
}

TEST_F(HudBattleTest, DoorSelectionCyclesDoorsByPortraitAndBreachesOnceAllHaveOne) {
    open();
    const int doors = hud().doorEntryManager->doorCount();
    ASSERT_GE(doors, 1);
    tap("SoldierMugButton,0");
    // The first press takes a soldier from no door to door 0, which is shown as the letter A.
    EXPECT_EQ(hud().doorEntryManager->doorAssignments[0], 0);
    EXPECT_TRUE(shown("SoldierDoorLetter,0"));
    EXPECT_EQ(shownText("SoldierDoorLetter,0"), "A");
    EXPECT_FALSE(shown("SoldierXOutHud,0"));
    // One soldier without a door: the breach button does nothing.
    for (int i = 1; i < 3; ++i) tap("SoldierMugButton," + std::to_string(i));
    tap("ZedezuButton");
    // Gives a wrongly accepted press time to change the state before it is checked.
    RunFrames(2);
    EXPECT_EQ(battle().state, State::SelectingDoors);
    tap("SoldierMugButton,3");
    EXPECT_TRUE(hud().zedezuReady);
    tap("ZedezuButton");
    // The breach leads to soldier selection and the turn indicator first; planning comes some
    // frames later, hence the wait below.
    EXPECT_EQ(battle().state, State::SelectingSoldier);
    EXPECT_TRUE(hud().nextTurnIndicatorShown);
    EXPECT_EQ(engine::UiMarkup::Strip(hud().nextTurnIndicatorText), "PLANNING PHASE #1");
    ASSERT_TRUE(runUntil(planning));
    EXPECT_FALSE(shown("DoorBar"));
    EXPECT_FALSE(shown("SoldierDoorLetter,0"));
    const std::string caption = shownText("CommandPanel");
    // Only the start of the caption and its "(MOVING)" are fixed here, so whatever stands between
    // them does not matter.
    EXPECT_EQ(caption.rfind("COMMAND / ", 0), 0u) << caption;
    EXPECT_NE(caption.find("(MOVING)"), std::string::npos) << caption;
}

TEST_F(HudBattleTest, TheBreachButtonStartsTheTurnOnlyOnceEverySoldierHasAnOrder) {
    open();
    toFirstPlanning();
    tap("ZedezuButton");
    RunFrames(2);
    EXPECT_TRUE(planning()) << "soldiers without orders";
    breachAndPlay();
    EXPECT_EQ(shownText("CommandPanel"), "COMMAND / ACTION PHASE");
    // During playback the breach button takes no press.
    const int turn = battle().currentTurn;
    tap("ZedezuButton");
    // An accepted press would have begun another turn.
    EXPECT_EQ(battle().currentTurn, turn);
}

// Each button in each state of the battle: planning (the second turn, so a replay exists), playback, the
// instant replay and the mission's end.
enum class Phase { Planning, Playback, Replay, MissionEnd };

// One row of the table: `check` runs after button `id` has been pressed in `phase`, and `what`
// only explains the row in the failure trace.
struct ButtonCase {
    Phase phase;
    const char* id;
    std::function<void()> check;
    const char* what;
};

// The parameter is an index into Cases(), not the case itself.
class HudButtonTableTest : public HudBattleTest, public testing::WithParamInterface<int> {
protected:
    // Every phase starts from the same point, the planning of turn 2 with one turn played. The
    // assertions here leave only this function, so the caller has to ask for a fatal failure
    // before it goes on.
    static void reach(Phase phase) {
        open();
        toFirstPlanning();
        breachAndPlay();
        playToPlanning();
        ASSERT_EQ(battle().currentTurn, 2);
        if (phase == Phase::Planning) return;
        if (phase == Phase::Replay) {
            tap("ReplayButton");
            ASSERT_TRUE(battle().doingInstantReplay);
            ASSERT_EQ(battle().state, State::TurnPlayback);
            return;
        }
        if (phase == Phase::MissionEnd) {
            // The win is declared directly, as playing the mission to its end is not what is
            // tested.
            battle().gameWon();
            RunFrames(1);
            ASSERT_EQ(battle().state, State::GameOver);
            return;
        }
        // Only Playback gets this far; the other phases have returned above.
        breachAndPlay();
    }
};

const std::vector<ButtonCase>& Cases() {
    using H = HudBattleTest;
    using State = GameManager::GameState;
    // Built on the first call and kept, so the range, the test names and the tests all index the
    // same list, and references into it stay valid.
    static const std::vector<ButtonCase> cases = {
        {Phase::Planning, "QuitButton", [] { EXPECT_TRUE(H::shown("QuitPopup")); }, "opens the quit popup"},
        {Phase::Playback, "QuitButton", [] { EXPECT_TRUE(H::shown("QuitPopup")); }, "opens the quit popup"},
        {Phase::MissionEnd, "QuitButton",
         [] {
             EXPECT_TRUE(H::shown("QuitPopup"));
             // The two popups must not show together: the quit popup takes the place of the end's.
             EXPECT_FALSE(H::shown("PrePostActionPopup"));
         },
         "opens the quit popup over the end's popup"},
        {Phase::Planning, "ReplayButton",
         [] {
             EXPECT_TRUE(H::battle().doingInstantReplay);
             EXPECT_EQ(shownText("CommandPanel"), "COMMAND / INSTANT REPLAY");
         },
         "replays the last turn"},
        {Phase::MissionEnd, "ReplayButton", [] { EXPECT_TRUE(H::battle().doingInstantReplay); },
         "replays the last turn from the end's popup"},
        {Phase::Planning, "ChoiceButtonSitRep", [] { EXPECT_EQ(H::battle().state, State::ViewingInfo); },
         "opens the information view"},
        {Phase::Playback, "ChoiceButtonSitRep", [] { EXPECT_EQ(H::battle().state, State::TurnPlayback); },
         "leaves playback alone"},
        {Phase::MissionEnd, "ChoiceButtonSitRep", [] { EXPECT_EQ(H::battle().state, State::GameOver); },
         "leaves the mission's end alone"},
        {Phase::Planning, "SoldierMugButton,2",
         [] {
             EXPECT_EQ(H::battle().currentlyFocusedOnSoldier.get(), &H::soldier(2));
             // The battle's focus and the HUD's own record of the current soldier have to agree.
             EXPECT_EQ(H::hud().currentMan, 2);
         },
         "focuses the soldier"},
        {Phase::Playback, "SoldierMugButton,2",
         [] { EXPECT_NE(H::battle().currentlyFocusedOnSoldier.get(), &H::soldier(2)); }, "is ignored"},
        {Phase::Playback, "ThirdPersonCamButton,1",
         [] {
             EXPECT_TRUE(H::hud().behindShoulderMode);
             EXPECT_EQ(H::hud().lastPortraitPressedInAction, 1);
             EXPECT_FLOAT_EQ(H::hud().tpCameraIconAlpha[1], 1);
             // The followed soldier's icon is fully opaque, while another one is dimmed to 0.3.
             EXPECT_FLOAT_EQ(H::hud().tpCameraIconAlpha[0], 0.3f);
         },
         "follows the soldier"},
        {Phase::Replay, "ThirdPersonCamButton,1", [] { EXPECT_TRUE(H::hud().behindShoulderMode); },
         "follows the soldier in the replay"},
        {Phase::Planning, "ZedezuButton", [] { EXPECT_TRUE(H::planning()); }, "waits for every order"},
        {Phase::Replay, "ZedezuButton", [] { EXPECT_TRUE(H::battle().doingInstantReplay); }, "is ignored"},
        {Phase::MissionEnd, "ZedezuButton", [] { EXPECT_EQ(H::battle().state, State::GameOver); },
         "is ignored"},
        {Phase::MissionEnd, "PrePoport",
         [] {
             // Loading a level is asked for by name through the load screen, so the name is what
             // shows where the button leads.
             EXPECT_EQ(LoadScreen::levelToLoad, "AfterActionReportUI");
             EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
         },
         "goes to the report"},
        {Phase::Playback, "IsoSwitchButton",
         [] {
             EXPECT_FALSE(H::hud().isometricView);
             // The fallback is 1, so reading 0 proves that the setting was really stored.
             EXPECT_EQ(engine::SettingsStore::GetInt("IsometricCamera", 1), 0);
             EXPECT_TRUE(H::shown("TopDownBox"));
         },
         "switches the view"},
    };
    return cases;
}

TEST_P(HudButtonTableTest, ButtonInState) {
    const ButtonCase& c = Cases()[size_t(GetParam())];
    SCOPED_TRACE(std::string(c.id) + " " + c.what);
    reach(c.phase);
    // A failed assertion in reach() does not end this test, and pressing the button in the wrong
    // phase would only add misleading failures.
    if (HasFatalFailure()) return;
    // Buttons of other panels may be folded away; those the HUD shows are pressed where they stand.
    if (shown(c.id) && UiDriver::FindWidget(c.id))
        tap(c.id);
    else
        hud().ButtonPressed(c.id);
    // The panels follow the battle's state as frames run, so the checks need one after the press.
    RunFrames(1);
    c.check();
}

// Builds a readable name for each row, such as Playback_ThirdPersonCamButton_1_10. The index at
// the end keeps names unique even if two rows share a phase and a button.
std::string CaseName(const testing::TestParamInfo<int>& info) {
    // Indexed by the enum's value, so the order must stay that of Phase.
    static const char* const phases[] = {"Planning", "Playback", "Replay", "MissionEnd"};
    const ButtonCase& c = Cases()[size_t(info.param)];
    std::string name = std::string(phases[int(c.phase)]) + "_" + c.id;
    // Test names may hold only letters, digits and underscores, and the button names contain
    // commas. The cast matters because isalnum is undefined for negative char values.
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name + "_" + std::to_string(info.param);
}

// Range leaves out its end, so the indices run from 0 to size - 1 and a row added to the table is
// tested without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, HudButtonTableTest, testing::Range(0, int(Cases().size())), CaseName);

TEST_F(HudBattleTest, ADoorsPanelChoosesItsWayInAndTheQuitButtonTakesItBack) {
    open();
    tap("DoorButton,0");
    ASSERT_TRUE(shown("DoorPanel"));
    // The quit button changes its role along with its label: while a door's panel is open it leads
    // back.
    EXPECT_EQ(shownText("QuitButton Text"), "BACK");
    EXPECT_EQ(shownText("DoorTitle"), "Door A");
    tap("ShotgunOpenButton");
    const auto& doors = hud().doorEntryManager->entryTypes;
    ASSERT_FALSE(doors.empty());
    // Entry types are kept per door, and door 0 is the one whose panel was opened.
    EXPECT_EQ(doors[0], DoorEntryManager::EntryType::Shotgun);
    EXPECT_EQ(shownText("DoorMethodHeader"), "SHOTGUN");
    // The back label: the quit button closes the panel instead of asking to quit.
    tap("QuitButton");
    EXPECT_FALSE(shown("DoorPanel"));
    // The same press must not do both, close the panel and ask to quit.
    EXPECT_FALSE(hud().isQuitPopupUp);
    EXPECT_EQ(shownText("QuitButton Text"), "QUIT");
    tap("QuitButton");
    EXPECT_TRUE(hud().isQuitPopupUp);
}

// The battle changes state and focus without calling the HUD: the panels follow what they see.
TEST_F(HudBattleTest, ThePanelsFollowThePlanningPhaseTheInformationViewAndPlayback) {
    open();
    toFirstPlanning();
    engine::Object* hudObject = hud().gameObject();
    auto* panel = hudObject->GetComponent<ChoicePanel>();
    auto* info = hudObject->GetComponent<CharacterInfoBar>();
    EXPECT_TRUE(panel->choicesSlidOut) << "the focused soldier's orders come into view";
    tap("ChoiceButtonSitRep");
    ASSERT_EQ(battle().state, State::ViewingInfo);
    EXPECT_TRUE(info->isInfoBarOut);
    // The button that opened the information view also closes it and returns to planning.
    tap("ChoiceButtonSitRep");
    EXPECT_TRUE(planning());
    EXPECT_FALSE(info->isInfoBarOut);
    breachAndPlay();
    EXPECT_FALSE(panel->choicesSlidOut) << "playback folds the order panel";
    playToPlanning();
    EXPECT_TRUE(panel->choicesSlidOut);
}

// The revive order's tool on soldier 0, soldier 1 down beside him: a tap on the reviver presses his portrait
// (the folded order panel comes out again), a tap on another soldier in the game presses his (the focus
// moves to him). The figures wear colliders here for the pointer to find them by.
TEST_F(HudBattleTest, ATapOnASoldierInTheReviveToolPressesHisPortrait) {
    open();
    toFirstPlanning();
    // Put down by setting his condition, so that there is someone to revive without playing a
    // fight.
    soldier(1).life.myCondition = Character::condition::dbno;
    for (int i : {0, 2}) {
        engine::Object* figure = soldier(i).gameObject();
        figure->setLayer(10);
        figure->AddComponent<engine::BoxCollider>()->size = {0.8f, 2, 0.8f};
    }
    // The tool is opened for the focused soldier, so soldier 0 has to be chosen before the revive
    // order starts.
    tap("SoldierMugButton,0");
    battle().startChoosingForStabilize();
    settle();
    auto* panel = hud().gameObject()->GetComponent<ChoicePanel>();
    // The panel is folded on purpose: only then does finding it out again show that the tap did
    // it.
    panel->slideInChoices();
    settle();
    ASSERT_FALSE(panel->choicesSlidOut);
    // Taps where the soldier stands on screen, using the camera the pointer works with, so the ray
    // goes back through his collider. Press and release come in separate frames, with a few more
    // for the HUD to respond.
    auto tapOn = [](PlayerCharacter& pc) {
        engine::Camera* eye = BattleView::Get().pointerCamera();
        ASSERT_TRUE(eye);
        const engine::Vector3 s = eye->WorldToScreenPoint(pc.gameObject()->transform().position());
        UiDriver::PointerDown({s.x, s.y});
        RunFrames(2);
        UiDriver::PointerUp({s.x, s.y});
        RunFrames(3);
    };
    tapOn(soldier(0));
    EXPECT_TRUE(panel->choicesSlidOut) << "the reviver's portrait slides the panel out";
    EXPECT_EQ(hud().currentMan, 0);
    // A soldier other than the reviver: his portrait's press changes the focus, in the HUD and in
    // the battle alike.
    tapOn(soldier(2));
    EXPECT_EQ(hud().currentMan, 2) << "the focus moves with his portrait";
    EXPECT_EQ(battle().currentlyFocusedOnSoldier.get(), &soldier(2));
}
