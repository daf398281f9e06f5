/*
 * Checks how a planning phase opens: whom it focuses, what it clears, what it does to the time
 * scale and which pop-ups it raises. The fixture puts four soldiers on a small open grid and adds
 * a HUD, whose pop-up list the tests read directly. Each test sets the battle's state first and
 * then calls startMakingChoicesForRound, which does the work under test. Slots and tips already
 * seen are kept in ZiruvOrava's key store, so they outlast a single phase.
 */
#include <gtest/gtest.h>

#include "PlanningFixture.h"
#include "ai/orders/MoveIndividual.h"
#include "engine/time/Time.h"
#include "planning/ZedezuingReorderer.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

namespace {

using State = GameManager::GameState;

class PlanningPhaseTest : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        hud_ = engine::Object::Create("HUD")->AddComponent<Hud_TacOverlay>();
        planningGrid({"..........", "..........", ".........."});
        for (int i = 0; i < 4; ++i) squad_.push_back(&walker(at(i * 2, 1), 4, 0));
        // Without this the phase would count as the first one, which leaves the time scale alone,
        // and the slowdown checked below would not happen.
        battle().isFirstTurn = false;  // the mission's set-up on the first frame set it
    }
    // Gives the focused soldier's place in squad_, or -1 when nobody is focused or he is not one
    // of the four.
    int focusedIndex() {
        for (int i = 0; i < 4; ++i)
            if (battle().currentlyFocusedOnSoldier.get() == squad_[size_t(i)]) return i;
        return -1;
    }
    std::vector<std::string> popUpTitles() const {
        std::vector<std::string> titles;
        for (const auto& p : hud_->popUps) titles.push_back(p.title);
        return titles;
    }
    // Neither member owns what it points to. GoogleTest builds a new fixture for each test, so
    // squad_ starts empty and SetUp fills it with exactly four.
    Hud_TacOverlay* hud_ = nullptr;
    std::vector<PlayerCharacter*> squad_;
};

TEST_F(PlanningPhaseTest, OpeningAPhaseClearsTheOrdersAndFocusesTheFirstManOfTheStackWhoIsStillIn) {
    // Last turn's order is still the soldier's.
    PlayerCharacter& s1 = *squad_[1];
    order<MoveIndividual>(s1, route(s1, {&at(2, 2)}, 0));
    s1.orders.tacticVariation = Character::TacticVariation::Move;
    // Breach slots of soldiers 0..3: soldier 0 first in the stack, then soldier 2.
    PlayerValues::CurrentlySelectedSquadIndex(1);
    // The highest slot leads. Soldier 0 has slot 3, soldier 2 slot 2, soldier 3 slot 1 and soldier
    // 1 slot 0, so with soldier 0 dead the focus falls to soldier 2. The keys are built for squad
    // 1, which must match the squad selected above.
    for (auto [soldier, slot] : std::vector<std::pair<int, int>>{{0, 3}, {1, 0}, {2, 2}, {3, 1}})
        ZiruvOrava::SetInt(ZedezuingReorderer::storageKey(1, soldier), slot);
    squad_[0]->life.myCondition = Character::condition::dead;

    // Starts from normal speed, so the tiny scale found afterwards can only come from opening the
    // phase.
    engine::Time::setTimeScale(1);
    battle().startMakingChoicesForRound();
    EXPECT_EQ(focusedIndex(), 2) << "slot 3 is dead: slot 2 comes first";
    EXPECT_EQ(battle().state, State::ChoosingForTactic) << "his move tool runs";
    EXPECT_TRUE(dynamic_cast<MoveIndividual*>(battle().currentTactic.get()));
    EXPECT_FALSE(s1.orders.personalTactic);
    EXPECT_EQ(s1.orders.tacticVariation, Character::TacticVariation::Unassigned);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0001f) << "time nearly stops from the second turn on";
    // An open tool is not yet an order: soldier 2 has his move tool running, but nobody counts as
    // assigned.
    EXPECT_FALSE(battle().allSoldiersAssigned());

    for (PlayerCharacter* s : squad_) s->life.myCondition = Character::condition::dead;
    // The tool is cancelled while the battle still holds it. Tactic and focus are then emptied, so
    // the second opening starts with nothing left from the first.
    battle().currentTactic->cancel();
    battle().currentTactic.reset();
    battle().currentlyFocusedOnSoldier.reset();
    battle().startMakingChoicesForRound();
    EXPECT_FALSE(battle().currentlyFocusedOnSoldier) << "with all four out nobody is focused";
    EXPECT_EQ(battle().state, State::SelectingSoldier);
}

