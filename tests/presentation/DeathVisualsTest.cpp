/*
 * Kills, downs and revives characters through DeathVisuals and watches their figures on the engine
 * clock. The fixture opens a battle and builds a figure for soldier 0; a test that uses another
 * character builds that figure itself before the death. defeatVisual starts the fall, at once or
 * after the kill camera's delay, and the frames run afterwards carry it from upright to lying. The
 * last test plays a whole battle and checks that deaths reported by PlaybackShow reach the
 * figures.
 */
#include <cmath>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "FigureFixture.h"
#include "ai/EnemyCharacter.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"
#include "grid/GridManager.h"
#include "mission/HeadlessBattleFixture.h"
#include "mission/PlaybackShow.h"
#include "presentation/figures/DeathVisuals.h"
#include "presentation/figures/FigurePresenter.h"
#include "presentation/markers/HealthBlocks.h"

namespace {

class DeathVisualsTest : public FigureTest {
protected:
    void SetUp() override {
        FigureTest::SetUp();
        open();
        FigureBuilder::Build(soldier(0));
    }
    // Any local rotation counts as fallen, so this turns true as soon as the fall has begun, not
    // when it ends. The character must already have a figure, as the result of Find is used
    // unchecked.
    static bool fallen(const Character& c) {
        return FigureBuilder::Find(c)->transform().localEulerAngles() != engine::Vector3{0, 0, 0};
    }
    // A bullet death using fall 2, which tips forward. The delayed flag decides whether the fall
    // waits for the kill camera.
    static DeathAction death(Character& c, bool delayed) {
        DeathAction d(Character::damageType::bullet, nullptr, c, {0, 0, 0}, 2);
        d.delayed = delayed;
        return d;
    }
};

TEST_F(DeathVisualsTest, TheDownRingIsMadeOnce) {
    PlayerCharacter& pc = soldier(0);
    DeathVisuals::dbnoVisual(pc);
    ASSERT_TRUE(pc.look.fakeEkg);
    // The address is kept so that a ring destroyed and made again is told apart from the one that
    // stayed; the child count below also rules out a second ring beside it.
    engine::Component* ring = pc.look.fakeEkg.get();
    DeathVisuals::dbnoVisual(pc);
    EXPECT_EQ(pc.look.fakeEkg.get(), ring);
    EXPECT_EQ(CountChildren(*pc.gameObject(), "DeathRing"), 1);
    EXPECT_EQ(ring->gameObject()->transform().localScale(), (engine::Vector3{6, 6, 6}));
}

TEST_F(DeathVisualsTest, AKillCameraDelaysTheFallAMoment) {
    PlayerCharacter& pc = soldier(0);
    DeathVisuals::defeatVisual(pc, death(pc, false));
    // No frame has run since the call: without the delay the death counts as shown immediately.
    EXPECT_TRUE(pc.gameObject()->GetComponent<DeathVisuals>()->shown());
    EXPECT_GE(pc.life.timeDiedVisual, 0.f);

    PlayerCharacter& other = soldier(1);
    // The set-up built a figure for soldier 0, not for this one.
    FigureBuilder::Build(other);
    DeathVisuals::defeatVisual(other, death(other, true));
    auto* waiting = other.gameObject()->GetComponent<DeathVisuals>();
    EXPECT_FALSE(waiting->shown());
    // The waits below follow game time instead of counting frames, so they hold whatever the
    // length of a frame. The first stops halfway through the delay, the second just past it.
    const float start = engine::Time::time();
    while (engine::Time::time() < start + DeathVisuals::kKillcamDelay * 0.5f) RunFrames(1);
    EXPECT_FALSE(waiting->shown());
    EXPECT_FALSE(fallen(other));
    while (engine::Time::time() < start + DeathVisuals::kKillcamDelay + 0.05f) RunFrames(1);
    EXPECT_TRUE(waiting->shown());
    EXPECT_TRUE(fallen(other));
}

TEST_F(DeathVisualsTest, TheFallPlaysOverTimeFromUprightToLying) {
    // The clip on its own: upright at the start, lying at the end, never rising on the way.
    for (int anim : {2, 3}) {
        const DeathVisuals::FallPose first = DeathVisuals::Fall(0, anim);
        // A fall starts with no tilt and no shift, so the figure does not jump on the first frame.
        EXPECT_EQ(first.pitch, 0.f);
        EXPECT_EQ(first.at, (engine::Vector3{0, 0, 0}));
        float lastTilt = 0;
        // Runs a little beyond the end of the clip, so it also shows that the pose is held there
        // and does not swing back.
        for (float t = 0.05f; t <= DeathVisuals::kFallSeconds + 0.2f; t += 0.05f) {
            // A backward fall has no positive pitch, so the size of the tilt is compared; both
            // directions have to reach 90.
            const float tilt = std::fabs(DeathVisuals::Fall(t, anim).pitch);
            EXPECT_GE(tilt, lastTilt) << "anim " << anim << " at " << t;
            lastTilt = tilt;
        }
        EXPECT_FLOAT_EQ(lastTilt, 90.f) << "anim " << anim;
    }
    // Each falls the way its name says: fallForward and fallForward2 forward, fallBackward and fallOnButt
    // back.
    for (auto [anim, forward] : {std::pair{1, true}, {2, true}, {3, false}, {4, false}})
        EXPECT_EQ(DeathVisuals::Fall(1, anim).pitch > 0.f, forward) << "anim " << anim;

    // On the figure, driven by the frame clock: part way down after a few frames, lying once the clip ends,
    // and on his feet again when revived.
    PlayerCharacter& pc = soldier(0);
    engine::Object& figure = *FigureBuilder::Find(pc);
    // Measured from the character's own position, so the ground height at his spot drops out.
    auto headHeight = [&] {
        return pc.look.headCenter->transform().position().y - pc.transform().position().y;
    };
    const float standing = headHeight();
    DeathVisuals::defeatVisual(pc, death(pc, false));
    const float start = engine::Time::time();
    while (engine::Time::time() < start + DeathVisuals::kFallSeconds * 0.5f) RunFrames(1);
    const float midway = headHeight();
    EXPECT_LT(midway, standing - 0.05f);
    EXPECT_GT(midway, 0.5f) << "the body must not drop in one frame";
    while (engine::Time::time() < start + DeathVisuals::kFallSeconds + 0.1f) RunFrames(1);
    EXPECT_LT(headHeight(), 0.4f);
    // Lying flat: the body's length runs along the floor.
    EXPECT_NEAR(figure.transform().up().y, 0.f, 1e-3f);

    DeathVisuals::unDefeatVisual(pc);
    // Frames run after the revival to show that he stays upright and that no step of the fall tips
    // him over again.
    RunFrames(2);
    EXPECT_NEAR(headHeight(), standing, 1e-3f);
    EXPECT_FALSE(fallen(pc));
}

TEST_F(DeathVisualsTest, DyingForGoodTakesTheDownRingAway) {
    PlayerCharacter& pc = soldier(0);
    DeathVisuals::dbnoVisual(pc);
    // A handle of its own is needed because the soldier's field is cleared within the call, while
    // the ring object is checked a frame later.
    engine::Ref<engine::Object> ring = pc.look.fakeEkg->gameObject();
    // Set before defeatVisual, so the call already meets a soldier who is dead for good and not
    // merely down.
    pc.life.myCondition = Character::condition::permadead;
    DeathVisuals::defeatVisual(pc, death(pc, false));
    EXPECT_FALSE(pc.look.fakeEkg);
    RunFrames(1);
    EXPECT_FALSE(ring);
}

TEST_F(DeathVisualsTest, ABodyFallingIntoAWallStaysOutOfIt) {
    // A floor cell with a wall right in front of it (+z).
    GridManager& grid = *GridManager::gridManager;
    GridCell* floor = nullptr;
    GridCell* wall = nullptr;
    // Stops one row short so that z + 1 stays inside the grid. Both loops also test floor, so the
    // search ends at the first match, and floor and wall always come from the same pair of cells.
    for (int z = 0; z + 1 < grid.grid().cellsLong && !floor; ++z)
        for (int x = 0; x < grid.grid().cellsWide && !floor; ++x) {
            GridCell* here = grid.getCell(x, z);
            GridCell* ahead = grid.getCell(x, z + 1);
            if (here && ahead && here->passable() && !ahead->isPassable()) {
                floor = here;
                wall = ahead;
            }
        }
    ASSERT_TRUE(floor);
    PlayerCharacter& pc = soldier(0);
    pc.transform().setPosition(floor->position());
    // With no rotation the soldier faces +z, straight at the wall cell.
    pc.transform().setEulerAngles({0, 0, 0});
    // The near side of the wall lies half a unit before the cell's centre: a centre at z 5 puts
    // the face at 4.5.
    const float wallFace = wall->position().z - 0.5f;
    // A forward fall (fallForward2) topples toward the wall.
    DeathVisuals::defeatVisual(pc, DeathAction(Character::damageType::bullet, nullptr, pc, {0, 0, 0}, 2));
    const float start = engine::Time::time();
    float deepest = -1e9f;
    while (engine::Time::time() < start + DeathVisuals::kFallSeconds + 0.1f) {
        RunFrames(1);
        // Keeps the furthest point over the whole fall, so a head that dips into the wall and
        // comes back out is noticed too. The check below allows 0.15 beyond the face.
        deepest = std::max(deepest, pc.look.headCenter->transform().position().z);
    }
    EXPECT_LT(deepest, wallFace + 0.15f);
    EXPECT_LT(pc.look.headCenter->transform().position().y - pc.transform().position().y, 0.4f)
        << "still lying";
    // The recorded hit point must lie on the wall's face, which ties the shortened fall to this
    // wall.
    EXPECT_NEAR(pc.life.deathRayHitPointThing.z, wallFace, 0.1f);
}

TEST_F(DeathVisualsTest, AnEnemysDeathEmptiesHisRingAndHidesHisSightLine) {
    EnemyCharacter& enemy = *battle().enemyCharacters[0];
    FigureBuilder::Build(enemy);
    auto* line =
        engine::Object::Create("Sight line", enemy.gameObject())->AddComponent<engine::MeshRenderer>();
    enemy.mySightLine = line;
    // Cleared first, so finding it set afterwards shows that defeatVisual did it.
    enemy.body.layer3On = false;
    DeathVisuals::defeatVisual(enemy, death(enemy, false));
    EXPECT_FALSE(line->enabled());
    EXPECT_TRUE(enemy.body.layer3On);
    // The look holds the ring through a more general type. The cast gives null for anything else,
    // and the assertion stops the test before the values are read.
    auto* ring = dynamic_cast<HealthBlocks*>(enemy.look.myHealthBlocks.get());
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->currentHealth, 0.f);
    EXPECT_EQ(ring->currentArmor, 0.f);
}

