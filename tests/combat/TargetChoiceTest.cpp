/*
 * Checks whom a soldier picks to shoot, when he turns to an enemy outside his view, and how a
 * sniper rifle scores targets by distance. The first two tests go through findSomeoneToShoot,
 * while the last calls chanceToHit directly.
 */
#include <gtest/gtest.h>

#include "CombatantFixture.h"
#include "combat/equipment/Gun.h"
#include "support/AsciiGrid.h"

namespace {

using TargetChoiceTest = CombatantTest;

PlayerCharacter& facingEast(PlayerCharacter& s) {
    // Both directions are set, so the soldier already faces where he wants to and has no turn left
    // to make.
    s.sight.directionOfView = s.sight.desiredDirectionOfView = 90;
    s.sight.angleOfView = 40;
    return s;
}

TEST_F(TargetChoiceTest, AtEqualChanceTheTargetOutOfHalfCoverIsChosen) {
    for (bool bothInCover : {false, true}) {
        // Rows are listed from the top while y counts from the bottom. The fixed h is therefore at
        // y = 1, in front of covered in both rounds, and the optional one at y = 3, in front of
        // other.
        AsciiGrid grid({"...............", bothInCover ? ".....h........." : "...............",
                        "...............", ".....h.........", "..............."});
        auto& s = facingEast(soldier(grid.at(0, 2)));
        auto& covered = enemy(grid.at(6, 1));
        auto& other = enemy(grid.at(6, 3));
        ASSERT_TRUE(grid.at(6, 1).hasHalfCoverFromCell(grid.at(0, 2)));
        EXPECT_TRUE(s.findSomeoneToShoot());
        EXPECT_EQ(s.sight.numOpponentsCanSee, 2);
        EXPECT_EQ(s.aim.personShootingAt.get(), bothInCover ? &covered : &other)
            << "both in cover: " << bothInCover;
        EXPECT_FALSE(s.aim.isTargetInCover);
        // Both rounds share one fixture, so registered global state is reset before the next grid
        // is built.
        engine::ResetRegistry::ResetAll();
    }
}

TEST_F(TargetChoiceTest, AnUnseenShooterIsTurnedTo) {
    AsciiGrid grid({"..........", "..........", ".........."});
    auto& s = facingEast(soldier(grid.at(5, 1)));
    auto& behind = enemy(grid.at(0, 1));
    EXPECT_FALSE(s.findSomeoneToShoot());
    EXPECT_FALSE(s.aim.rotatingToFaceGuy) << "an enemy who does not shoot is left alone";
    behind.body.isShooting = true;
    // Still false: he only starts to turn, and has no target until he faces the shooter.
    EXPECT_FALSE(s.findSomeoneToShoot());
    EXPECT_TRUE(s.aim.rotatingToFaceGuy);
    EXPECT_EQ(s.aim.cellRotatingToFace, &grid.at(0, 1));
    EXPECT_EQ(s.sight.numOpponentsCanSee, 1);
    EXPECT_FALSE(s.aim.personShootingAt);
}

TEST_F(TargetChoiceTest, SniperScoresRewardLongShotsInTheClear) {
    AsciiGrid grid({".............."});
    auto& s = soldier(grid.at(0, 0));
    auto* rifle = make<Gun>("Sniper rifle");
    rifle->myType = Gun::sniper;
    s.gear.myGun = rifle;
    auto& far = enemy(grid.at(12, 0));
    auto& near = enemy(grid.at(6, 0));
    // Filled by hand, since chanceToHit reads the visible cells and no sight pass runs here. The
    // score can exceed 1, so it ranks targets and is not a probability.
    s.sight.visibleCells = {&grid.at(12, 0), &grid.at(6, 0)};
    EXPECT_FLOAT_EQ(s.chanceToHit(far), 1.5f);    // 12 x 0.125 with no miss chance
    EXPECT_FLOAT_EQ(s.chanceToHit(near), 0.85f);  // the miss chance counts at least 0.1 x 1.5
    s.sight.visibleCells.clear();
    EXPECT_EQ(s.chanceToHit(near), 0) << "blind and near";
}

}  // namespace
