/*
 * Checks how the order menu and the choice panel turn button ids into soldiers' orders. Each test
 * first calls open(), which plays a battle to its planning phase and builds the panels, then sets
 * up a soldier and presses buttons. A press goes either through a tap on a visible widget or
 * straight to the dispatch, which works even while the panel is closed. The results are read from
 * the soldier's orders, the menu's stored choices and the look of the buttons, all of which have
 * to agree.
 */
#include <gtest/gtest.h>

#include "PlanningHudFixture.h"
#include "ai/orders/Tactic.h"
#include "combat/equipment/Grenade.h"
#include "engine/ui/Sprite.h"
#include "mission/OrderLayer.h"
#include "mission/OrdersFile.h"
#include "planning/ChooseThrownLocation.h"
#include "presentation/hud/HudWidgetKit.h"

using Kind = Character::TacticVariation;
using Spec = CharacterInfo::EnumeratedSpec;

namespace {

// Changes only the soldier's record. The tests call focus() afterwards, so that the menu takes up
// the soldier with his new class.
void makeClass(PlayerCharacter& pc, Spec spec) {
    pc.record.myInfo->enumeratedSpec = spec;
    pc.record.myInfo->patchID = pc.record.myInfo->patchID2 = -1;
}

}  // namespace

TEST_F(PlanningHudTest, MoveButtonsOpenTheirOrdersByWidgetAndCloseThePanel) {
    open();
    showPanel();
    ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonMoveSlider"));
    // The options slide out over several frames, so the tweens must run out before the next widget
    // is looked up and tapped.
    settle();
    EXPECT_TRUE(panel->moveOptionsOut);
    ASSERT_TRUE(shown("ChoiceButtonMove2"));
    ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonMove2"));
    EXPECT_EQ(soldier(0).orders.tacticVariation, Kind::HalfSpeed);
    EXPECT_TRUE(battle().currentTactic);
    EXPECT_EQ(menu->soldierCurrMoves[0], OrderMenu::MoveType::halfspeed);
    settle();
    EXPECT_FALSE(panel->choicesSlidOut);
    EXPECT_FALSE(shown("ChoiceButtonMoveSlider"));
    EXPECT_EQ(bar->boxes[0].assignmentIcon->spriteName, "QV_Icons_halfSpeed");

    // The slider now repeats the current choice: hold.
    dispatch->ButtonPressed("ChoiceButtonMove1");
    // The panel has closed and its widgets are gone, so the id went straight to the dispatch. The
    // first move button stands for hold, whatever was chosen before.
    EXPECT_EQ(soldier(0).orders.tacticVariation, Kind::HoldPosition);
    EXPECT_EQ(menu->soldierCurrMoves[0], OrderMenu::MoveType::hold);
}

TEST_F(PlanningHudTest, OrderButtonsDoNothingOutsidePlanning) {
    open();
    for (State state : {State::TurnPlayback, State::GameOver, State::SelectingDoors}) {
        battle().state = state;
        // Read afresh for every state, so that a change made in one state is reported there and
        // not again in the next.
        const Kind before = soldier(0).orders.tacticVariation;
        dispatch->ButtonPressed("ChoiceButtonMove3");
        dispatch->ButtonPressed("ChoiceButtonTactic1");
        dispatch->ButtonPressed("ChoiceButtonInv1");
        EXPECT_EQ(soldier(0).orders.tacticVariation, before) << int(state);
    }
}

