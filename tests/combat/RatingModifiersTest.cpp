#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "combat/RatingModifiers.h"

namespace {

using R = RatingModifiers;
using Spec = CharacterInfo::EnumeratedSpec;

constexpr R::Motion kStill{};
constexpr R::Motion kMoving{.isMoving = true};
constexpr R::Motion kHalfSpeed{.isMoving = true, .isHalfSpeed = true};
constexpr R::Motion kSprinting{.isMoving = true, .isSprinting = true};

struct Ratings {
    int32_t reaction, accuracy, evasion;
    bool operator==(const Ratings&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Ratings& r) {
    return os << "{" << r.reaction << ", " << r.accuracy << ", " << r.evasion << "}";
}

// The three ratings of a combatant whose record holds 50 in each.
Ratings Of(const R::Motion& motion, const R::Soldier* soldier) {
    return {R::ModifiedReaction(50, motion, soldier), R::ModifiedAccuracy(50, motion, soldier),
            R::ModifiedEvasion(50, motion, soldier)};
}

R::Soldier SoldierOf(Spec spec, int32_t level) {
    R::Soldier s;
    s.effectiveClass = spec;
    s.level = level;
    return s;
}

}  // namespace

TEST(RatingModifiers, MovementIsAllAnEnemyGets) {
    EXPECT_EQ(Of(kStill, nullptr), (Ratings{50, 70, 50}));
    EXPECT_EQ(Of(kMoving, nullptr), (Ratings{40, 50, 55}));
    EXPECT_EQ(Of(kHalfSpeed, nullptr), (Ratings{45, 60, 52}));
    EXPECT_EQ(Of(kSprinting, nullptr), (Ratings{40, 50, 70}));
}

TEST(RatingModifiers, DirectActionGainsFromKillsOpponentsAndBeingAlone) {
    R::Soldier da = SoldierOf(Spec::DirectAction, 25);
    da.numKills = 3;
    da.numOpponentsCanSee = 2;
    EXPECT_EQ(Of(kStill, &da), (Ratings{63, 93, 63}));

    const std::vector<R::Mate> nearMate{{.distance = 9.f}};
    da.mates = nearMate;
    EXPECT_EQ(Of(kStill, &da), (Ratings{53, 83, 53}));

    da.level = 9;
    EXPECT_EQ(Of(kStill, &da), (Ratings{50, 80, 50}));
    da.level = 4;
    EXPECT_EQ(Of(kStill, &da), (Ratings{50, 70, 50}));
}

TEST(RatingModifiers, LeadershipOfMatesAndOfTheSoldierHimself) {
    // A Fire Team Leader of level 5 leads a mate at (2, 1), 2.24 cells away: 5 - 2 = 3; at 5 cells nothing.
    R::Soldier leader = SoldierOf(Spec::FireteamLeader, 5);
    std::vector<R::Mate> mates{{.distance = std::sqrt(5.f)}};
    leader.mates = mates;
    EXPECT_EQ(Of(kStill, &leader), (Ratings{53, 73, 53}));
    mates[0].distance = 5.f;
    EXPECT_EQ(Of(kStill, &leader), (Ratings{50, 70, 50}));
    leader.level = 4;
    mates[0].distance = 2.f;
    EXPECT_EQ(Of(kStill, &leader), (Ratings{50, 70, 50}));

    // A leading mate of special 50 at 2.24 cells gives R(3.76) = 4 to anybody; one of 40 at 6 cells none.
    R::Soldier medic = SoldierOf(Spec::Medic, 1);
    std::vector<R::Mate> leaders{{.distance = 2.24f, .isFireTeamLeader = true, .specialRating = 50},
                                 {.distance = 6.f, .isFireTeamLeader = true, .specialRating = 40}};
    medic.mates = leaders;
    EXPECT_EQ(Of(kStill, &medic), (Ratings{54, 74, 54}));
}

TEST(RatingModifiers, MedicEvadesBetterBelowAQuarterOfHisHealth) {
    R::Soldier medic = SoldierOf(Spec::Medic, 15);
    medic.maxHealth = 200;
    medic.health = 48;
    EXPECT_EQ(R::ModifiedEvasion(50, kStill, &medic), 65);
    medic.health = 50;
    EXPECT_EQ(R::ModifiedEvasion(50, kStill, &medic), 50);
    medic.health = 10;
    medic.level = 14;
    EXPECT_EQ(R::ModifiedEvasion(50, kStill, &medic), 50);
}

TEST(RatingModifiers, PatchFactorsRoundHalfToEven) {
    R::Soldier s = SoldierOf(Spec::Medic, 1);
    // 1.05f * 30 is 31.4999981 in single precision, so the flag patch makes 30 into 31.
    ASSERT_LT(1.05f * 30.f, 31.5f);
    s.patchID = 29;
    EXPECT_EQ(R::ModifiedReaction(30, kStill, &s), 31);
    EXPECT_EQ(R::ModifiedEvasion(30, kStill, &s), 31);

    // Accuracy 50 + 20 standing: 87.5 gives 88 with patch 8; the flag patch then 92.4 gives 92.
    s.patchID = 8;
    EXPECT_EQ(R::ModifiedAccuracy(50, kStill, &s), 88);
    s.patchID2 = 29;
    EXPECT_EQ(R::ModifiedAccuracy(50, kStill, &s), 92);

    // Evasion: patch 11 gives 62.5, so 62; with the charity patch 0 only the small factor counts.
    s.patchID = 11;
    s.patchID2 = -1;
    EXPECT_EQ(R::ModifiedEvasion(50, kStill, &s), 62);
    s.patchID2 = 0;
    EXPECT_EQ(R::ModifiedEvasion(50, kStill, &s), 52);
    // The accuracy and evasion patches do not touch the other ratings.
    EXPECT_EQ(R::ModifiedReaction(50, kStill, &s), 50);
}

TEST(RatingModifiers, AcquireTimes) {
    // reactionTime(50, 10, 0) is 0.3 s.
    R::Aim aim{.reaction = 50, .distance = 10, .angleOffset = 0};
    EXPECT_NEAR(R::acquireTime(aim), 0.3f, 1e-6f);
    aim.isPlayerSniper = true;
    EXPECT_NEAR(R::acquireTime(aim), 0.45f, 1e-6f);
    aim.isMoving = true;
    EXPECT_NEAR(R::acquireTime(aim), 0.675f, 1e-6f);
    // Intimidation comes after the sniper factors: 0.003 x (98 - 48) = 0.15.
    aim.targetIsDirectActionSoldier = true;
    aim.targetSpecial = 98;
    EXPECT_NEAR(R::acquireTime(aim), 0.825f, 1e-6f);

    // reactionTime's own floor is 0.05 s; the acquire time's is the character's minimum.
    R::Aim quick{.reaction = 200, .distance = 1, .angleOffset = 0};
    EXPECT_FLOAT_EQ(R::acquireTime(quick), 0.08f);

    EXPECT_FLOAT_EQ(R::angleOffset(350, 10), 20.f);
    EXPECT_FLOAT_EQ(R::angleOffset(10, 350), 20.f);
    EXPECT_FLOAT_EQ(R::angleOffset(180, 0), 180.f);
}
