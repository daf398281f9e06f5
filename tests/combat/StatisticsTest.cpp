/*
 * Pins down the numeric rules in Statistics: experience and levels, reaction times, ranges, shot
 * chances, health, damage, healing and weight effects. The functions are called statically with
 * plain numbers, so no grid or combatant is needed. Most formulas are checked through tables of
 * Case rows, which ExpectTable compares within a tolerance, printing the label of a row that
 * fails. Rows sit at the places where a formula changes: clamps, thresholds and the joints between
 * the pieces of a curve. A change to a constant in Statistics therefore usually shows up as one or
 * more named rows.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "combat/Statistics.h"
#include "engine/log/Log.h"

// The ends of the table have fixed answers: -1 for level 1 and below, 99999 above level 30.
TEST(Statistics, ExperienceToNextLevelAtTheTableEnds) {
    EXPECT_EQ(Statistics::experienceToNextLevel(1), -1);
    EXPECT_EQ(Statistics::experienceToNextLevel(0), -1);
    EXPECT_EQ(Statistics::experienceToNextLevel(2), 180);
    EXPECT_EQ(Statistics::experienceToNextLevel(30), 16360);
    EXPECT_EQ(Statistics::experienceToNextLevel(31), 99999);
}

// Adds the surplus to the first steps of the table, as many as the level, with the level held to
// 1..30. Level 1 with 50 gives 120 + 50 = 170, level 0 still counts the first step, and level 45
// sums the same steps as level 30.
TEST(Statistics, TotalExperienceSumsTheStepsTaken) {
    EXPECT_EQ(Statistics::totalExperience(1, 50), 170);
    EXPECT_EQ(Statistics::totalExperience(0, 0), 120);
    EXPECT_EQ(Statistics::totalExperience(3, 0), 120 + 180 + 275);
    int32_t all = std::accumulate(Statistics::levelThreshold.begin(), Statistics::levelThreshold.end(), 0);
    EXPECT_EQ(Statistics::totalExperience(30, 7), all + 7);
    EXPECT_EQ(Statistics::totalExperience(45, 0), all);
}

TEST(Statistics, BarPointsInvertsTotalExperience) {
    // Both results come back through reference parameters; the start values of -1 would show up if
    // one were left unwritten.
    int32_t lvl = -1;
    float percentage = -1.f;
    Statistics::barPoints(119, lvl, percentage);
    EXPECT_EQ(lvl, 0);
    EXPECT_FLOAT_EQ(percentage, 119.f / 120.f);
    Statistics::barPoints(120, lvl, percentage);
    EXPECT_EQ(lvl, 1);
    EXPECT_EQ(percentage, 0.f);
    // 120 + 180 = 300 uses up two steps exactly, so the level rises to 2 and the bar starts again
    // at 0 instead of standing full at level 1.
    Statistics::barPoints(300, lvl, percentage);
    EXPECT_EQ(lvl, 2);
    EXPECT_EQ(percentage, 0.f);

    // Starts at 1 because totalExperience counts the first step for level 0 too, so level 0 would
    // not come back. Stops before 30, where the table has no further step to fill.
    for (int32_t level = 1; level < 30; ++level) {
        // A third of the step stays below the next level. At level 1 this is 180 / 3 = 60, a total
        // of 180, which reads back as level 1 with the bar at 60 / 180.
        int32_t surplus = Statistics::levelThreshold[static_cast<size_t>(level)] / 3;
        Statistics::barPoints(Statistics::totalExperience(level, surplus), lvl, percentage);
        EXPECT_EQ(lvl, level);
        EXPECT_FLOAT_EQ(percentage,
                        float(surplus) / float(Statistics::levelThreshold[static_cast<size_t>(level)]));
    }

    int32_t all = std::accumulate(Statistics::levelThreshold.begin(), Statistics::levelThreshold.end(), 0);
    // At the top level surplus points are dropped from the bar, which stays at 0 however large the
    // total.
    for (int32_t total : {all, all + 5000}) {
        Statistics::barPoints(total, lvl, percentage);
        EXPECT_EQ(lvl, 30);
        EXPECT_EQ(percentage, 0.f);
    }
}

namespace {

// One row of a formula table: a readable label, the formula's result and the value it must give.
struct Case {
    const char* label;
    // Computed while the table is being built, before ExpectTable compares anything.
    float actual;
    float expected;
};

// The tolerance is an absolute difference, not a share of the expected value, and applies to all
// rows of the table alike.
void ExpectTable(const std::vector<Case>& cases, float tolerance = 1e-5f) {
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, tolerance) << c.label;
}

using S = Statistics;

}  // namespace

// The shot reaction falls by 0.006 a point from 0.7: rating 50 gives 0.7 - 0.3 = 0.4, and 150
// gives 0.7 - 0.9 = -0.2. reactionTime, by contrast, is held between 0.05 and 0.7. Intimidation
// adds 0.003 for each point above 48, so 98 gives 50 x 0.003 = 0.15, up to a cap of 0.3.
TEST(Statistics, ReactionAndAcquireTimes) {
    ExpectTable({
        {"react 50", S::TimeToReactToShot(50), 0.4f},
        {"react 0", S::TimeToReactToShot(0), 0.7f},
        {"react 150 is unclamped", S::TimeToReactToShot(150), -0.2f},
        {"acquire at 10 cells, facing", S::reactionTime(50, 10, 0), 0.3f},
        {"turn by 90 degrees", S::reactionTime(50, 1, 90), 0.4f - 0.1f - 0.09f + 0.045f},
        {"raised to the floor", S::reactionTime(200, 1, 0), 0.05f},
        {"cut to the ceiling", S::reactionTime(0, 40, 180), 0.7f},
        // The turning term is capped at 1 before the sum is clamped: uncapped this would be 0.7.
        {"turning term capped", S::reactionTime(500, 10, 180), 0.4f},
        {"intimidation at 48", S::intimidationTime(48), 0.f},
        {"intimidation below 48", S::intimidationTime(40), 0.f},
        {"intimidation 98", S::intimidationTime(98), 0.15f},
        {"intimidation capped", S::intimidationTime(200), 0.3f},
    });
}

// IntelDistance has no floor, so a rating of 0 gives a negative reach. The leader's bonus is his
// reach less the distance: 6 - 2.24 = 3.76 at rating 50 and 16 - 2 = 14 at rating 100, but 0 once
// the distance passes the reach. Throws stay at 10 below rating 50, then start at 10.5 and gain
// 0.1 a point.
TEST(Statistics, RangesAndMovement) {
    ExpectTable({
        {"intel 68", S::IntelDistance(68), 3.2f},
        {"intel 0", S::IntelDistance(0), -0.8f},
        {"move speed 0", S::validMovementDistance(0), 8.391095f * 5.f / 3.f * 0.9f},
        {"throw 49.9", S::GrenadeThrowDistance(49.9f), 10.f},
        {"throw jumps at 50", S::GrenadeThrowDistance(50), 10.5f},
        {"throw 100", S::GrenadeThrowDistance(100), 15.5f},
        {"leader at 2.24", S::leadershipBonus(50, 2.24f), 3.76f},
        {"leader too far", S::leadershipBonus(50, 7), 0.f},
        {"strong leader", S::leadershipBonus(100, 2), 14.f},
    });
    // Kept out of the table because the expected value is rounded to two decimals and needs a
    // wider tolerance.
    EXPECT_NEAR(S::validMovementDistance(50), 15.06f, 0.005f);
}

// In the shot curves r is the distance divided by a divisor that grows with accuracy. Each curve
// is made of straight pieces, and the joint rows check the value where two pieces meet. For
// example, 30 cells at accuracy 50 give r = 30 / 37 = 0.81, on the miss piece that climbs from
// 0.35 at 0.7 to 0.7 at 1, so the chance is about 0.48.
TEST(Statistics, ShotChanceCurves) {
    // Evasion grows with distance and rating: at 10 cells it is 0.04 for rating 50 plus 0.0014 for
    // each point above, so 100 gives 0.04 + 0.07 = 0.11.
    ExpectTable({
        // Miss: divisor 0.5 x 50 + 12 = 37.
        {"miss point blank", S::ChanceShotMisses(1.5f, 0), 0.f},
        {"miss r 0.27", S::ChanceShotMisses(10, 50), 0.f},
        {"miss r 0.81", S::ChanceShotMisses(30, 50), 0.35f + 0.35f * (30.f / 37.f - 0.7f) / 0.3f},
        {"miss joint r 0.7", S::ChanceShotMisses(0.7f * 37, 50), 0.35f},
        {"miss joint r 1", S::ChanceShotMisses(37, 50), 0.7f},
        {"miss r 1.5", S::ChanceShotMisses(55.5f, 50), 0.85f},
        {"miss joint r 2", S::ChanceShotMisses(74, 50), 1.f},
        {"miss r 6.67", S::ChanceShotMisses(80, 0), 1.f},
        // Graze: divisor 0.3 x 50 + 10 = 25.
        {"graze just past point blank", S::ChanceShotGrazes(1.6f, 50), 0.f},
        {"graze r 0.4", S::ChanceShotGrazes(10, 50), 0.f},
        {"graze r 1", S::ChanceShotGrazes(25, 50), 0.7f},
        {"graze r 2", S::ChanceShotGrazes(50, 50), 1.f},
        // Clean hit: divisor 0.08 x 50 + 4 = 8.
        {"kill point blank", S::ChanceOneShotKill(1.5f, 0), 1.f},
        {"kill r 0.2", S::ChanceOneShotKill(1.6f, 50), 1.f},
        {"kill r 0.3", S::ChanceOneShotKill(2.4f, 50), 1.f - 0.35f * 0.1f / 0.3f},
        {"kill joint r 0.5", S::ChanceOneShotKill(4, 50), 0.65f},
        {"kill r 0.75", S::ChanceOneShotKill(6, 50), 0.35f},
        {"kill joint r 1", S::ChanceOneShotKill(8, 50), 0.05f},
        {"kill far", S::ChanceOneShotKill(100, 50), 0.05f},
        // Enemy clean hit: divisor 0.07 x 75 + 2 = 7.25.
        {"enemy below 75 at 1 cell", S::ChanceOneShotKillEnemy(1, 74.9f), 0.f},
        {"enemy point blank", S::ChanceOneShotKillEnemy(1, 75), 1.f},
        {"enemy joint r 0.5", S::ChanceOneShotKillEnemy(3.625f, 75), 0.65f},
        {"enemy r 0.75", S::ChanceOneShotKillEnemy(5.4375f, 75), 0.325f},
        {"enemy joint r 1", S::ChanceOneShotKillEnemy(7.25f, 75), 0.f},
        {"enemy far", S::ChanceOneShotKillEnemy(100, 75), 0.f},
        // Evasion.
        {"evade under 2 cells", S::chanceForEvade(40, 1.9f), 0.f},
        {"evade at 2 cells, evasion floored at 50", S::chanceForEvade(0, 2), 0.008f},
        {"evade 50 at 10", S::chanceForEvade(50, 10), 0.04f},
        {"evade 100 at 10", S::chanceForEvade(100, 10), 0.11f},
        {"evade 300 at 10", S::chanceForEvade(300, 10), 0.39f},
        {"evade capped at 300", S::chanceForEvade(400, 10), 0.39f},
    });
}

// An accuracy so poor that a curve's divisor reaches zero or below used to give a negative scaled distance,
// which read as a perfect shot; it now counts as out of range, with a warning.
TEST(Statistics, ShotChancesOfARatingBelowTheCurvesCountAsOutOfRange) {
    // Capture has to start before the table, since the warnings are logged while its rows are
    // computed.
    engine::Log::StartCapture();
    // The divisors here are 0.5 x -24 + 12 = 0, then -3, -2 and -0.8. The last row shows that the
    // point blank rule is applied ahead of the divisor, so a bad rating does not matter at 1 cell.
    ExpectTable({
        {"miss, divisor 0", S::ChanceShotMisses(10, -24), 1.f},
        {"miss, divisor below 0", S::ChanceShotMisses(10, -30), 1.f},
        {"graze, divisor below 0", S::ChanceShotGrazes(10, -40), 1.f},
        {"kill, divisor below 0", S::ChanceOneShotKill(10, -60), 0.05f},
        {"still point blank", S::ChanceShotMisses(1, -30), 0.f},
    });
    std::string logged = engine::Log::TakeCapture();
    EXPECT_NE(logged.find("ChanceShotMisses: accuracy gives a divisor of"), std::string::npos);
    EXPECT_NE(logged.find("ChanceOneShotKill: accuracy gives a divisor of"), std::string::npos);
}

TEST(Statistics, HealthDamageAndHealing) {
    // Health is 50 + 3 x rating, so 50 gives 200.
    EXPECT_EQ(S::HealthByRating(50), 200);
    EXPECT_EQ(S::HealthByRating(100), 350);
    EXPECT_EQ(S::HealthByRating(0), 50);

    // Halves round to the even neighbour: 7.5 goes up to 8, 6.5 goes down to 6.
    EXPECT_EQ(S::TotalDamage(7.5f, 0, 0, 0), 8);
    EXPECT_EQ(S::TotalDamage(6.5f, 0, 0, 0), 6);
    // 50 x 1.1 x 1.1 is 60.5 in single precision and rounds to the even 60.
    EXPECT_EQ(S::TotalDamage(50, 0.1f, 0, 0.1f), 60);
    // The second and fourth arguments are bonuses that multiply: 10 x 1.5 x 2 = 30. The third has
    // no effect in the row that follows.
    EXPECT_EQ(S::TotalDamage(10, 0.5f, 0, 1), 30);
    EXPECT_EQ(S::TotalDamage(6, 0, 5, 0), 6);

    // The sergeant and healing bonuses begin with a jump at rating 50: damage goes from 1 to 1.02
    // and gains 0.01 a point, while healing gains 0.01 at 50 and 0.005 a point after that, so 100
    // gives 0.25 + 0.26 = 0.51.
    ExpectTable({
        {"no sergeant", S::damageMultiplierForDistance(40, 3), 1.f},
        {"sergeant 49", S::damageMultiplierForDistance(49, 3), 1.f},
        {"sergeant 50", S::damageMultiplierForDistance(50, 3), 1.02f},
        {"sergeant 100, distance ignored", S::damageMultiplierForDistance(100, 50), 1.52f},
        {"heal 49", S::healAmount(49, 0.25f), 0.25f},
        {"heal 50", S::healAmount(50, 0.25f), 0.26f},
        {"heal 100", S::healAmount(100, 0.25f), 0.51f},
        {"heal speed 0", S::healSpeed(0), 5.f},
        {"heal speed 50", S::healSpeed(50), 5.f},
        {"heal speed 100", S::healSpeed(100), 2.5f},
        {"heal speed 120", S::healSpeed(120), 1.64f},
        {"heal speed 137", S::healSpeed(137), 1.25f},
        {"heal speed 150", S::healSpeed(150), 1.25f},
        {"heal speed 400", S::healSpeed(400), 1.25f},
    });
    EXPECT_EQ(S::moraleBoostAmount(0), 30);
    EXPECT_EQ(S::moraleBoostAmount(100), 30);
}

TEST(Statistics, AssistingFireNeedsAPlayerLeaderOfLevelTenAndAMateOnTheTarget) {
    // Meets all four conditions and so earns the bonus of 10. The cases below copy it and break
    // one condition each, so a failure points to that condition.
    const S::AssistingShooter leader{
        .isPlayer = true, .isFireTeamLeader = true, .level = 10, .mateSharesTarget = true};
    EXPECT_EQ(S::assistingFire(leader, 60), 70);
    S::AssistingShooter shooter = leader;
    shooter.level = 9;
    EXPECT_EQ(S::assistingFire(shooter, 60), 60);
    shooter = leader;
    shooter.mateSharesTarget = false;
    EXPECT_EQ(S::assistingFire(shooter, 60), 60);
    shooter = leader;
    shooter.isFireTeamLeader = false;
    EXPECT_EQ(S::assistingFire(shooter, 60), 60);
    shooter = leader;
    shooter.isPlayer = false;
    EXPECT_EQ(S::assistingFire(shooter, 60), 60);
}

TEST(Statistics, RulesNoPartCalls) {
    // The two weight rules have opposite signs: a light load raises the speed value, up to 0.35,
    // but lowers the reaction value, down to -0.1. A heavy load adds 0.0005 a unit to the reaction
    // value, so 150 gives 0.075, and 600 would give 0.3 but stops at 0.15.
    ExpectTable({
        {"inner radius 50", S::grenadeInnerRadiusIncrease(50), 0.1f},
        {"inner radius 100", S::grenadeInnerRadiusIncrease(100), 1.1f},
        {"outer radius 100", S::grenadeOuterRadiusIncrease(100), 2.1f},
        {"damage upgrade", S::weaponDamageUpgrade(100), 0.3f},
        {"accuracy impact", S::weaponAccuracyImpact(100), 0.1f},
        {"rate of fire", S::weaponRateOfFire(100), 0.3f},
        {"speed, weightless", S::weightSpeedReducer(0), 0.f},
        {"speed, light", S::weightSpeedReducer(-25), 0.175f},
        {"speed, lightest", S::weightSpeedReducer(-100), 0.35f},
        {"speed, heavy", S::weightSpeedReducer(225), -0.65f},
        {"speed, heaviest", S::weightSpeedReducer(500), -0.65f},
        {"reaction, weightless", S::weightReactionReducer(0), 0.f},
        {"reaction, lightest", S::weightReactionReducer(-500), -0.1f},
        {"reaction, heavy", S::weightReactionReducer(150), 0.075f},
        {"reaction, heaviest", S::weightReactionReducer(600), 0.15f},
    });
}
