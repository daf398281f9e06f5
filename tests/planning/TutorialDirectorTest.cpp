/*
 * Plays the guided tutorial against a full-size level and checks its director. The director moves
 * from the camera lesson to picking a portrait, through one move for each soldier from 3 down to
 * 0, to the breach, and then on to the next turn. Text keys, flashing portraits and accepted
 * presses all follow from its state and currentSoldierMan, so most checks compare these after a
 * step. Some tests set the turn or state directly to reach a late situation. The last two need no
 * level and check time texts and the training scenario's task order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "combat/CharacterAI.h"
#include "combat/Squad.h"
#include "planning/TrainingScenario.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"

namespace {

// The training level's cells on an open floor: the squad stacks east of the goals of the first turn, and
// six enemies wait walled in, each alone in a sealed cell in the north-east corner, so the battle goes on
// through the four guided turns.
std::vector<std::string> trainingFloor() {
    std::vector<std::string> rows(33, std::string(32, '.'));
    // The first string is the northernmost row, so z = 32 is stored in row 0 and z = 0 in row 32.
    auto set = [&](int x, int z, char c) { rows[size_t(32 - z)][size_t(x)] = c; };
    // Fills x 28 to 31 and z 26 to 32 with wall. The next loops open six single cells in it, which
    // keep wall between them at x = 30 and at every even z.
    for (int x = 28; x < 32; ++x)
        for (int z = 26; z < 33; ++z) set(x, z, '#');
    for (int x : {29, 31})
        for (int z : {27, 29, 31}) set(x, z, '.');
    return rows;
}

class TutorialDirectorTest : public TutorialPlayTest {
protected:
    void SetUp() override {
        TutorialPlayTest::SetUp();
        engine::Object::Create("HUD")->AddComponent<Hud_TacOverlay>();
        planningGrid(trainingFloor());
        // Rotation 270 faces west, towards -x. A reach of 20 is plenty for the tutorial's moves.
        for (int z = 12; z < 16; ++z) walker(at(27, z), 20, 270);
        // The squad is built from the battle's list of players, so the four soldiers have to exist
        // already.
        battle().playerSquad = std::make_shared<Squad>(battle().playerCharacters, nullptr, false);
        for (int x : {29, 31})
            for (int z : {27, 29, 31}) enemy(at(x, z)).life.health = 100;
        pivot_ = engine::Object::Create("Camera pivot");
        // The camera lesson measures how far this pivot moves and turns, so it is in place before
        // the TutorialManager is created.
        battle().gameCamera->pivot = pivot_;
        battle().state = GameManager::GameState::WaitForTutAction;
        engine::Object::Create("Tutorial")->AddComponent<TutorialManager>();
        // Lets the director start and show its first text before a test looks at it.
        RunFrames(2);
    }

    engine::Object* pivot_ = nullptr;
};

TEST_F(TutorialDirectorTest, TheTutorialIsPlayedTurnByTurnToItsEndWithItsTexts) {
    EXPECT_EQ(director().shownKey, "tCamera");
    EXPECT_EQ(director().state, State::MovingCamera);
    EXPECT_FALSE(director().TutorialPortraitPressed(battle(), 3))
        << "nothing flashes during the camera lesson";
    finishCameraLesson();
    EXPECT_EQ(director().state, State::SelectingPortrait);
    EXPECT_EQ(director().shownKey, "tSquadStacked");
    EXPECT_EQ(hud().currentlyFlashingSoldierMug, 3);

    // Each turn: the text after each soldier's move (3, 2, 1, 0) and after the turn's playback.
    const std::vector<std::vector<std::string>> afterMove = {
        {"tContinue", "tContinue", "tContinue", "tZedezu"},
        {"tHalfCover", "tFullCover", "tHalfCover", "tZedezu2"},
        {"tContinue", "tContinue", "tContinue", "tZedezu2"},
        {"tPlaceAdditional", "tAdditionalWaypoints", "tAdditionalWaypoints", "tZedezu2"}};
    const std::vector<std::string> afterTurn = {"tCoverIntro", "tDirection", "tAdditionalWaypoints"};
    for (int turn = 1; turn <= 4; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        EXPECT_EQ(director().tutorialTurn, turn);
        // The portraits are worked through from the last to the first, so column 0 of afterMove
        // belongs to soldier 3. In turn 2, for instance, soldier 2 reads afterMove[1][1], which is
        // "tFullCover".
        for (int soldier = 3; soldier >= 0; --soldier) {
            EXPECT_EQ(hud().currentlyFlashingSoldierMug, soldier);
            // Soldier 0 is the last of the turn and has nobody after him to press too early.
            if (soldier > 0) {
                EXPECT_FALSE(director().TutorialPortraitPressed(battle(), soldier - 1)) << "not his turn";
            }
            playMove(soldier);
            EXPECT_EQ(director().shownKey, afterMove[size_t(turn - 1)][size_t(3 - soldier)]) << soldier;
        }
        EXPECT_EQ(director().state, State::WaitingToZedezu);
        EXPECT_EQ(hud().currentlyFlashingSoldierMug, TutorialManager::breachButton);
        EXPECT_FALSE(director().TutorialPortraitPressed(battle(), 0)) << "the breach is due";
        breachAndPlay();
        // The open floor puts the last turn's cells on the way off the soldiers' routes, so they are
        // appended: only the first three turns end on the goals here.
        if (turn < 4) expectSoldiersOnGoals(turn);
        EXPECT_EQ(director().state, State::SelectingPortrait);
        EXPECT_EQ(director().currentSoldierMan, 3);
        EXPECT_EQ(battle().currentlyFocusedOnSoldier.get(), battle().playerCharacters[0].get());
        EXPECT_EQ(hud().activeSoldierMug, 4);
        // afterTurn has three entries, so the fourth turn must not index it.
        if (turn < 4) {
            EXPECT_EQ(director().shownKey, afterTurn[size_t(turn - 1)]);
        }
        // An order left over from the played turn would carry into the next one, so each soldier
        // has to start it without any.
        for (const auto& pc : battle().playerCharacters) EXPECT_FALSE(pc->orders.personalTactic);
    }
    EXPECT_EQ(director().tutorialTurn, 5);
    EXPECT_FALSE(director().textShown) << "no text after the fourth turn";
    // A fifth turn has no move for anybody.
    EXPECT_TRUE(director().TutorialPortraitPressed(battle(), 3));
    EXPECT_FALSE(battle().currentTactic);
    EXPECT_TRUE(battle().Validate().empty());
}

TEST_F(TutorialDirectorTest, AWrongCellOrFacingIsRefusedAndTheSoldierTriesAgain) {
    finishCameraLesson();
    // Jumps to the third turn, whose goal for soldier 3 also asks for a facing, without playing
    // the first two.
    director().tutorialTurn = 3;
    ASSERT_TRUE(director().TutorialPortraitPressed(battle(), 3));
    EXPECT_EQ(director().shownKey, "tVisionCone");
    RunFrames(1);
    ChooseTutorialPath& t = tool();
    // The tap is 3 cells west and 4 north of the goal, a distance of 5, so it must not snap to it.
    tap(at(18, 16));  // far from the goal (21, 12)
    EXPECT_EQ(waypointCells(t).size(), 1u) << "only the goal is offered";
    tap(at(21, 12));
    ASSERT_TRUE(t.rotatingCharacter);
    EXPECT_NEAR(director().ghostRotation->transform().position().x, 21, 1e-4) << "the ghost shows the facing";
    EXPECT_EQ(hud().verticalFinger->movementType, int(ChooseTutorialPath::FingerMovement::Orbit));
    // A facing 40 degrees away from 320 is refused, while 300, only 20 away, is accepted further
    // down. The soldier stays current until a facing is accepted.
    turnTo(at(21, 12), 320 + 40);
    EXPECT_EQ(director().shownKey, "tMessedUpRotation");
    EXPECT_FALSE(t.doneChoosing);
    EXPECT_EQ(director().currentSoldierMan, 3) << "the director still waits for him";
    tap(at(21, 12));
    tap(at(21, 12));
    turnTo(at(21, 12), 300);
    EXPECT_TRUE(t.doneChoosing);
    EXPECT_EQ(director().currentSoldierMan, 2);
    EXPECT_EQ(director().shownKey, "tContinue");
    // The goal marker is moved to a fixed hiding place and not destroyed, so its position tells
    // that it is out of sight.
    EXPECT_EQ(director().cellRadius->transform().position(), ChooseTutorialPath::hiddenMarker);
}

TEST_F(TutorialDirectorTest, TheCameraLessonNeedsAllThreeMovesEachBeyondItsThreshold) {
    // All three values sit exactly on their thresholds, which have to be exceeded and not just
    // reached.
    pivot_->transform().setPosition({1.5f, 0, 0});
    pivot_->transform().setEulerAngles({0, 15, 0});
    battle().gameCamera->notFov = 2;
    RunFrames(3);
    EXPECT_FALSE(director().movedCamera) << "exactly 1.5 units counts for nothing";
    EXPECT_FALSE(director().zoomedCamera) << "exactly 2 counts for nothing";
    EXPECT_FALSE(director().rotatedCamera) << "15 degrees counts for nothing";
    // The sign does not matter: -2.5 is more than 2 away from 0 and counts as a zoom.
    battle().gameCamera->notFov = -2.5f;
    RunFrames(1);
    EXPECT_TRUE(director().zoomedCamera);
    // Pivot and zoom return to the start while the finished part stays recorded, so the three
    // moves need not be held at the same time.
    pivot_->transform().setPosition({0, 0, 0});
    battle().gameCamera->notFov = 0;
    RunFrames(1);
    EXPECT_TRUE(director().zoomedCamera) << "a part once done stays done";
    // 340 degrees is 20 the short way round from 0 and so beyond 15. The shift of 1.6 along -z
    // just passes 1.5, which completes the lesson within one frame.
    pivot_->transform().setEulerAngles({0, 340, 0});
    pivot_->transform().setPosition({0, 0, -1.6f});
    RunFrames(1);
    EXPECT_EQ(director().state, State::SelectingPortrait);
}

TEST_F(TutorialDirectorTest, DoneChoosingWhileTheBreachIsDueOnlyRemovesTheArrow) {
    director().state = State::WaitingToZedezu;
    director().currentSoldierMan = TutorialManager::breachButton;
    hud().verticalFinger = engine::Object::Create("Arrow")->AddComponent<OverlayElement>();
    director().DoneChoosing();
    EXPECT_FALSE(hud().verticalFinger);
    EXPECT_EQ(director().currentSoldierMan, TutorialManager::breachButton);
    EXPECT_EQ(director().state, State::WaitingToZedezu);
    // Still the text from SetUp, which shows that no lesson text was triggered by the call.
    EXPECT_EQ(director().shownKey, "tCamera");
}

TEST_F(TutorialDirectorTest, TheFirstStartOnTheDeviceIsStoredOnce) {
    // The manager made in SetUp found no stored start and wrote the value 1. The second one below
    // reads it, so it is not a first start, and it also takes over as the current instance.
    EXPECT_TRUE(director().firstTutorialStart);
    EXPECT_EQ(ZiruvOrava::GetInt("StartedOriginalTutorial"), 1);
    auto* again = engine::Object::Create("Tutorial again")->AddComponent<TutorialManager>();
    EXPECT_FALSE(again->firstTutorialStart);
    EXPECT_EQ(TutorialManager::i.get(), again);
}

TEST_F(TutorialDirectorTest, TheScriptedEnemiesWalkToTheirCellsAfterTheFirstTurn) {
    auto& e = battle().enemyCharacters;
    // Both are taken out of their sealed cells, from which no route leads to a goal.
    e[2]->placeOnCell(at(5, 11));
    e[3]->placeOnCell(at(13, 3));
    battle().currentTurn = 2;
    director().moveScriptedEnemies(battle());
    ASSERT_TRUE(e[2]->orders.myAI && e[2]->orders.myAI->endPlace);
    // Enemy 2 walks five cells east, from (5, 11) to (10, 11), and his end cell is claimed like
    // that of a planned move. Enemy 3 goes four cells north, from (13, 3) to (13, 7).
    EXPECT_EQ(e[2]->orders.myAI->endPlace->cell, &at(10, 11));
    EXPECT_FLOAT_EQ(e[2]->orders.myAI->endPlace->rot, 90);
    EXPECT_TRUE(at(10, 11).isClaimed());
    ASSERT_TRUE(e[3]->orders.myAI && e[3]->orders.myAI->endPlace);
    EXPECT_EQ(e[3]->orders.myAI->endPlace->cell, &at(13, 7));
    EXPECT_FALSE(e[0]->orders.myAI) << "the others keep still";
    EXPECT_FALSE(e[4]->orders.myAI) << "enemy 4 moves on turn 3, and is walled in here";
}

TEST_F(TutorialDirectorTest, EveryLessonTextHasItsEnglishWording) {
    // Loads the wordings that the checks below look up by key.
    LocStrings::Init();
    for (const char* key : {"tCamera", "tSquadStacked", "tMovementMode", "tContinue", "tHalfCover",
                            "tFullCover", "tZedezu", "tZedezu2", "tCoverIntro", "tDirection", "tVisionCone",
                            "tAdditionalWaypoints", "tMessedUpRotation", "tPlaceAdditional", "tComplete"})
        EXPECT_FALSE(LocStrings::strings[key].empty()) << key;
    // The camera lesson names the touch gestures and the mouse's and keyboard's controls in one text.
    for (const char* control : {"drag to pan", "pinch", "Q and E", "right-button", "wheel"})
        EXPECT_NE(LocStrings::strings["tCamera"].find(control), std::string::npos) << control;
    // SetText takes a key and stores its wording. DisableText is checked only for hiding the text.
    director().SetText("tZedezu");
    EXPECT_EQ(director().tutorialText, LocStrings::strings["tZedezu"]);
    EXPECT_TRUE(director().textShown);
    director().DisableText();
    EXPECT_FALSE(director().textShown);
}

TEST(TutorialTimeString, SecondsMinutesHoursDaysWeeks) {
    // Seconds keep their fraction, while larger units are rounded with halves going to the even
    // number: 90 s is 1.5 minutes and gives 2m, and 150 s is 2.5 minutes and gives 2m as well. Two
    // weeks are 1209600 / 604800 = 2.
    const std::vector<std::pair<float, std::string>> cases = {
        {59.5f, "59.5s"}, {0, "0s"},         {90, "2m"},     {150, "2m"},
        {7200, "2h"},     {86400 * 2, "2d"}, {1209600, "2w"}};
    for (const auto& [secs, text] : cases) EXPECT_EQ(TutorialManager::timeString(secs), text) << secs;
}

TEST(TutorialTrainingScenario, TasksRunAGuidedPassThenASecondAndComplete) {
    // Reports itself done at once, so each call to executingScenario() below moves on by one task.
    struct Done : TrainingTask {
        bool isTaskComplete() const override { return true; }
    };
    TrainingScenario scenario;
    scenario.tasks = {std::make_shared<Done>(), std::make_shared<Done>()};
    // Two tasks in two passes take four calls. The second call ends the guided pass and sets
    // taskIndex back to 0, and the fourth is the first to return true.
    EXPECT_FALSE(scenario.executingScenario());
    EXPECT_FALSE(scenario.executingScenario());
    EXPECT_FALSE(scenario.isGuidePhase);
    EXPECT_EQ(scenario.taskIndex, 0);
    EXPECT_FALSE(scenario.executingScenario());
    EXPECT_TRUE(scenario.executingScenario());
    EXPECT_TRUE(scenario.isComplete);

    TrainingScenario waiting;
    // The base task never reports completion, so the scenario stays on it and currTask() still
    // returns it after a call.
    waiting.tasks = {std::make_shared<TrainingTask>()};
    EXPECT_FALSE(waiting.executingScenario()) << "a plain task is never done";
    EXPECT_EQ(waiting.currTask(), waiting.tasks[0].get());
}

}  // namespace