// The running battle draws every soldier placed in the level and drops the dead as playback shows them.
class DeathVisualsBattleTest : public HeadlessBattleTest {};

// Runs a complete battle without preparing any death by hand. The closing counts must be above 0,
// since the checks inside the loops would pass unnoticed if no character ever reached them.
TEST_F(DeathVisualsBattleTest, TheBattleDrawsItsCharactersAndTheirDeaths) {
    BattleScene::Options options;
    options.level = "TutorialLand2";
    // Fixed seeds make the random choices repeat from run to run.
    engine::Random::SeedBoth(5);
    std::string error;
    BattleScript* script = openBattle(options, error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(engine::Object::Find(FigurePresenter::kObjectName));
    // Enemies in rooms nobody has seen get their bodies out of sight.
    RunFrames(2);
    int hidden = 0;
    for (auto& enemy : GameManager::m->enemyCharacters) {
        // Passes over empty slots, enemies in view and those without a figure; for the rest, no
        // renderer below the figure may be on.
        if (!enemy || !enemy->look.isHidden || !FigureBuilder::Find(*enemy)) continue;
        ++hidden;
        for (engine::Renderer* r : FigureBuilder::Find(*enemy)->GetComponentsInChildren<engine::Renderer>())
            EXPECT_FALSE(r->enabled()) << enemy->gameObject()->name();
    }
    EXPECT_GT(hidden, 0);
    // Each death shown in playback, with the frame it was first seen.
    std::map<const Character*, int> seenDead;
    int fallen = 0, dressed = 0;
    for (int frame = 0; frame < 20000 && !script->finished; ++frame) {
        RunFrames(1);
        for (const PlaybackShow::Look& look : PlaybackShow::looks) {
            if (!look.who || !look.dead || !look.death || !FigureBuilder::Find(*look.who)) continue;
            // emplace leaves an existing entry alone, so the frame of the first sighting is kept.
            // A death first seen at frame 300 is checked at frame 450 and at no other, which
            // counts a character at most once.
            auto [at, first] = seenDead.emplace(look.who.get(), frame);
            // A kill camera's slow motion stretches the wait of 0.1 s of scaled time.
            if (frame != at->second + 150) continue;
            auto* visuals = look.who->gameObject()->GetComponent<DeathVisuals>();
            EXPECT_TRUE(visuals && visuals->shown()) << look.who->gameObject()->name();
            ++fallen;
        }
    }
    for (auto& pc : GameManager::m->playerCharacters)
        if (pc && FigurePresenter::IsPlaced(*pc)) {
            EXPECT_TRUE(FigureBuilder::Find(*pc));
            // The comparison adds 1 for a soldier who has a wardrobe and 0 for one who has none.
            dressed += pc->gameObject()->GetComponent<FigureWardrobe>() != nullptr;
        }
    EXPECT_GT(dressed, 0);
    EXPECT_GT(fallen, 0);
}

}  // namespace
