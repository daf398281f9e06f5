/*
 * Covers the markers that tell enemies where to hold, from placing them in the editor to using
 * them in a room, and the weight records that a spawn point passes on. marker() sets a spot
 * deliberately off the cell centre, so that snapping, drawing and room lookup have something to
 * correct. The last test reads a spawn point from JSON and follows its records into the enemy it
 * sets up.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ActionFixture.h"
#include "ai/Archetype.h"
#include "ai/EnemySpawnPoint.h"
#include "ai/TacticalPosition.h"
#include "engine/core/FieldReader.h"
#include "engine/core/FieldTable.h"
#include "mission/Room.h"

namespace {

class TacticalPositionTest : public ActionTest {
protected:
    // Offsets the marker by 0.3 and -0.2 from the centre of cell (x, z), which rounding still maps
    // to that cell, and lifts it to 0.7, away from the floor height of -0.5.
    TacticalPosition& marker(int x, int z, float yaw = 0) {
        auto* tp = make<TacticalPosition>("Holding spot");
        engine::Transform& t = tp->gameObject()->transform();
        t.setPosition({float(x) + 0.3f, 0.7f, float(z) - 0.2f});
        t.setLocalEulerAngles({0, yaw, 0});
        return *tp;
    }
};

TEST_F(TacticalPositionTest, TheToolsSnapTheMarkerAndTakeItsFacingIntoOneTurn) {
    // Whole turns are added or removed until the angle lies from 0 up to, but not including, 360:
    // -90 + 360 = 270 and 725 - 720 = 5.
    EXPECT_FLOAT_EQ(TacticalPosition::facingFromRotation(-90), 270);
    EXPECT_FLOAT_EQ(TacticalPosition::facingFromRotation(360), 0);
    EXPECT_FLOAT_EQ(TacticalPosition::facingFromRotation(725), 5);
    setGrid({"...", "...", "..."});
    TacticalPosition& tp = marker(1, 1, -90);
    tp.snapToGrid();
    EXPECT_NEAR(tp.directionToFace, 270, 1e-3);
    const engine::Vector3 p = tp.gameObject()->transform().position();
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FLOAT_EQ(p.y, -0.5f);
    EXPECT_FLOAT_EQ(p.z, 1);
    EXPECT_EQ(tp.cell(), &at(1, 1));
}

TEST_F(TacticalPositionTest, TheEditorDrawsTheFacingRayAndTheLayoutOutline) {
    setGrid({"...", "...", "..."});
    TacticalPosition& tp = marker(1, 2, 90);
    const std::vector<GridDebugLine> lines = tp.DrawGizmos();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_FLOAT_EQ(lines[0].from.y, 1);
    // The ray ends one unit east of the cell centre (1, 2), not of the raw marker position (1.3,
    // 1.8).
    EXPECT_NEAR(lines[0].to.x, 2, 1e-4);
    EXPECT_NEAR(lines[0].to.z, 2, 1e-4);
    auto* layout = make<Archetype>("Layout");
    layout->width = 4;
    layout->height = 3;
    layout->doorVecs = {{1, 0}, {3, 2}};
    const size_t gridLines = GridManager::current()->DrawGizmos().size();
    const std::vector<GridDebugLine> drawn = layout->DrawGizmos();
    // Past the grid's own lines come 4 for the outline and 12 for each of the two doors.
    ASSERT_EQ(drawn.size(), gridLines + 4 + 2 * 12);
    // Cells are centred on whole coordinates, so the far corner lies at 4 - 0.5 = 3.5 and 3 - 0.5
    // = 2.5.
    EXPECT_FLOAT_EQ(drawn[gridLines + 1].to.x, 3.5f);
    EXPECT_FLOAT_EQ(drawn[gridLines + 1].to.z, 2.5f);
}

TEST_F(TacticalPositionTest, OnlyHalfCoverNeighboursOnTheGridAreCounted) {
    // Half cover north and north-east; three-quarter, full and penetrable cover do not count.
    setGrid({".hh", "t.#", "p.."});
    // Row strings run from north to south, so the first one is z 2 and the cell asked about is the
    // middle one.
    EXPECT_EQ(TacticalPosition::countAdjacentHalfCover(at(1, 1)), 2);
    // A corner cell: the neighbours off the grid are not counted.
    EXPECT_EQ(TacticalPosition::countAdjacentHalfCover(at(2, 2)), 1);
    TacticalPosition& tp = marker(1, 1);
    tp.snapToGrid();
    EXPECT_EQ(tp.numAdjacentCover, 2);
}

TEST_F(TacticalPositionTest, ARoomCollectsTheMarkersInsideItInSceneOrder) {
    setGrid({".....", "....."});
    // Both corners of the rectangle belong to the room: x 0 to 1 here and x 3 to 4 for the other,
    // leaving column 2 to neither.
    Room& left = grid_->addRoom({{0, 0, 1, 1}});
    Room& right = grid_->addRoom({{3, 0, 4, 1}});
    TacticalPosition& a = marker(1, 0);
    TacticalPosition& outside = marker(2, 1);
    TacticalPosition& b = marker(0, 1);
    left.FindTacticalPositions();
    right.FindTacticalPositions();
    ASSERT_EQ(left.tacticalPositions.size(), 2u);
    EXPECT_EQ(left.tacticalPositions[0].get(), &a);
    EXPECT_EQ(left.tacticalPositions[1].get(), &b);
    EXPECT_TRUE(right.tacticalPositions.empty());
    (void)outside;
    // The entry stays in the list after its marker is destroyed, so code walking the list has to
    // test each pointer for null.
    engine::Object::DestroyImmediate(a.gameObject());
    EXPECT_EQ(left.tacticalPositions[0].get(), nullptr) << "a removed marker reads as none";
}

TEST_F(TacticalPositionTest, ASpawnPointReadsItsWeightsAndSharesThemWithItsEnemy) {
    setGrid({"1.."});
    // Gives only a few of the weights, and a string where the deathCellWeights record belongs, to
    // show that reading goes on past the bad entry.
    const nlohmann::json data = {
        {"myPersonality",
         {{"cellFuzzinessWeight", 3},
          {"distanceWeights", {{"distanceFromPlayersWeight", 5}}},
          {"deathCellWeights", "broken"}}},
        {"tacPosPrefs", {{"sneakySpotWeight", 7}}},
    };
    auto* sp = make<EnemySpawnPoint>("Spawn");
    engine::ReadFields(*sp, engine::FieldReader(data, "spawn point"));
    EXPECT_FLOAT_EQ(sp->myPersonality->cellFuzzinessWeight, 3);
    EXPECT_FLOAT_EQ(sp->myPersonality->distanceWeights.distanceFromPlayersWeight, 5);
    EXPECT_FLOAT_EQ(sp->myPersonality->distanceWeights.distanceFromOtherEnemiesWeight, 1) << "kept default";
    EXPECT_EQ(sp->myPersonality->deathCellWeights.turnsRememberDeath, 2) << "a bad record keeps its defaults";
    EXPECT_FLOAT_EQ(sp->tacPosPrefs->sneakySpotWeight, 7);
    // The data has no entry for these preferences, yet the record exists with its default values.
    EXPECT_FLOAT_EQ(sp->outOfCoverPrefs->distanceFromCurrentSpotWeight, -2);
    EnemyCharacter& e = foe('1');
    sp->setupGuy(e);
    EXPECT_EQ(e.personality, sp->myPersonality);
    EXPECT_EQ(e.tacPosPrefs, sp->tacPosPrefs);
    EXPECT_EQ(e.outOfCoverPrefs, sp->outOfCoverPrefs);
    // Because the record is shared, a change made through one enemy also reaches the spawn point
    // and whoever else holds the record.
    e.personality->angleFuzzinessWeight = 9;
    EXPECT_FLOAT_EQ(sp->myPersonality->angleFuzzinessWeight, 9) << "one record, not a copy";
}

}  // namespace