TEST_F(PlanningHudTest, ClassOrderButtonsOpenTheOrderKindsOfEachClass) {
    open();
    struct Case {
        Spec spec;
        const char* id;
        Kind expected;
    };
    const Case cases[] = {
        {Spec::FireteamLeader, "ChoiceButtonTactic1", Kind::DrawFire},
        {Spec::FireteamLeader, "ChoiceButtonTactic2", Kind::MoveMoraleBoost},
        {Spec::WeaponsSergeant, "ChoiceButtonTactic1", Kind::Suppression},
        {Spec::DirectAction, "ChoiceButtonTactic1", Kind::Sprint},
        {Spec::DirectAction, "ChoiceButtonTactic2", Kind::FirstShot},
        {Spec::Intelligence, "ChoiceButtonTactic2", Kind::Ghost},
        {Spec::Medic, "ChoiceButtonTactic2", Kind::Regeneration},
    };
    for (const Case& c : cases) {
        PlayerCharacter& pc = soldier(1);
        makeClass(pc, c.spec);
        // The second tactic button needs the final tactic to be available, as the next test shows.
        // Setting it here, with the cooldown at zero, leaves the class as the only thing that
        // decides the order.
        pc.isFinalTacticAvailable = true;
        pc.firstTacticCooldown = 0;
        focus(1);
        dispatch->ButtonPressed(c.id);
        EXPECT_EQ(pc.orders.tacticVariation, c.expected) << int(c.spec) << " " << c.id;
        // The same soldier serves every case. Cancelling the open tactic and clearing the
        // variation keeps one case's order from satisfying the check of the next.
        if (Tactic* open = battle().currentTactic.get()) open->cancel();
        pc.orders.tacticVariation = Kind::Unassigned;
        battle().state = State::ChoosingForTactic;
    }
}

TEST_F(PlanningHudTest, TheFinalOrderIsCrossedAndSwallowedWithoutIt) {
    open();
    PlayerCharacter& pc = soldier(0);
    makeClass(pc, Spec::DirectAction);
    pc.isFinalTacticAvailable = false;
    focus(0);
    showPanel();
    ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonTacticSlider"));
    settle();
    ASSERT_TRUE(shown("ChoiceButtonTactic2"));
    EXPECT_TRUE(HudWidgetKit::isDisabled(panel->tacButton2.get()));
    EXPECT_TRUE(HudWidgetKit::shown(panel->tacXOut2.get()));
    EXPECT_FALSE(panel->tactic2ButtonIcon->enabled());
    EXPECT_TRUE(menu->tooltipOf("ChoiceButtonTactic2").header.empty());
    const Kind before = pc.orders.tacticVariation;
    // The tap's own result is ignored, because only its effect counts: the order must stay as it
    // was and no id may reach the dispatch.
    UiDriver::TapWidget("ChoiceButtonTactic2");
    EXPECT_EQ(pc.orders.tacticVariation, before);
    // The one id heard is the slider's; focus() and showPanel() call the menu and the panel
    // directly and send none.
    EXPECT_EQ(dispatch->heard.size(), 1u) << "the disabled button sent its id";
    // The class order itself is open to him.
    EXPECT_EQ(menu->tooltipOf("ChoiceButtonTactic1").header.empty(), false);
}

TEST_F(PlanningHudTest, ABreacherWithAFragAndAFlashbangPicksTheGrenadeFirst) {
    open();
    PlayerCharacter& pc = soldier(2);
    makeClass(pc, Spec::Zedezuer);
    auto* frag = pc.gameObject()->AddComponent<Grenade>();
    auto* flash = pc.gameObject()->AddComponent<Grenade>();
    // Only the flashbang sets a behaviour; the frag keeps the component's default.
    flash->behavior = Grenade::GrenadeBehavior::Flashbang;
    for (Grenade* g : {frag, flash}) g->equipmentType = EquipmentPiece::EquipmentType::Consumable;
    pc.gear.itemOne = frag;
    pc.gear.itemTwo = flash;
    focus(2);
    showPanel();
    dispatch->ButtonPressed("ChoiceButtonTactic1");
    // With two grenades to choose from, the press does not open the order yet. The menu remembers
    // that a pick is pending, disables the tactic button and slides the item buttons out.
    EXPECT_TRUE(menu->choosingThrowAndGoGrenade);
    EXPECT_TRUE(HudWidgetKit::isDisabled(panel->tacButton1.get()));
    EXPECT_TRUE(panel->invOptionsOut);
    EXPECT_NE(pc.orders.tacticVariation, Kind::ThrowAndGo);

    // Sliding the panel gives the pick up: the button is white and usable again.
    panel->slideInChoices();
    EXPECT_FALSE(menu->choosingThrowAndGoGrenade);
    EXPECT_FALSE(HudWidgetKit::isDisabled(panel->tacButton1.get()));
    EXPECT_EQ(panel->tacButton1->GetComponent<engine::Sprite>()->spriteName, HudWidgetKit::kWhiteButton);

    // Picked again, the second item button starts throw-and-go with slot two.
    settle();
    showPanel();
    dispatch->ButtonPressed("ChoiceButtonTactic1");
    dispatch->ButtonPressed("ChoiceButtonInv2");
    EXPECT_EQ(pc.gear.currItemSlot, 2);
    EXPECT_EQ(pc.orders.tacticVariation, Kind::ThrowAndGo);
}

