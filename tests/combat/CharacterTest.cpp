/*
 * Exercises the combat characters piece by piece: item slots, speed modifier, animation flags,
 * condition queries, patches, placement, reveals and field reading, plus the muzzle flash
 * component. Tests that need no position build a bare character with make, while those that depend
 * on cells go through soldier or enemy, which also add a record and register the character with
 * the battle. Several tests change static state in GameRecording, so they set the turn and clock
 * values they rely on before asking the character anything.
 */
#include <gtest/gtest.h>

#include "CombatantFixture.h"
#include "combat/Blammo.h"
#include "combat/Character.h"
#include "combat/equipment/EquipmentPiece.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/core/FieldTable.h"
#include "mission/GameRecording.h"
#include "support/AsciiGrid.h"

namespace {

using Problems = std::vector<std::string>;

TEST_F(CombatantTest, SelectedItemReadsAndWritesTheSameSlot) {
    auto& c = *make<EnemyCharacter>("Enemy");
    auto* first = make<EquipmentPiece>("First");
    auto* second = make<EquipmentPiece>("Second");
    auto* thrown = make<EquipmentPiece>("Replacement");
    c.gear.itemOne = first;
    c.gear.itemTwo = second;
    struct Case {
        int slot;
        EquipmentPiece* reads;
    };
    // Slots 0 and 1 both name itemOne and slot 2 names itemTwo, so a slot number is not an index
    // into the items.
    for (Case k : {Case{0, first}, Case{1, first}, Case{2, second}}) {
        c.gear.currItemSlot = k.slot;
        EXPECT_EQ(c.SelectedItem(), k.reads) << "slot " << k.slot;
    }

    // Slot 0, the enemies' slot, used to write the second item while reading the first.
    c.gear.currItemSlot = 0;
    // Setting an item also moves the previous one into the backup of the same slot: first goes to
    // backupOne, and itemTwo must stay as it was.
    c.setSelectedItem(thrown);
    EXPECT_EQ(c.gear.itemOne.get(), thrown);
    EXPECT_EQ(c.gear.backupOne.get(), first);
    EXPECT_EQ(c.gear.itemTwo.get(), second);
    EXPECT_EQ(c.SelectedItem(), thrown);

    // Null is a valid item to select. Slot 2 becomes empty, second moves to backupTwo, and the
    // first slot still holds the replacement.
    c.gear.currItemSlot = 2;
    c.setSelectedItem(nullptr);
    EXPECT_EQ(c.gear.itemTwo.get(), nullptr);
    EXPECT_EQ(c.gear.backupTwo.get(), second);
    EXPECT_EQ(c.gear.itemOne.get(), thrown);
}

TEST_F(CombatantTest, ConstructionDefaultsAndSpeedModOfVestAndHelmet) {
    auto& c = *make<PlayerCharacter>("Soldier");
    EXPECT_EQ(c.sight.angleOfView, 30);
    EXPECT_EQ(c.sight.rigidVisionConeAngle, 10);
    EXPECT_EQ(c.life.timeDbno, -666);
    EXPECT_EQ(c.aim.minimumAcquireTime, 0.08f);
    EXPECT_EQ(c.record.grazesTreatedAs, Character::shotHitType::graze);
    EXPECT_EQ(c.record.critsTreatedAs, Character::shotHitType::crit);
    EXPECT_EQ(c.sight.lastDirectionOfView, -1000);
    EXPECT_EQ(c.look.portraitNum, -1);
    EXPECT_EQ(c.body.targetAngle, 666);
    EXPECT_TRUE(c.body.layer3On);

    // With nothing worn, 2.5 stands in for the vest and 1.25 for the helmet. A worn piece replaces
    // its own share and does not add to it: the vest makes the sum 1.5 + 1.25, and the helmet then
    // makes it 1.5 + 1.0.
    EXPECT_EQ(c.TotalSpeedMod(), 4);  // round(2.5 + 1.25)
    auto* vest = make<TorsoWear>("Vest");
    vest->speedImpact = 1.5f;
    c.gear.myVest = vest;
    EXPECT_EQ(c.TotalSpeedMod(), 3);  // round(2.75)
    auto* helmet = make<Helmet>("Helmet");
    helmet->speedImpact = 1.0f;
    c.gear.myHelmet = helmet;
    EXPECT_EQ(c.TotalSpeedMod(), 2);  // round(2.5): halves go to the even neighbour
}

TEST_F(CombatantTest, AnimationFlagsPackAndUnpack) {
    AsciiGrid grid({"...", "...", "..."});
    auto& c = soldier(grid.at(1, 1));
    c.body.isCrouching = true;
    c.body.isStandingOverride = true;
    c.body.isMoving = true;
    // Suppression is applied to the cell, not to the soldier, yet it has to show up in his
    // animation state because he stands there.
    grid.at(1, 1).applySuppression(grid.at(0, 0));
    Character::CharAnimState s = c.MyAnimState();
    // The standing override wins over isCrouching, which is still true on the body at this point.
    EXPECT_FALSE(s._isCrouching);
    EXPECT_TRUE(s._isGunUp);
    EXPECT_TRUE(s._isMoving);
    EXPECT_TRUE(s._isSuppressedAnim);

    // This character stands on no cell, so the suppression it reports can only come from the state
    // handed to it. Reading the state back at the end closes the round trip for the moving flag.
    auto& other = *make<EnemyCharacter>("Playback");
    other.setMyAnimState(s);
    EXPECT_TRUE(other.body.isGunUp);
    EXPECT_TRUE(other.body.isSuppressedAnim);
    EXPECT_FALSE(other.body.isCrouching);
    EXPECT_EQ(other.MyAnimState()._isMoving, true);
}

TEST_F(CombatantTest, ConditionTests) {
    auto& c = *make<EnemyCharacter>("Enemy");
    c.life.isPooled = true;
    // Being pooled outranks the condition: a pooled character counts as dead and cannot be hurt,
    // even when its condition is good.
    for (auto cond : {Character::condition::good, Character::condition::dbno}) {
        c.life.myCondition = cond;
        EXPECT_TRUE(c.isDead());
        EXPECT_FALSE(c.canBeShot());
        EXPECT_TRUE(c.unableToTakeDamage());
    }
    c.life.isPooled = false;
    c.life.myCondition = Character::condition::dbno;
    EXPECT_FALSE(c.isDead());
    EXPECT_TRUE(c.canBeShot());
    EXPECT_TRUE(c.canBeRevived());
    // isDead stays false for permadead, so code that wants to exclude such a character cannot rely
    // on isDead alone; canBeShot and canBeRevived do turn false.
    c.life.myCondition = Character::condition::permadead;
    EXPECT_FALSE(c.isDead());
    EXPECT_FALSE(c.canBeShot());
    EXPECT_FALSE(c.canBeRevived());

    // Post-down: more than 5 s of virtual total time since going down (turn 1 at 2 s is 7 s).
    c.life.myCondition = Character::condition::dbno;
    c.life.timeDbno = 1.5f;
    GameRecording::recordedTurnIndex = 1;
    // Turn 1 at 1.5 s is 6.5 s of virtual time, exactly 5 s after 1.5, and the limit itself does
    // not count yet. At 1.6 s the difference is 5.1 s and the test turns true.
    GameRecording::currRoundTime = 1.5f;
    EXPECT_FALSE(c.isPostDbno());
    GameRecording::currRoundTime = 1.6f;
    EXPECT_TRUE(c.isPostDbno());
}

TEST_F(CombatantTest, ClassTestsFollowTheClassPatch) {
    AsciiGrid grid({"..."});
    auto& medic = soldier(grid.at(0, 0), CharacterInfo::EnumeratedSpec::Medic, 10);
    EXPECT_TRUE(medic.isInnocuous());
    // The patch overrides the class the soldier started with: isMedic turns false while
    // isMedicNatural still answers from the original spec. The same change ends his being
    // innocuous.
    medic.record.myInfo->patchID2 = 3;  // the Direct Action class patch
    EXPECT_TRUE(medic.isDirectAction());
    EXPECT_FALSE(medic.isMedic());
    EXPECT_TRUE(medic.isMedicNatural());
    EXPECT_FALSE(medic.isInnocuous());
    EXPECT_TRUE(medic.hasPatch({1, 3}));
    EXPECT_FALSE(medic.hasPatch({2, 4}));
}

TEST_F(CombatantTest, PlacementKeepsOneOccupancyAndTheGridValid) {
    AsciiGrid grid({"....", "....", "D..."});
    auto& c = soldier(grid.at(1, 1));
    auto* body = engine::Object::Create("virtual body");
    c.place.virtuaMan = body;
    engine::Vector3 first = grid.manager().grid().firstCellPosition;
    // The offsets from the first cell are rounded to the nearest cell, so 2.6 along x gives column
    // 3 and 1.0 along z gives row 1. The height of -0.5 plays no part.
    body->transform().setPosition({first.x + 2.6f, -0.5f, first.z + 1.0f});
    c.setupGridCoordinates();
    EXPECT_EQ(c.place.gridX, 3);
    EXPECT_EQ(c.myCoordinateString(), "3,1");
    // Moving must take him off the old cell as well as list him on the new one; a character left
    // in two occupant lists would break the single occupancy that this test guards.
    EXPECT_TRUE(grid.at(1, 1).occupants.empty());
    ASSERT_EQ(grid.at(3, 1).occupants.size(), 1u);
    EXPECT_EQ(grid.manager().Validate(), Problems{});

    // The visible body follows only when asked; occupancy follows the virtual body.
    c.placeActualOnCell(grid.at(2, 2));
    EXPECT_EQ(c.place.gridX, 3);
    // Snapping goes from the recorded cell to the visible body, so the body returns from (2, 2) to
    // column 3 and the occupancy does not move to where the body was.
    c.snapToCurrCell();
    EXPECT_EQ(c.gameObject()->transform().position().x, grid.at(3, 1).position().x);
    c.placeOnCell(grid.at(0, 1));
    EXPECT_EQ(c.closestGridCell(), &grid.at(0, 1));
    EXPECT_EQ(grid.manager().Validate(), Problems{});

    // A corner has four cells around it, x then z from low to high.
    c.placeOnCell(grid.at(0, 0));
    // The list includes the cell he stands on, and the comparison below is sensitive to order, so
    // a change in the loop order of adjacentCells fails here.
    std::vector<GridCell*> around = c.adjacentCells();
    EXPECT_EQ(around,
              (std::vector<GridCell*>{&grid.at(0, 0), &grid.at(0, 1), &grid.at(1, 0), &grid.at(1, 1)}));
}

TEST_F(CombatantTest, EnteringADoorOpensOnlyAShutOne) {
    AsciiGrid grid({"WOB"});
    auto& c = soldier(grid.at(0, 0));
    // The doors under O and B must keep whatever state they had, so the state is read just before
    // entering and compared afterwards. Only the W cell changes on entry.
    for (int x : {1, 2}) {
        GridCell::doorState before = grid.at(x, 0).myDoorState;
        c.onNewCell(grid.at(x, 0));
        EXPECT_EQ(grid.at(x, 0).myDoorState, before);
    }
    c.onNewCell(grid.at(0, 0));
    EXPECT_EQ(grid.at(0, 0).myDoorState, GridCell::doorState::Open);
}

TEST_F(CombatantTest, ARevealInTheSimulationRecordsOneEvent) {
    AsciiGrid grid({"..."});
    auto& e = enemy(grid.at(0, 0));
    GameRecording::BeginTurn();
    e.hideMe();
    EXPECT_TRUE(e.look.isHidden);
    e.showMe();
    // The second call finds the enemy already visible and must add nothing. Hiding adds no event
    // either, which is why the count below is exactly one.
    e.showMe();
    EXPECT_FALSE(e.look.isHidden);
    ASSERT_EQ(GameRecording::currentTurnEvents->size(), 1u);
    auto* reveal = dynamic_cast<RecEventRevealEnemy*>(GameRecording::currentTurnEvents->front().get());
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->enemy.get(), &e);
}

