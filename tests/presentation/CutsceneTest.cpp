/*
 * Plays a battle up to its door-entry cutscene and checks what is shown, when the door gives way
 * and how control passes to turn playback. The fixture opens the battle without running it, so a
 * test first sets the entry type or hangs a door, then calls runToCutscene and hands the returned
 * start time to runToHandOver. Durations are scaled game time, not frame counts. The tape and
 * shader registry tests at the end need no battle and run on the bare engine fixture.
 */
#include <gtest/gtest.h>

#include "BattleCameraFixture.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRoot.h"
#include "mission/LevelManager.h"
#include "mission/PlaybackShow.h"
#include "mission/PlayerSpawnPoint.h"
#include "planning/WorldDoor.h"
#include "presentation/cutscenes/CutsceneShaders.h"
#include "presentation/cutscenes/DuctTape.h"
#include "presentation/cutscenes/ZedezuCutscene.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "support/EngineFixture.h"

namespace {

using Entry = DoorEntryManager::EntryType;

// Killhouse's first turn played by the smoke orders up to its door-entry cutscene.
class CutsceneTest : public BattleCameraTest {
protected:
    void SetUp() override {
        BattleCameraTest::SetUp();
        open();
    }
    // The entry door the squad stacked at, and the others.
    static GameManager::InsertionPoint& squadDoor() {
        // Follows the first soldier's insertion point, so the battle must be open. The result is a
        // reference into the level's own data: writing entryType or noDoor through it changes the
        // running battle.
        return *battle().playerCharacters[0]->place.insertionPoint;
    }
    static int squadDoorIndex() {
        auto& points = battle().levelManager->insertionPoints;
        // Pointer subtraction gives the index, which holds because the squad's door is an element
        // of this very vector. The third element gives 2.
        return int(&squadDoor() - points.data());
    }
    static ZedezuCutscene& cutscene() { return *ZedezuCutscene::AtDoor(squadDoorIndex()); }
    // Runs to the cutscene's first frame; the scaled game time it started at.
    static float runToCutscene() {
        // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in
        // a function that returns a float. If the wait runs out, the failure is recorded and the
        // test goes on.
        EXPECT_TRUE(runUntil([] { return battle().state == State::ZedezuingCutscene; }, 20000));
        return engine::Time::time();
    }
    // Runs to the hand-over; the seconds of game time the cutscene took.
    static float runToHandOver(float start) {
        // Any state other than the cutscene ends the wait, so a test that cares which state
        // follows checks it itself. With a start of 40.0 and a hand-over at 42.6 the result is
        // 2.6.
        EXPECT_TRUE(runUntil([] { return battle().state != State::ZedezuingCutscene; }, 2000));
        return engine::Time::time() - start;
    }
    // Killhouse's entry doors are openings without a door model: one is hung in the doorway.
    static WorldDoor& hangDoor(GameManager::InsertionPoint& ip) {
        // The door stands at the position of the entry's door cell. Its renderer and highlighter
        // are filled in because the tests read them to tell whether the door is drawn and whether
        // it shows shut. Callers hang it before they run to the cutscene.
        engine::Object* leaf = engine::Object::Create("Door " + ip.name);
        leaf->transform().setPosition(ip.DoorGridCell()->position());
        auto* door = leaf->AddComponent<WorldDoor>();
        door->doorRenderer = leaf->AddComponent<engine::MeshRenderer>();
        door->doorHighlighter = engine::Object::Create("highlight", leaf);
        return *door;
    }
    // Each soldier's place in the stack indexes the spawn points of his own entry, and his target
    // is the cell's position plus the spot's offset. Height is not compared. The ASSERT leaves
    // this helper alone on failure; the calling test carries on.
    static void expectEverySoldierOnHisSpot() {
        for (const auto& pc : battle().playerCharacters) {
            GameManager::InsertionPoint* ip = pc->place.insertionPoint;
            ASSERT_TRUE(ip);
            const PlayerSpawnPoint* spot = ip->spawnPoints[size_t(pc->place.placeInStack)].get();
            const engine::Vector3 at = pc->gameObject()->transform().position();
            const engine::Vector3 cell = spot->MyGridCell()->position();
            EXPECT_NEAR(at.x, cell.x + spot->initPositionOffset.x, 1e-3f) << pc->gameObject()->name();
            EXPECT_NEAR(at.z, cell.z + spot->initPositionOffset.z, 1e-3f) << pc->gameObject()->name();
        }
    }
};

TEST_F(CutsceneTest, ARegularEntryKicksTheDoorOpenAt2Point1AndHandsOverAt2Point6) {
    // The times below belong to the regular entry, so the test stops here if the level starts with
    // another one.
    ASSERT_EQ(squadDoor().entryType, Entry::Regular);
    WorldDoor* door = &hangDoor(squadDoor());
    // Gives the overlay a canvas below it, so there is something whose hiding and return can be
    // watched.
    auto* hudCanvas = engine::Object::Create("HUD canvas", Hud_TacOverlay::tacOverlay->gameObject())
                          ->AddComponent<engine::UiRoot>();
    const float start = runToCutscene();
    EXPECT_FALSE(hudCanvas->enabled()) << "the HUD is hidden while the cutscene plays";
    ZedezuCutscene& cut = cutscene();
    EXPECT_TRUE(cut.initialized);
    EXPECT_EQ(cut.breacher->place.placeInStack, 0);
    EXPECT_EQ(PlaybackShow::lookOf(*cut.breacher).overrideMode, 10);
    // The cutscene's cameras are read one frame in, not on the frame in which the state changed.
    RunFrames(1);
    EXPECT_TRUE(cut.regularZedezuCam->isActiveAndEnabled());
    EXPECT_TRUE(cut.zedezuCamBg->isActiveAndEnabled());
    EXPECT_FALSE(camera().ownCamera()->enabled()) << "the tactical camera is off meanwhile";
    ASSERT_EQ(squadDoor().GetWorldDoor(), door);
    // The doorway is open in the grid; the hung door shows shut until the kick.
    door->SetStateVisual(GridCell::doorState::Closed, false);
    // The highlighter must be on here, or the wait for it to go off would end at once and time
    // nothing.
    ASSERT_TRUE(door->doorHighlighter->activeSelf());
    ASSERT_TRUE(runUntil([&] { return !door->doorHighlighter->activeSelf(); }, 400)) << "shown open";
    EXPECT_NEAR(engine::Time::time() - start, 2.1f, 0.05f);
    EXPECT_TRUE(door->stateQueued) << "the next turn starts with the door open";
    // Counted from the same start as the kick, so about half a second passes between the door
    // opening at 2.1 and the hand-over.
    EXPECT_NEAR(runToHandOver(start), 2.6f, 0.05f);
    EXPECT_EQ(battle().state, State::TurnPlayback);
    EXPECT_TRUE(camera().ownCamera()->enabled());
    EXPECT_TRUE(hudCanvas->enabled());
    EXPECT_FALSE(cut.regularZedezuCam->enabled());
    EXPECT_FALSE(cut.zedezuCamBg->enabled());
    EXPECT_EQ(PlaybackShow::lookOf(*cut.breacher).overrideMode, 0);
    EXPECT_FALSE(cut.canSkip);
    expectEverySoldierOnHisSpot();
}

TEST_F(CutsceneTest, EachEntryRunsItsOwnLength) {
    // Every entry of the table at the squad's door, one battle each.
    struct Case {
        Entry entry;
        float seconds;
        int overrideMode;
    };
    const Case cases[] = {{Entry::Charge, 6.9f, 7}, {Entry::Pick, 5.55f, 8}, {Entry::Shotgun, 4.45f, 9}};
    for (const Case& c : cases) {
        // gtest sets the fixture up once per test, so each row closes the battle and opens a fresh
        // one by hand. The entry type has to be set after that, and nothing fetched in an earlier
        // pass may be used again: its battle is gone.
        TearDown();
        SetUp();
        squadDoor().entryType = c.entry;
        const float start = runToCutscene();
        EXPECT_EQ(PlaybackShow::lookOf(*cutscene().breacher).overrideMode, c.overrideMode);
        PlayerCharacter& breacher = *cutscene().breacher;
        // Checked before the gun's parent is compared. The gun hangs from the holster while the
        // cutscene runs and must be back under the hand once it ends.
        ASSERT_TRUE(breacher.gear.myGun && breacher.look.gunHolster);
        EXPECT_EQ(breacher.gear.myGun->gameObject()->parent(), breacher.look.gunHolster.get())
            << "slung for the entry";
        // The charge entry's frames step by game time, so it ends within a frame or two of its sum.
        EXPECT_NEAR(runToHandOver(start), c.seconds, 0.1f) << int(c.entry);
        EXPECT_EQ(breacher.gear.myGun->gameObject()->parent(), breacher.look.gunHandle.get())
            << "back in the hand";
        expectEverySoldierOnHisSpot();
    }
}

TEST_F(CutsceneTest, AChargeHidesTheDoorAtItsBlastAndCannotBeSkippedAfterIt) {
    squadDoor().entryType = Entry::Charge;
    WorldDoor* door = &hangDoor(squadDoor());
    const float start = runToCutscene();
    EXPECT_TRUE(door->doorRenderer->enabled());
    // Waiting until a ribbon exists gives the later null check its meaning, since a tape that
    // never drew one would pass it too.
    ASSERT_TRUE(runUntil([] { return cutscene().tape->ribbon() != nullptr; }, 200));
    ASSERT_TRUE(runUntil([&] { return !door->doorRenderer->enabled(); }, 600));
    EXPECT_NEAR(engine::Time::time() - start, 6.4f, 0.1f);
    EXPECT_EQ(cutscene().tape->ribbon(), nullptr) << "the blast destroys the tape";
    EXPECT_FALSE(cutscene().canSkip);
    // With canSkip false the call must change nothing: the state stays, and the full length
    // measured below shows the routine was not cut short either.
    cutscene().Skip();
    EXPECT_EQ(battle().state, State::ZedezuingCutscene) << "too late to skip";
    EXPECT_NEAR(runToHandOver(start), 6.9f, 0.1f);
}

TEST_F(CutsceneTest, SkippingHandsOverAtOnceAndPutsTheBreacherBack) {
    squadDoor().entryType = Entry::Pick;
    runToCutscene();
    // Lets the entry get under way, so the skip interrupts a running routine.
    RunFrames(30);
    ZedezuCutscene& cut = cutscene();
    // Copied before the skip, so the comparison does not depend on what the cutscene keeps
    // afterwards.
    const engine::Vector3 was = cut.soldierInitialPosition;
    cut.Skip();
    // No frame runs between the skip and this check: the hand-over has to happen inside the call.
    EXPECT_EQ(battle().state, State::TurnPlayback);
    EXPECT_FALSE(cut.initialized);
    EXPECT_FALSE(cut.pickLockCam->enabled() && cut.zedezuCamBg->enabled());
    EXPECT_TRUE(camera().ownCamera()->enabled());
    EXPECT_LT(engine::Vector3::Distance(cut.breacher->gameObject()->transform().position(), was), 1e-3f);
    RunFrames(400);
    EXPECT_NE(battle().state, State::ZedezuingCutscene) << "the stopped routine does not come back";
}

TEST_F(CutsceneTest, AChargeChosenAtAnotherDoorGoesOffWhenTheCutsceneEnds) {
    auto& points = battle().levelManager->insertionPoints;
    ASSERT_GE(points.size(), 2u);
    // Picks a door other than the squad's: index 1 when the squad stands at 0, otherwise 0. The
    // assertion above makes sure a second door exists.
    GameManager::InsertionPoint& other = points[squadDoorIndex() == 0 ? 1 : 0];
    other.entryType = Entry::Charge;
    WorldDoor* otherDoor = &hangDoor(other);
    const float start = runToCutscene();
    // Still drawn when the squad's cutscene begins, so its disappearance can be put down to what
    // happens between there and the hand-over.
    EXPECT_TRUE(otherDoor->doorRenderer->enabled());
    runToHandOver(start);
    EXPECT_FALSE(otherDoor->doorRenderer->enabled());
}

// Covers two separate reasons for having no cutscene, each in its own battle, because the first
// battle is already past its door entry when the second flag is tried. An uninitialized cutscene
// shows that none was left running.
TEST_F(CutsceneTest, AWayInWithoutADoorOrASkippedCutsceneGoesStraightToPlayback) {
    squadDoor().noDoor = true;
    squadDoor().entryType = Entry::Shotgun;  // the case the level data leaves open: it ends at once too
    ASSERT_TRUE(runUntil([] { return battle().state == State::TurnPlayback; }, 20000));
    EXPECT_FALSE(cutscene().initialized);
    TearDown();
    SetUp();
    squadDoor().skipNormalCutscene = true;
    ASSERT_TRUE(runUntil([] { return battle().state == State::TurnPlayback; }, 20000));
    EXPECT_FALSE(cutscene().initialized);
    EXPECT_TRUE(camera().ownCamera()->enabled());
}

TEST_F(CutsceneTest, TheShotgunPropSitsInTheBreachersHandAtTheShotgunersGripAndGoesAtTheEnd) {
    squadDoor().entryType = Entry::Shotgun;
    PlayerCharacter* breacher = nullptr;
    // The breacher is the soldier at the squad's door with place 0 in the stack. He is looked up
    // here because his hand and gun type must be set before the cutscene starts.
    for (const auto& pc : battle().playerCharacters)
        if (pc->place.insertionPoint == &squadDoor() && pc->place.placeInStack == 0) breacher = pc.get();
    ASSERT_TRUE(breacher && breacher->gear.myGun);
    // The stand-in figure has no hand bone: one is given for the prop to sit in.
    if (!breacher->look.gunHandle)
        breacher->look.gunHandle = engine::Object::Create("gun hand", breacher->gameObject());
    breacher->gear.myGun->myType = Gun::shotgun;
    const float start = runToCutscene();
    engine::Object* prop = cutscene().breachingShotgun.get();
    ASSERT_TRUE(prop);
    EXPECT_EQ(prop->parent(), breacher->look.gunHandle.get());
    EXPECT_LT(engine::Vector3::Distance(prop->transform().localPosition(), {0.00441f, 0.054795f, -0.01932f}),
              1e-5f);
    // 348 degrees is the same turn as -12, given in the range 0 to 360.
    EXPECT_NEAR(prop->transform().localEulerAngles().x, 348, 0.01f);
    runToHandOver(start);
    // The prop is checked a frame after the hand-over, which gives its destruction time to take
    // effect.
    RunFrames(1);
    EXPECT_FALSE(cutscene().breachingShotgun);
    EXPECT_EQ(breacher->look.gunHandle->FindChild("ZedezuingShotgun"), nullptr);
}

class DuctTapeTest : public EngineTest {};

// Three frames leave four samples of the tape's edge. Each sample gives two vertices, so 4 x 2 =
// 8, and each pair of neighbours gives one quad of two triangles, so 3 x 2 x 3 = 18 indices.
TEST_F(DuctTapeTest, TheRibbonGrowsOneQuadAFrameFromItsEdgesForItsTime) {
    engine::Object* tapeObject = engine::Object::Create("tape");
    auto* tape = tapeObject->AddComponent<DuctTape>();
    tape->topPoint = engine::Object::Create("top", tapeObject);
    tape->bottomPoint = engine::Object::Create("bottom", tapeObject);
    // The distance between the two points is the ribbon's width; with both at one spot its quads
    // would have no area.
    tape->bottomPoint->transform().setLocalPosition({0.1f, 0, 0});
    tape->Initialize();
    for (int i = 0; i < 3; ++i) {
        // The tape moves before each frame, so neighbouring samples lie apart and the ribbon gains
        // length.
        tapeObject->transform().Translate({0, -0.05f, 0});
        RunFrames(1);
    }
    const engine::Mesh& mesh = *tape->meshFilter->mesh();
    EXPECT_EQ(tape->topPoints.size(), 4u);
    EXPECT_EQ(mesh.vertexCount(), 8);
    EXPECT_EQ(mesh.triangles().size(), 18u);
    EXPECT_EQ(mesh.uv()[2], engine::Vector2(0, 1)) << "odd samples take v 1";
    EXPECT_EQ(tape->ribbon()->layer(), 10);
    RunFrames(40);
    EXPECT_FALSE(tape->initialized) << "it stops growing after half a second";
    const size_t kept = tape->topPoints.size();
    RunFrames(5);
    EXPECT_EQ(tape->topPoints.size(), kept);
    EXPECT_TRUE(tape->ribbon()) << "the last ribbon stays until the blast";
}

// Writes its id when switched on and the negated id when switched off, so one list shows both
// order and direction. Ids must not be 0, which has no distinct negative. The list is borrowed and
// has to outlive the recorder.
struct Recorder : IToggleShader {
    std::vector<int>* log;
    int id;
    Recorder(std::vector<int>* l, int i) : log(l), id(i) {}
    void ToggleEnabled(bool enable) override { log->push_back(enable ? id : -id); }
};

// The registry is one shared instance and is given the addresses of locals, so the two still
// registered are taken out before the test ends. With 2 removed, switching off and then on gives
// -1, -3, 1, 3.
TEST_F(DuctTapeTest, TheShaderRegistryTogglesInRegistrationOrderAndForgetsTheRemoved) {
    std::vector<int> log;
    Recorder a(&log, 1), b(&log, 2), c(&log, 3);
    CutsceneShaders& registry = CutsceneShaders::Instance();
    registry.Toggle(false);  // nobody registered: nothing
    registry.AddToggleObject(&a);
    registry.AddToggleObject(&b);
    registry.AddToggleObject(&c);
    registry.RemoveToggleObject(&b);
    registry.Toggle(false);
    registry.Toggle(true);
    EXPECT_EQ(log, (std::vector<int>{-1, -3, 1, 3}));
    registry.RemoveToggleObject(&a);
    registry.RemoveToggleObject(&c);
}

}  // namespace