TEST_F(PlanningPhaseTest, EachTipIsShownOncePerInstallationAndThePermadeathNoticeAsksYesOrNo) {
    GameManager& gm = battle();
    gm.isFirstTurn = true;
    engine::Time::setTimeScale(1);
    GameManager::currGameMode = int(GameManager::GameMode::Extraction);
    // Together the first turn, the Extraction mode, this flag and a downed soldier call for three
    // notices in one opening: the welcome, the permadeath question and the downed tip.
    gm.permadeathLastTurn = true;
    squad_[1]->life.myCondition = Character::condition::dbno;
    gm.startMakingChoicesForRound();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the first phase keeps the time scale";
    // The revive question replaced the welcome; the down-but-not-out tip that followed it waits behind it.
    EXPECT_EQ(popUpTitles(),
              (std::vector<std::string>{"DOWN BUT NOT OUT (PERMADEATH)", "DOWN BUT NOT OUT (PERMADEATH)"}));
    // Both pop-ups carry the same title, so the button ids tell them apart: the question has them
    // and the plain tip has none.
    EXPECT_EQ(hud_->popUps[0].yesButtonId, "PermadeathYesButton");
    EXPECT_EQ(hud_->popUps[0].noButtonId, "PermadeathNoButton");
    EXPECT_TRUE(hud_->popUps[1].yesButtonId.empty());
    EXPECT_TRUE(hud_->isGenericPopupUp);
    EXPECT_FALSE(gm.permadeathLastTurn);
    for (int i = 0; i < 2; ++i) hud_->closePopUp();
    EXPECT_FALSE(hud_->isGenericPopupUp);
    // A tip over a tip replaces it.
    hud_->makePopUp("ONE", "first");
    hud_->makePopUp("TWO", "second");
    EXPECT_EQ(popUpTitles(), std::vector<std::string>{"TWO"});
    hud_->closePopUp();

    // The flag was cleared by the first opening. Raising it again shows that the stored keys, not
    // a lowered flag, keep the question away.
    gm.permadeathLastTurn = true;
    gm.startMakingChoicesForRound();
    EXPECT_TRUE(hud_->popUps.empty()) << "every tip was shown already";
    EXPECT_TRUE(ZiruvOrava::HasKey("ExtractionWelcome"));
    EXPECT_TRUE(ZiruvOrava::HasKey("FirstPermadeath"));
    EXPECT_TRUE(ZiruvOrava::HasKey("DbnoSeenTip"));
}

TEST_F(PlanningPhaseTest, WhileATipShowsTheOpenToolIsNotDriven) {
    battle().startMakingChoicesForRound();
    // The cast to a reference throws std::bad_cast if the phase opened any other tool, which ends
    // the test at once.
    auto& move = dynamic_cast<MoveIndividual&>(*battle().currentTactic);
    hud_->makePopUp("A TIP", "text");
    tap(at(3, 2));
    // The path holds one waypoint before any tap, so a count of 1 means the tap was ignored.
    EXPECT_EQ(move.cwp->waypointPath->waypoints->size(), 1u);
    hud_->closePopUp();
    tap(at(7, 2));
    // The same kind of tap now adds a waypoint, which shows that the pop-up had blocked the first
    // and that the tool itself was working.
    EXPECT_EQ(move.cwp->waypointPath->waypoints->size(), 2u);
}

}  // namespace
