/*
 * Plays the door-selection screen by its button ids and portrait cycling on a level built for each
 * test, and checks it against the battle it feeds. A test first calls load, which stocks the
 * inventory, builds the scene and runs frames until the screen is selecting. Presses then change
 * the screen's own arrays, and the door's stored entry type has to follow, because the battle
 * works from the insertion points. The last test carries the choices on through endDoorSelection,
 * the stacks at the doors and the first planning phase to the opened doors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataInventory.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/data/Resources.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "grid/GridCell.h"
#include "grid/GridTypes.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "mission/MissionTypes.h"
#include "mission/PlayerSpawnPoint.h"
#include "planning/DoorEntryManager.h"
#include "planning/ZedezuingReorderer.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/GridTest.h"

namespace {

using State = GameManager::GameState;
using EntryType = DoorEntryManager::EntryType;

// Killhouse with its HUD hosting the door-selection screen: two entry doors (A west, B east) of four slots.
class DoorEntryTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        RegisterRecords();
        GridTypes::Register();
        MissionTypes::Register();
        ScreenBattleView::Register();
        // A fixed seed makes the random draws the same on each run.
        engine::Random::SeedBoth(7);
    }

    // `adjust` changes the level's doors before the screen opens on the first frames.
    template <class Adjust>
    void load(int charges, int picks, Adjust adjust) {
        // Stocked before the screen exists, so the items are there to be counted when it opens:
        // load(1, 1) makes both quantities read 1.
        RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
        for (int i = 0; i < charges; ++i) inventory->AddItem("conZedezuCharge", "Consumables");
        for (int i = 0; i < picks; ++i) inventory->AddItem("conLockpick", "Consumables");
        auto document = engine::Resources::LoadJson("Levels/Killhouse/level");
        // The ASSERT macros return without a value, so load has to stay void and hands its results
        // over in the members.
        ASSERT_TRUE(document);
        engine::ObjectDocument::BuildScene(*document);
        LevelManager* level = LevelManager::FindInScene();
        ASSERT_TRUE(level);
        // The doors have to exist before they can be changed, and the screen must not have seen
        // them yet, so this sits between building the scene and adding the screen.
        adjust(level->insertionPoints);
        engine::Object* hudObject = engine::Object::Create("HUD");
        hud_ = hudObject->AddComponent<Hud_TacOverlay>();
        screen_ = hudObject->AddComponent<DoorEntryManager>();
        gm_ = engine::Object::Create("Battle")->AddComponent<GameManager>();
        RunFrames(2);
        ASSERT_TRUE(screen_->selecting) << "the screen opens as the battle enters door selection";
    }
    void load(int charges = 0, int picks = 0) {
        load(charges, picks, [](std::vector<GameManager::InsertionPoint>&) {});
    }
    // The stored side of a door, as opposed to screen_->entryTypes, which is the screen's side. It
    // goes through gm_, so load has to run first.
    GameManager::InsertionPoint& door(int d) { return gm_->levelManager->insertionPoints[size_t(d)]; }
    // An id is a button name, with an index after a comma where there are several: "DoorButton,1"
    // is door B.
    void press(const std::string& id) { screen_->ButtonPressed(id); }
    // A tap on soldier i's portrait on the panel.
    void portrait(int i) { press("Button," + std::to_string(i)); }

    // Null until load has run. The components belong to the scene's objects, so the fixture does
    // not delete them.
    Hud_TacOverlay* hud_ = nullptr;
    DoorEntryManager* screen_ = nullptr;
    GameManager* gm_ = nullptr;
};

TEST_F(DoorEntryTest, BreachChargesAndLockPicksAreSpentByTheTypeChosenAndGivenBackWhenItChanges) {
    load(1, 1);
    EXPECT_EQ(screen_->zedezuChargeQuantity, 1);
    EXPECT_EQ(screen_->lockPickQuantity, 1);
    press("DoorButton,0");
    EXPECT_TRUE(screen_->isActive);
    press("ZedezuOpenButton");
    EXPECT_EQ(screen_->entryTypes[0], EntryType::Charge);
    EXPECT_EQ(door(0).entryType, EntryType::Charge) << "the first turn reads the door's stored type";
    EXPECT_EQ(screen_->zedezuChargeQuantity, 0);

    press("NextDoorButton");
    EXPECT_EQ(screen_->currentDoorId, 1);
    // With the count at 0 the press is refused, and both the screen's type and the stored one stay
    // Regular.
    press("ZedezuOpenButton");
    EXPECT_EQ(screen_->entryTypes[1], EntryType::Regular) << "the only charge is on door A";
    EXPECT_EQ(door(1).entryType, EntryType::Regular);

    press("DoorButton,0");
    press("PickOpenButton");  // Charge to Pick in one step: the charge comes back, the pick goes
    EXPECT_EQ(screen_->entryTypes[0], EntryType::Pick);
    EXPECT_EQ(screen_->zedezuChargeQuantity, 1);
    EXPECT_EQ(screen_->lockPickQuantity, 0);
    press("NextDoorButton");
    press("ZedezuOpenButton");
    EXPECT_EQ(door(1).entryType, EntryType::Charge);
    // A refused type must leave the old one in place: the pick is on door A, so door B keeps its
    // charge and nothing is given back.
    press("PickOpenButton");
    EXPECT_EQ(screen_->entryTypes[1], EntryType::Charge) << "no pick is left for door B";
    // The shotgun costs no item, so leaving Charge only returns the charge and the count goes from
    // 0 to 1.
    press("ShotgunOpenButton");
    EXPECT_EQ(screen_->zedezuChargeQuantity, 1);
    EXPECT_EQ(door(1).entryType, EntryType::Shotgun);
    // Only the last three characters are compared, so the wording before the count is free to
    // differ.
    EXPECT_EQ(screen_->zedezuChargeQtyText.substr(screen_->zedezuChargeQtyText.size() - 3), ": 1");
}

TEST_F(DoorEntryTest, ADoorThatRefusesTheRegularEntryStoresTheShotgunItShowsEvenIfItsPanelNeverOpens) {
    load(0, 0, [](std::vector<GameManager::InsertionPoint>& doors) {
        for (auto& d : doors) d.allowNormalZedezu = false;
    });
    // Read before any press, so the fallback from the refused regular entry happens as the screen
    // opens.
    EXPECT_EQ(screen_->entryTypes, (std::vector<EntryType>{EntryType::Shotgun, EntryType::Shotgun}));
    EXPECT_EQ(door(1).entryType, EntryType::Shotgun) << "door B's panel was never opened";
    press("DoorButton,0");
    RunFrames(1);
    EXPECT_TRUE(screen_->normalXOut);
    EXPECT_FALSE(screen_->shotgunXOut);
    press("RegularOpenButton");
    EXPECT_EQ(door(0).entryType, EntryType::Shotgun) << "a refused type changes nothing";
}

TEST_F(DoorEntryTest, ADoorTakesNoMoreSoldiersThanItHasSlotsFromThePanelOrThePortraitCycle) {
    load(0, 0, [](std::vector<GameManager::InsertionPoint>& doors) {
        // Cuts door A to two slots. The min lets the second resize only shrink the list, so no
        // empty spawn point is added when it holds fewer than two.
        doors[0].spawnPointNames.resize(2);
        doors[0].spawnPoints.resize(std::min<size_t>(doors[0].spawnPoints.size(), 2));
    });
    press("DoorButton,0");
    portrait(0);
    portrait(1);
    portrait(2);
    // The index is the soldier and the value his door, with -1 for none. Soldiers 0 and 1 fill
    // door A, so soldier 2 stays at -1.
    EXPECT_EQ(screen_->doorAssignments, (std::array<int32_t, 4>{0, 0, -1, -1})) << "door A has two slots";
    EXPECT_TRUE(screen_->crossShown[2]);
    portrait(1);
    EXPECT_EQ(screen_->doorAssignments[1], -1) << "a second press unassigns";
    EXPECT_FALSE(gm_->allSoldiersAssigned());

    // From no door the cycle takes the first one with a free slot. Soldier 2 gets the place
    // soldier 1 left at door A, which fills it, so soldier 3 passes on to door B.
    screen_->cycleSoldierDoor(2);
    screen_->cycleSoldierDoor(3);
    EXPECT_EQ(screen_->doorAssignments, (std::array<int32_t, 4>{0, -1, 0, 1}))
        << "door A was full for soldier 3";
    screen_->cycleSoldierDoor(3);
    EXPECT_EQ(screen_->doorAssignments[3], -1) << "after the last door comes none";
    // Soldiers 0 and 2 hold both slots of door A, so soldier 1 goes straight to door B.
    screen_->cycleSoldierDoor(1);
    EXPECT_EQ(screen_->doorAssignments[1], 1);
    EXPECT_FALSE(screen_->endDoorSelection()) << "soldier 3 has no door";
    // Soldier 3 passes the full door A again and takes door B, giving {0, 1, 0, 1}, and now all
    // four have a door.
    screen_->cycleSoldierDoor(3);
    EXPECT_TRUE(gm_->allSoldiersAssigned());
}

TEST_F(DoorEntryTest, TheStacksFollowTheBreachOrderAndTheFirstTurnEntersByTheChosenTypes) {
    load(1, 0);
    press("DoorButton,0");
    press("ZedezuOpenButton");
    portrait(0);
    portrait(3);
    press("DoorButton,1");
    press("ShotgunOpenButton");
    portrait(1);
    portrait(2);
    press("NextDoorButton");
    EXPECT_EQ(screen_->currentDoorId, 0) << "after the last door comes door A";
    ASSERT_TRUE(screen_->endDoorSelection());
    EXPECT_EQ(gm_->state, State::SelectingSoldier);
    EXPECT_EQ(gm_->selectedInsertionPoint, 0) << "two soldiers at each door: the lower index";
    PlayerCharacter& s3 = *gm_->playerCharacters[3];
    PlayerCharacter& s0 = *gm_->playerCharacters[0];
    PlayerCharacter& s2 = *gm_->playerCharacters[2];
    // Soldier 0 was assigned before soldier 3, yet soldier 3 gets place 0: the place comes from
    // the breach order, not from the order of the presses.
    EXPECT_EQ(s3.place.placeInStack, 0) << "slot 3 stacks first";
    EXPECT_EQ(s0.place.placeInStack, 1);
    EXPECT_EQ(s2.place.placeInStack, 0);
    EXPECT_EQ(door(0).spawnPoints[0]->spawnedCharacter.get(), &s3);
    EXPECT_EQ(door(1).spawnPoints[0]->spawnedCharacter.get(), &s2);
    // Two soldiers stand at door B, on points 0 and 1, so point 2 must hold nobody.
    EXPECT_EQ(door(1).spawnPoints[2]->spawnedCharacter.get(), nullptr) << "the waiting stack is cleared";
    EXPECT_EQ(s2.place.entryDoor, door(1).DoorGridCell());
    EXPECT_EQ(s2.MyGridCell(), door(1).spawnPoints[0]->MyGridCell());
    // Each takes his place's pose in the stack, k + 1 for place k, until the door entry ends.
    auto animator = [&](int i) {
        // The look keeps its animator under another type. The cast gives null if it is not the
        // engine's Animator, which the ASSERT in the loop below catches.
        return dynamic_cast<engine::Animator*>(gm_->playerCharacters[size_t(i)]->look.bodyAnimator.get());
    };
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(animator(i)) << i;
        EXPECT_EQ(animator(i)->GetInteger("zedezuMan"),
                  gm_->playerCharacters[size_t(i)]->place.placeInStack + 1)
            << i;
    }

    // Each frame now counts as 0.1 s, so 25 frames make 2.5 s and pass the countdown without real
    // waiting.
    engine::Time::UseVirtualClock(0.1f);
    RunFrames(25);  // the 2 s countdown opens the first planning phase
    EXPECT_EQ(gm_->state, State::ChoosingForTactic);
    EXPECT_EQ(gm_->currentlyFocusedOnSoldier.get(), &s3);
    GridCell* b = door(1).DoorGridCell();
    // The order in hand is dropped and the entries are applied directly, so the doors can be
    // checked without playing a turn.
    gm_->currentTactic.reset();
    gm_->applyDoorEntries();
    // Door B was set to Shotgun, which uses no charge, so the count is 1 and not 2.
    EXPECT_EQ(gm_->numZedezuingChargesUsed, 1) << "door A's charge goes off";
    EXPECT_FALSE(b->isDoorClosed()) << "door B is shot open";
    gm_->endIntroCutscene();
    // Places start at pose 1, so 0 is left to mean no stack pose, and all four must be back at it
    // once the intro ends.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(animator(i)->GetInteger("zedezuMan"), 0) << i;
        EXPECT_EQ(animator(i)->GetLayerWeight(3), 1) << i;
    }
}

}  // namespace
