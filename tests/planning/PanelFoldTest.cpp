/*
 * Runs one battle through a list of order tools and checks after each step what the battle view
 * was told about the order panel. A recording view stands in for the plain one, so the view calls
 * of a step can be compared with what the step expects. The steps share one scene and run in
 * order: one opens a tool, and the next picks a target with the tool left open. The last pick is
 * also checked on the surprise order itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PlanningFixture.h"
#include "ai/orders/SurpriseTactic.h"
#include "ai/orders/UseItem.h"
#include "ai/orders/UseStabilize.h"
#include "ai/orders/WedgeDoor.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/physics/BoxCollider.h"
#include "mission/BattleView.h"
#include "planning/ChooseSurprise.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/RecordingBattleView.h"

namespace {

using Type = EquipmentPiece::ConsumableType;

// The order panel folds off the level when the pointer picks what a tool offers, as the path tools' does;
// a tool opening on its preselection leaves it out. Two rooms joined by a door; the squad in the west one,
// two enemies in the east.
class PanelFoldTest : public PlanningTest {
protected:
    void SetUp() override {
        PlanningTest::SetUp();
        BattleView::Install(std::make_unique<RecordingView<ScreenBattleView>>());
        // The wall is column 4 with the door at (4, 1). Both rooms below list that cell as their
        // door, which is what joins columns 0 to 3 with columns 5 to 9.
        grid({"....#.....", "....D.....", "....#....."});
        grid_->addRoom({{0, 0, 3, 2}}, {{4, 1}});
        grid_->addRoom({{5, 0, 9, 2}}, {{4, 1}});
        GridGround::Fit(grid_->manager());
        engine::Object* cameraObject = engine::Object::Create("Battle Camera");
        // Above the middle of the 10 by 3 grid: (10 - 1) / 2 = 4.5 across and (3 - 1) / 2 = 1 up.
        cameraObject->transform().setPosition({4.5f, 14, 1});
        cameraObject->transform().setEulerAngles({90, 0, 0});
        camera_ = cameraObject->AddComponent<engine::Camera>();
        battle().gameCamera = cameraObject->AddComponent<GameCamera>();
        battle().isFirstTurn = false;
        battle().state = GameManager::GameState::SelectingSoldier;
        user_ = &walker(at(0, 1), 6, 90);
        walker(at(2, 1), 6, 90);
        // Down but not dead, so the revive tool has somebody to open on.
        walker(at(2, 0), 6, 90).life.myCondition = Character::condition::dbno;
        enemy(at(7, 1));
        // This one wears his collider: the pointer finds him by it, not through his cell.
        engine::Object* worn = enemy(at(8, 2)).gameObject();
        worn->setLayer(11);
        worn->AddComponent<engine::BoxCollider>()->size = {0.8f, 2, 0.8f};
        RunFrames(2);
    }
    void TearDown() override {
        // Puts the plain view back before the base tears down, so the recording one does not stay
        // installed for later tests.
        ScreenBattleView::Register();
        PlanningTest::TearDown();
    }

    // The soldier's order button for the tool, after the open order is closed; its first frame polled.
    void open(void (GameManager::*start)()) {
        battle().FocusOnSoldier(*user_);
        // Focusing leaves an order open, so there is one to cancel here. The start call then
        // begins with no other order in hand.
        battle().currentTactic->cancel();
        (battle().*start)();
        RunFrames(1);
    }
    void openItem(Type type) {
        auto* item = make<EquipmentPiece>("Item");
        item->equipmentType = EquipmentPiece::EquipmentType::Consumable;
        item->consumableType = type;
        user_->gear.itemOne = item;
        // The item has to be in its slot and selected before the use-item order starts, as that
        // call is not told which item is meant.
        user_->setSelectedItem(item);
        open(&GameManager::startChoosingForUseItem);
    }
    void holdAndRelease(const GridCell& cell) {
        hold(cell);
        release();
    }

    PlayerCharacter* user_ = nullptr;
};

TEST_F(PanelFoldTest, APointerPickFoldsTheOrderPanelAndAPreselectionDoesNot) {
    const ViewCallStep::Expect folds{"slideInChoices", true}, staysOut{"slideInChoices", false};
    // Nothing runs while the list is built. The order of the entries matters, since a pick needs
    // the tool opened by the entry before it.
    const std::vector<ViewCallStep> steps = {
        {"the wedge tool opens", [&] { open(&GameManager::startChoosingForWedgeDoor); }, {staysOut}},
        {"a door tapped", [&] { tap(at(4, 1)); }, {folds}},
        {"the medpack opens on the user himself", [&] { openItem(Type::Medpack); }, {staysOut}},
        {"a team-mate held", [&] { holdAndRelease(at(2, 1)); }, {folds}},
        {"the sniper opens on the first enemy", [&] { openItem(Type::Sniper); }, {staysOut}},
        {"another enemy held", [&] { holdAndRelease(at(7, 1)); }, {folds}},
        {"the revive opens on the fallen soldier",
         [&] { open(&GameManager::startChoosingForStabilize); },
         {staysOut}},
        {"he is tapped", [&] { tap(at(2, 0)); }, {folds}},
        {"the surprise shot opens and keeps its target's icon each frame",
         [&] {
             open(&GameManager::startChoosingForSurprise);
             // open has already run one frame. Five more give the repeated icon update a chance to
             // move the panel, which it must not do.
             RunFrames(5);
         },
         {staysOut}},
        {"an enemy tapped through his cell", [&] { tap(at(7, 1)); }, {folds}},
        {"an enemy held by his own collider", [&] { holdAndRelease(at(8, 2)); }, {staysOut}},
    };
    CheckViewCallSteps(steps);
    // The last step expects the panel to stay out, which a missed pick would also satisfy, so the
    // target is checked separately.
    auto* surprise = dynamic_cast<SurpriseTactic*>(battle().currentTactic.get());
    ASSERT_TRUE(surprise && surprise->cs);
    EXPECT_EQ(surprise->cs->targetCharacter.get(), at(8, 2).occupant(0)) << "the collider's pick was taken";
}

}  // namespace