TEST_F(CombatantTest, AuthoredFieldsReadFromTheModelsDocument) {
    // The document is flat although the members live in groups such as sight, record and look, so
    // the keys carry no group name. Enum fields are given as numbers: 2 reads as hit.
    nlohmann::json doc = {{"angleOfView", 35},    {"maxVisionDistance", 20.5},
                          {"missesTreatedAs", 2}, {"voiceType", "Alpha"},
                          {"isMarksman", true},   {"timeToTakeMarksmanShot", 1.5}};
    EnemyCharacter e;
    engine::ReadFields(e, engine::FieldReader(doc, "test"));
    EXPECT_EQ(e.sight.angleOfView, 35);
    EXPECT_EQ(e.sight.maxVisionDistance, 20.5f);
    EXPECT_EQ(e.record.missesTreatedAs, Character::shotHitType::hit);
    EXPECT_EQ(e.look.voiceType, "Alpha");
    EXPECT_TRUE(e.isMarksman);
    EXPECT_EQ(e.sight.rigidVisionConeAngle, 10) << "an absent field keeps its default";

    PlayerCharacter s;
    // Writing a default character, reading that into another and writing again must give the same
    // document, which catches a field that is written in a form the reader does not restore.
    engine::ReadFields(s, engine::FieldReader(engine::WriteFields(PlayerCharacter{}), "test"));
    EXPECT_EQ(engine::WriteFields(s), engine::WriteFields(PlayerCharacter{}));
}

TEST_F(CombatantTest, FlashGrowsEightfoldThenSwitchesOff) {
    auto* flash = make<Blammo>("Flash");
    flash->Init();
    engine::Vector3 start = flash->gameObject()->transform().localScale();
    EXPECT_FLOAT_EQ(start.y, 2.206897f * 0.3f);
    // The argument is a time step that adds up over calls. Growth is linear from 1 to 8 times over
    // 0.1 s, so half way the factor is 1 + 7 * 0.5 = 4.5. The second step reaches 0.1 s and
    // deactivates the object.
    flash->Grow(0.05f);
    EXPECT_FLOAT_EQ(flash->gameObject()->transform().localScale().y, start.y * 4.5f);
    EXPECT_TRUE(flash->gameObject()->activeSelf());
    flash->Grow(0.05f);
    EXPECT_FALSE(flash->gameObject()->activeSelf());
}

}  // namespace
