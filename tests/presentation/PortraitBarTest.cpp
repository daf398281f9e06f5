/*
 * Sets battle states, soldier conditions and orders by hand, then checks what the squad's portrait
 * bar makes of them, in its own flags and in the widgets it draws. The bar does not follow such
 * changes at once: a test alters the state, calls the matching update method, and only then reads
 * icons, texts and colours. Reviving is the exception, since it reaches past the bar into the
 * order menu, the battle's current tactic and other soldiers' plans. One test plays a real turn
 * instead, to see the portraits after the game itself has reset the orders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ai/orders/MoveIndividual.h"
#include "ai/orders/UseStabilize.h"
#include "combat/CharacterAI.h"

#include "PlanningHudFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/squad/RurozPortraitAtlas.h"
#include "mission/BattleView.h"
#include "presentation/HudFixture.h"
#include "presentation/hud/HudWidgetKit.h"

TEST_F(PlanningHudTest, TheDefibrillatorIsOfferedOnlyWhilePlanning) {
    open();
    bar->numDefibsAvailable = 1;
    PlayerCharacter& down = soldier(1);
    down.life.myCondition = Character::condition::dead;
    // A dead soldier and one defibrillator in stock hold for the whole loop, so the battle state
    // alone decides whether the offer appears.
    for (State state : {State::TurnPlayback, State::GameOver, State::PreCalculating}) {
        battle().state = state;
        bar->updateDefibIcons();
        EXPECT_FALSE(bar->showingDefib) << int(state);
        // Sent straight to the dispatcher, so the refusal is tested in the press handling as well
        // as in the hidden icon.
        dispatch->ButtonPressed("SoldierMugButton,1");
        EXPECT_FALSE(bar->choosingToDefib) << "offered in state " << int(state);
    }
    battle().state = State::ChoosingForTactic;
    bar->updateDefibIcons();
    EXPECT_TRUE(bar->showingDefib);
    EXPECT_TRUE(HudWidgetKit::shown(bar->boxes[1].defibIcon.get()));
    ASSERT_TRUE(UiDriver::TapWidget("SoldierMugButton,1"));
    ASSERT_TRUE(bar->choosingToDefib);
    EXPECT_NE(bar->defibQuestionText.find("(1 LEFT)"), std::string::npos) << bar->defibQuestionText;
    // A match at position 0 means the text starts with the colour tag.
    EXPECT_EQ(bar->defibQuestionText.rfind("<color=#fe9600ff>", 0), 0u);
    // Using it moves one unit from stock to used: available goes from 1 to 0 and the battle's
    // count from 0 to 1. The question text has to be read before this, while one is still left.
    bar->defibGuy();
    EXPECT_EQ(bar->numDefibsAvailable, 0);
    EXPECT_EQ(BattleView::Get().numDefibsUsed(), 1);
    EXPECT_TRUE(down.isAlive());
    bar->updateDefibIcons();
    EXPECT_FALSE(bar->showingDefib);
}

TEST_F(PlanningHudTest, APermanentlyDeadSoldierIsNeverOfferedTheDefibrillator) {
    open();
    // With two in stock, the refusal can only come from the soldier's condition.
    bar->numDefibsAvailable = 2;
    soldier(2).life.myCondition = Character::condition::permadead;
    soldier(2).life.visualHealth = 0;
    bar->updateDefibIcons();
    EXPECT_FALSE(HudWidgetKit::shown(bar->boxes[2].defibIcon.get()));
    EXPECT_FALSE(bar->portraitPressed(2));
    EXPECT_FALSE(bar->choosingToDefib);
    bar->UpdateSoldierHealthOverlays();
    EXPECT_EQ(bar->boxes[2].xText->text, "DEAD");
}

TEST_F(PlanningHudTest, HealthBandsAndTicks) {
    // A band includes its lower edge: 0.2499 still has the lowest band's red, while 0.25 already
    // has the next one's.
    EXPECT_FLOAT_EQ(SoldierPortraitBar::bandColor(0.2499f).r, 0.87109375f);
    EXPECT_FLOAT_EQ(SoldierPortraitBar::bandColor(0.25f).r, 0.92578125f);
    EXPECT_FLOAT_EQ(SoldierPortraitBar::bandColor(0.75f).r, 0.55859375f);
    // Alpha is left out of the tag, and half a channel, 127.5 of 255, comes out as 80 hex (128).
    EXPECT_EQ(SoldierPortraitBar::colorTag({1, 0.5f, 0, 1}), "[FF8000]");
    open();
    PlayerCharacter& pc = soldier(0);
    for (auto [health, x] : {std::pair{0.f, -21.f}, {1.f, 42.f}}) {
        pc.life.visualHealth = int(health * float(pc.life.maxHealth));
        // The condition stays dead in the second pass, where the tick still reaches 42: its place
        // follows the health shown, not the condition.
        if (health == 0) pc.life.myCondition = Character::condition::dead;
        bar->UpdateSoldierHealthOverlays();
        EXPECT_FLOAT_EQ(bar->boxes[0].healthTick->transform().localPosition().x, x);
    }
    // Down but not out with health still shown: grey, empty red bar, no state text set.
    pc.life.myCondition = Character::condition::dbno;
    pc.life.visualHealth = 5;
    // A marker text: finding it unchanged after the update proves the bar wrote nothing here.
    bar->boxes[0].xText->text = "before";
    bar->UpdateSoldierHealthOverlays();
    EXPECT_EQ(bar->boxes[0].xText->text, "before");
    EXPECT_FLOAT_EQ(bar->boxes[0].healthBar->color.r, 0.87109375f);
    EXPECT_FLOAT_EQ(bar->boxes[0].portrait->color.r, 0.5f);
}

TEST_F(PlanningHudTest, TheMarkerFollowsTheRowAndHides) {
    open();
    bar->ToggleActiveSoldierMug(4);
    EXPECT_FLOAT_EQ(bar->squadTab->transform().localPosition().y, bar->squadTabYs[4]);
    EXPECT_TRUE(bar->squadTab->activeSelf());
    bar->ToggleActiveSoldierMug(-1);
    EXPECT_FALSE(bar->squadTab->activeSelf());
}

TEST_F(PlanningHudTest, OrderIconsFollowTheOrders) {
    open();
    soldier(0).orders.tacticVariation = Character::TacticVariation::Sprint;
    soldier(1).orders.tacticVariation = Character::TacticVariation::Unassigned;
    bar->UpdateManBarTactics();
    EXPECT_EQ(bar->boxes[0].assignmentIcon->spriteName, "QV_Icons_sprint");
    EXPECT_FALSE(HudWidgetKit::shown(bar->boxes[0].xOut.get()));
    EXPECT_EQ(bar->boxes[1].xText->text, "NO ORDERS");
    EXPECT_TRUE(HudWidgetKit::shown(bar->boxes[1].xOut.get()));
}

// A new turn starts the soldiers without orders: each portrait shows his order as it stands, last turn's
// badge only while he has an order again, else the cross with "NO ORDERS" on the box's white in dark letters.
TEST_F(HudBattleTest, ANewTurnsPortraitsShowTheOrdersAsTheyStand) {
    open();
    toFirstPlanning();
    breachAndPlay();
    playToPlanning();
    // Guards the set-up: the checks below mean something only once a turn has been played.
    ASSERT_FALSE(battle().isFirstTurn);
    int without = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        SCOPED_TRACE("soldier " + n);
        const bool assigned = soldier(i).orders.tacticVariation != Character::TacticVariation::Unassigned;
        without += !assigned;
        EXPECT_EQ(shown("SoldierOrderIcon" + n), assigned);
        ASSERT_EQ(shown("SoldierXText" + n), !assigned);
        if (assigned) continue;
        auto* text = engine::Object::Find("SoldierXText" + n)->GetComponent<engine::Label>();
        EXPECT_EQ(text->text, "NO ORDERS");
        EXPECT_LT(text->color.r, 0.5f) << "light letters vanish on the white box";
    }
    // At most one of the four may already hold an order when planning reopens.
    EXPECT_GE(without, 3) << "the new turn kept last turn's orders";
}

TEST_F(PlanningHudTest, ARevivalEndsTheStabilizeOrdersItMadeNeedless) {
    using Kind = Character::TacticVariation;
    open();
    PlayerCharacter& down = soldier(1);
    down.life.myCondition = Character::condition::dead;
    // The focused medic was choosing a stabilize from the hold slot; another soldier had planned one for
    // the same team-mate.
    menu->soldierCurrMoves[0] = OrderMenu::MoveType::hold;
    // Soldier 0's stabilize exists only as this variation and his menu slot, while soldier 2 below
    // gets a real order object.
    soldier(0).orders.tacticVariation = Kind::Stabilize;
    PlayerCharacter& other = soldier(2);
    auto planned = std::make_unique<UseStabilize>(other);
    planned->targetCharacter = engine::Ref<Character>(&down);
    // The soldier takes ownership of the order through adoptOrder, and personalTactic merely
    // refers to it. The variation is a separate field and must be set to match.
    other.orders.personalTactic = engine::Ref<Tactic>(&other.adoptOrder(std::move(planned)));
    other.orders.tacticVariation = Kind::Stabilize;

    bar->reviveGuy(down, 25);

    EXPECT_TRUE(down.isAlive());
    EXPECT_EQ(soldier(0).orders.tacticVariation, Kind::Move) << "nobody is left to stabilize: he moves";
    EXPECT_EQ(menu->soldierCurrMoves[0], OrderMenu::MoveType::move)
        << "the panel's move slot is the move again";
    EXPECT_TRUE(dynamic_cast<MoveIndividual*>(battle().currentTactic.get())) << "his move is being chosen";
    // Unlike the focused soldier, who falls back to a move, this one is left without any order.
    EXPECT_EQ(other.orders.tacticVariation, Kind::Unassigned);
    EXPECT_FALSE(other.orders.personalTactic) << "the other's stabilize of the revived soldier is dropped";
    EXPECT_FALSE(other.orders.myAI);
}