// The throw tools read the menu's item choice through the battle's view; an order laid from the orders file
// chooses the slot the menu would, so the shown battle sizes the blast ring from the grenade thrown.
TEST_F(PlanningHudTest, AnOrderLaidWithoutTheMenuMovesItsItemChoiceWhichTheThrowToolsRead) {
    open();
    PlayerCharacter& pc = soldier(1);
    auto* frag = pc.gameObject()->AddComponent<Grenade>();
    auto* flash = pc.gameObject()->AddComponent<Grenade>();
    flash->behavior = Grenade::GrenadeBehavior::Flashbang;
    pc.gear.itemOne = frag;
    pc.gear.itemTwo = flash;
    // The gear was swapped after open() had filled the menu's choices, so they are worked out
    // again before focus() uses them.
    menu->resetCurrChoices();
    focus(1);
    EXPECT_EQ(ChooseThrownLocation::chosenGrenade(pc), frag);

    std::vector<TurnOrders> turns;
    std::string error;
    // The order line names the soldier first, so the 1 is soldier(1), followed by the item to
    // throw and the target cell 5,11.
    ASSERT_TRUE(OrdersFile::Parse("turn\n1 flash 5,11\n", turns, error)) << error;
    ASSERT_TRUE(OrderLayer::Lay(turns[0].orders[0], battle(), error)) << error;
    EXPECT_EQ(pc.gear.currItemSlot, 2);
    // The two counts differ by one: the gear numbers its slots from 1, the menu its choices from
    // 0. Slot 2 is therefore choice 1, and both must move together.
    EXPECT_EQ(menu->soldierCurrInv[1], 1);
    EXPECT_EQ(ChooseThrownLocation::chosenGrenade(pc), flash);

    // The menu's own pick wins over the slot the soldier last used.
    dispatch->ButtonPressed("ChoiceButtonInv1");
    EXPECT_EQ(menu->soldierCurrInv[1], 0);
    EXPECT_EQ(ChooseThrownLocation::chosenGrenade(pc), frag);
}

TEST_F(PlanningHudTest, AnEmptyFirstSlotHidesItsButtonAndAnEmptySecondDisablesIt) {
    open();
    PlayerCharacter& pc = soldier(3);
    pc.gear.itemOne.reset();
    pc.gear.itemTwo.reset();
    menu->resetCurrChoices();
    // With both slots empty there is no item to choose, which the menu stores as -1; code that
    // uses the value as an index must check for it.
    EXPECT_EQ(menu->soldierCurrInv[3], -1);
    focus(3);
    EXPECT_TRUE(HudWidgetKit::isDisabled(panel->invButton2.get()));
    EXPECT_FALSE(panel->invButton1->activeSelf());
    EXPECT_TRUE(HudWidgetKit::shown(panel->invSlideXOut.get()));
    showPanel();
    // Sliding the panel out must not bring the item slider back for a soldier who carries nothing.
    EXPECT_FALSE(shown("ChoiceButtonInvSlider"));
}

TEST_F(PlanningHudTest, TooltipBodiesKeepNoLineBreaks) {
    open();
    menu->SetTooltipStuff(*panel->tacButton1, "HEAD", "one\ntwo\nthree");
    // Each line break becomes one space, so the words stay apart. The text is stored for the
    // button object passed in and read back by that button's id.
    EXPECT_EQ(menu->tooltipOf("ChoiceButtonTactic1").body, "one two three");
    EXPECT_EQ(menu->tooltipOf("ChoiceButtonTactic1").header, "HEAD");
}
