/*
 * Checks the numbers a Character derives from its stored ratings: reaction, accuracy, evasion,
 * special, speed, aiming times and move distance, along with the EquipmentBonuses factors. The
 * tests write record, body, gear or squad state directly, read the result, then change one input
 * and read again, so later expectations rest on state left by earlier lines. Squad bonuses depend
 * on the distance between cells, which is why the fixture supplies a level to stand on. R(x) in
 * the comments is rounding with halves going to the even neighbour, so 62.5 gives 62 and 87.5
 * gives 88.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "CombatantFixture.h"
#include "combat/EquipmentBonuses.h"
#include "combat/equipment/Gun.h"
#include "engine/math/Mathf.h"
#include "mission/GameRecording.h"
#include "support/AsciiGrid.h"

namespace {

using Spec = CharacterInfo::EnumeratedSpec;

// Uniform ratings keep the sums easy to follow: with every rating at 50, a standing fighter
// without bonuses has reaction 50, accuracy 70 and evasion 50. The expected values below are
// written as additions to, or factors on, these three.
class RatingsTest : public CombatantTest {
protected:
    // The base set-up runs first and the level is built only afterwards, hence the optional.
    // Usable cells are x 0 to 23 and z 0 to 11.
    void SetUp() override {
        CombatantTest::SetUp();
        level_.emplace(std::vector<std::string>(12, std::string(24, '.')));
    }
    // Dereferences level_, so it may be called only once SetUp has filled it.
    GridCell& at(int x, int z) { return level_->at(x, z); }

    // Every rating of the soldier's record set to `value`.
    static void rate(Character& c, int value) {
        // Writes the raw ratings only; level, kills, class and patches stay as they were, so a
        // test can set those before or after.
        for (auto* a : {&c.record.myInfo->health, &c.record.myInfo->speed, &c.record.myInfo->accuracy,
                        &c.record.myInfo->evasion, &c.record.myInfo->reaction, &c.record.myInfo->special})
            a->rating = value;
    }
    // Groups the three ratings that the leader, kill and solo bonuses raise together, so one
    // comparison covers them. Special and speed are checked apart.
    struct Ratings {
        int reaction, accuracy, evasion;
        bool operator==(const Ratings&) const = default;
    };
    static Ratings ratingsOf(Character& c) {
        return {c.ModifiedReaction(), c.ModifiedAccuracy(), c.ModifiedEvasion()};
    }

private:
    std::optional<AsciiGrid> level_;
};

// The kills, the class and level 30 are set to show that they add nothing for an enemy: the
// standing case still reads 50, 70, 50.
TEST_F(RatingsTest, MovementAndEnemiesGetOnlyBaseMovementAndEquipment) {
    auto& e = enemy(at(0, 0));
    rate(e, 50);
    e.life.numKills = 5;
    e.record.myInfo->enumeratedSpec = Spec::DirectAction;
    e.record.myInfo->level = 30;
    struct Case {
        bool moving, halfSpeed, sprinting;
        int reaction, accuracy, evasion;
    };
    // Moving costs 10 reaction and 20 accuracy and adds 5 evasion. Half speed halves each change,
    // and 52.5 evasion rounds to 52. Sprinting keeps the moving penalties but adds 20 evasion.
    for (Case c : {Case{false, false, false, 50, 70, 50}, Case{true, false, false, 40, 50, 55},
                   Case{true, true, false, 45, 60, 52}, Case{true, false, true, 40, 50, 70}}) {
        e.body.isMoving = c.moving;
        e.body.isHalfSpeed = c.halfSpeed;
        e.body.isSprinting = c.sprinting;
        EXPECT_EQ(e.ModifiedReaction(), c.reaction);
        EXPECT_EQ(e.ModifiedAccuracy(), c.accuracy);
        EXPECT_EQ(e.ModifiedEvasion(), c.evasion);
        // Read after ModifiedEvasion, since that call is what must leave its latest result in the
        // cache.
        EXPECT_EQ(e.cache.cachedEvasion, c.evasion);
    }
    auto* gun = make<Gun>("Gun");
    gun->accuracy = 7;
    e.gear.myGun = gun;
    // isSprinting is still true from the last case, yet accuracy is back at 70 plus the gun's 7:
    // sprinting costs nothing while isMoving is false.
    e.body.isMoving = false;
    EXPECT_EQ(e.ModifiedAccuracy(), 77);
}

TEST_F(RatingsTest, LeaderBonusesAndTheLeadersOwnBonusForMatesNear) {
    auto& leader = soldier(at(5, 5), Spec::FireteamLeader, 5);
    auto& mate = soldier(at(7, 6), Spec::Medic, 1);  // offset (2, 1): 2.24 cells
    rate(leader, 50);
    rate(mate, 50);
    // The leader: + (5 - R(2.24)) = +3 on each of the three ratings.
    EXPECT_EQ(ratingsOf(leader), (Ratings{50 + 3, 70 + 3, 50 + 3}));
    // The mate: + R(leadershipBonus(50, 2.24)) = R(3.76) = 4, from the leader's raw special rating.
    EXPECT_EQ(ratingsOf(mate), (Ratings{54, 74, 54}));
    EXPECT_EQ(mate.ModifiedSpecial(), 54);
    // Ten more points of raw special raise the bonus by 2, from 3.76 to 5.76, so the mate gets 50
    // + 6.
    leader.record.myInfo->special.rating = 60;
    EXPECT_EQ(mate.ModifiedSpecial(), 56);  // R(5.76)

    mate.placeOnCell(at(10, 5));  // exactly 5 cells: the leader's own bonus stops
    EXPECT_EQ(ratingsOf(leader), (Ratings{50, 70, 50}));
    leader.record.myInfo->level = 4;
    // One cell apart, so distance no longer holds the bonus back; only the leader's level of 4
    // does.
    mate.placeOnCell(at(6, 5));
    EXPECT_EQ(ratingsOf(leader), (Ratings{50, 70, 50})) << "below level 5";

    // A mate out of the game gives and takes nothing.
    leader.record.myInfo->level = 5;
    // Level and distance would both allow the bonus again, which leaves the mate's condition as
    // the only reason for the plain ratings.
    mate.life.myCondition = Character::condition::dead;
    EXPECT_EQ(ratingsOf(leader), (Ratings{50, 70, 50}));
}

// A squad larger than usual: the mates listed after the eighth count like the first ones, for the leader's
// bonus and for being alone.
TEST_F(RatingsTest, EveryMateOfALargeSquadCounts) {
    // The medic is listed first and the leader is added last, after the row of eight, so a search
    // that stopped after eight mates would miss him.
    auto& medic = soldier(at(5, 5), Spec::Medic, 1);
    rate(medic, 50);
    for (int i = 0; i < 8; ++i) rate(soldier(at(16 + i, 11), Spec::Medic, 1), 50);
    EXPECT_EQ(ratingsOf(medic), (Ratings{50, 70, 50})) << "eight mates, none a leader";
    // At level 1 he still raises his mates; level 5 is needed only for the bonus he gets himself.
    auto& leader = soldier(at(7, 6), Spec::FireteamLeader, 1);  // the ninth mate, 2.24 cells away
    rate(leader, 50);
    EXPECT_EQ(ratingsOf(medic), (Ratings{54, 74, 54}));

    // Only the ninth of his mates, at (23, 11), stands within 10 cells of him.
    auto& da = soldier(at(23, 3), Spec::DirectAction, 25);
    rate(da, 50);
    // Kept as a baseline so that the later check pins only the extra 10, whatever else goes into
    // the rating.
    const int withAMateNear = da.ModifiedSpecial();
    // With the row gone, the nearest mate left is the leader at (7, 6), about 16.3 cells away,
    // well past the 10-cell limit.
    for (const auto& ref : battle().playerCharacters)
        if (ref.get() != &da && ref->place.gridZ == 11) ref->isExtracted = true;
    EXPECT_EQ(da.ModifiedSpecial(), withAMateNear + 10) << "alone once the row of mates has left";
}

TEST_F(RatingsTest, DirectActionKillsSightAndBeingAlone) {
    auto& da = soldier(at(0, 0), Spec::DirectAction, 10);
    rate(da, 50);
    da.life.numKills = 3;
    da.sight.numOpponentsCanSee = 2;
    // Three kills add 3 to each rating, and accuracy has 10 more while two opponents are in sight.
    EXPECT_EQ(ratingsOf(da), (Ratings{53, 70 + 10 + 3, 53}));
    // No mate exists yet, but at level 10 being alone brings nothing: 50 + 3 kills. The extra 10
    // shows up below at level 25.
    EXPECT_EQ(da.ModifiedSpecial(), 53);

    auto& mate = soldier(at(9, 0), Spec::Medic, 1);
    da.record.myInfo->level = 25;
    EXPECT_EQ(da.ModifiedSpecial(), 53) << "a mate 9 cells away";
    // The limit is inclusive: at 9 cells he has company, at exactly 10 he counts as alone.
    mate.placeOnCell(at(10, 0));
    EXPECT_EQ(da.ModifiedSpecial(), 63) << "the nearest mate at 10 cells: alone";
    EXPECT_EQ(ratingsOf(da), (Ratings{63, 93, 63}));
    // An extracted mate is passed over, and having no mate left at all counts as alone too.
    mate.isExtracted = true;
    EXPECT_EQ(da.ModifiedSpecial(), 63) << "no mate in the game";
}

TEST_F(RatingsTest, MedicUnderAQuarterHealthEvadesBetter) {
    auto& medic = soldier(at(0, 0), Spec::Medic, 15);
    rate(medic, 50);
    medic.life.maxHealth = 200;
    // 48 of 200 is 24 percent, just under the quarter, and brings 15 evasion. The comparison is
    // strict, so 50 of 200 brings none.
    medic.life.health = 48;
    EXPECT_EQ(medic.ModifiedEvasion(), 65);
    medic.life.health = 50;  // exactly a quarter
    EXPECT_EQ(medic.ModifiedEvasion(), 50);
    medic.life.health = 10;
    // Health 10 is far below the quarter, so the missing bonus comes from level 14 alone; 15 is
    // enough.
    medic.record.myInfo->level = 14;
    EXPECT_EQ(medic.ModifiedEvasion(), 50);
}

TEST_F(RatingsTest, PatchFactors) {
    auto& s = soldier(at(0, 0), Spec::Medic, 1);
    rate(s, 50);
    struct Case {
        int patch1, patch2;
        Ratings expected;
    };
    // The slot matters: patch 11 multiplies evasion by 1.25 from the first slot, but not from the
    // second beside patch 0. Each factor is rounded before the next one applies: 70 x 1.25 = 87.5
    // becomes 88, then 88 x 1.05 = 92.4 becomes 92.
    for (Case c : {Case{0, 11, {50, 70, 52}},   // evasion: the charity patch's 1.05 only (52.5 -> 52)
                   Case{11, -1, {50, 70, 62}},  // R(62.5) = 62
                   Case{8, 29, {52, 92, 52}},   // accuracy R(R(87.5) x 1.05) = R(92.4)
                   Case{22, -1, {50, 88, 50}}}) {
        s.record.myInfo->patchID = c.patch1;
        s.record.myInfo->patchID2 = c.patch2;
        EXPECT_EQ(ratingsOf(s), c.expected) << c.patch1 << "," << c.patch2;
    }

    // Speed: rating 40 gives 50 with patch 13, 42 with 29, and 52 with both (50 x 1.05f is below 52.5).
    s.record.myInfo->speed.rating = 40;
    for (auto [p1, p2, speed] : {std::tuple{13, -1, 50}, {29, -1, 42}, {13, 29, 52}}) {
        s.record.myInfo->patchID = p1;
        s.record.myInfo->patchID2 = p2;
        EXPECT_EQ(s.ModifiedSpeed(), speed);
    }

    // Special: the class patch of the soldier's own class, then the specialist and flag patches.
    s.record.myInfo->patchID = 6;
    s.record.myInfo->patchID2 = 24;
    EXPECT_EQ(s.ModifiedSpecial(), 78);  // R(R(62.5) x 1.25) = R(77.5) = 78
    // Patch 24 in the second slot still counts, so one factor is left: 50 x 1.25 = 62.5, rounded
    // to 62.
    s.record.myInfo->patchID = 2;        // another class's patch: no class factor
    EXPECT_EQ(s.ModifiedSpecial(), 62);
}

TEST_F(RatingsTest, AcquireTimes) {
    auto& shooter = soldier(at(0, 5), Spec::Medic, 1);
    auto& target = enemy(at(10, 5));
    rate(shooter, 60);
    shooter.sight.directionOfView = 90;  // facing the target, 10 cells away
    // The time of acquiring counts from the start of the battle with 5-second turns: 2 x 5 + 1.0 =
    // 11.0.
    GameRecording::recordedTurnIndex = 2;
    GameRecording::currRoundTime = 1.0f;

    shooter.acquireTarget(target);
    EXPECT_EQ(shooter.aim.personShootingAt.get(), &target);
    EXPECT_FLOAT_EQ(shooter.aim.acquireTime, 0.28f);  // 0.4 - 0.002 x 60
    EXPECT_FLOAT_EQ(shooter.aim.timeAcquired, 11.0f);
    EXPECT_EQ(shooter.aim.angleWhenAcquired, 90);

    // A moving sniper reacting in 0.3 s takes 0.3 x 1.5 x 1.5.
    auto* rifle = make<Gun>("Sniper rifle");
    rifle->myType = Gun::sniper;
    shooter.gear.myGun = rifle;
    // Moving also takes 10 off the reaction, 60 to 50, and that is where the 0.3 comes from: 0.4 -
    // 0.002 x 50.
    shooter.body.isMoving = true;
    shooter.acquireTarget(target);
    EXPECT_FLOAT_EQ(shooter.aim.acquireTime, 0.675f);

    // Against a Direct Action soldier the intimidation time comes after the sniper factors.
    auto& da = soldier(at(10, 6), Spec::DirectAction, 1);
    rate(da, 58);  // intimidation 0.003 x (58 - 48) = 0.03
    auto& sniper = enemy(at(0, 6));
    rate(sniper, 60);
    sniper.sight.directionOfView = 90;
    sniper.acquireTarget(da);
    EXPECT_FLOAT_EQ(sniper.aim.acquireTime, 0.28f + 0.03f);

    // Quick shooters are held to the minimum aiming time.
    shooter.gear.myGun.reset();
    shooter.body.isMoving = false;
    // The formula alone would give 0.4 - 0.002 x 300 = -0.2 seconds; the floor turns that into
    // 0.08.
    shooter.record.myInfo->reaction.rating = 300;
    shooter.acquireTarget(target);
    EXPECT_FLOAT_EQ(shooter.aim.acquireTime, 0.08f);
}

TEST_F(RatingsTest, AcquiringRevealsHiddenTargetAndShooter) {
    auto& s = soldier(at(0, 0), Spec::Medic, 1);
    auto& e = enemy(at(3, 0));
    // The final count covers the events of the current turn, so the turn begins before anyone is
    // hidden or revealed.
    GameRecording::BeginTurn();
    e.look.isHidden = true;
    s.look.isHidden = true;
    s.acquireTarget(e);
    EXPECT_FALSE(e.look.isHidden);
    EXPECT_FALSE(s.look.isHidden);
    EXPECT_EQ(GameRecording::currentTurnEvents->size(), 2u);
}

TEST_F(RatingsTest, EquipmentPiecesBonusesScaleRatingsRoundingHalvesToEven) {
    auto& s = soldier(at(0, 0), Spec::Medic, 1);
    auto* vest = make<EquipmentPiece>("Vest");
    auto* gun = make<EquipmentPiece>("Gun piece");
    s.gear.allEquipment.emplace();
    s.gear.allEquipment->emplace_back(vest);
    // An empty entry in the list has to be passed over without ending the walk, as the gun behind
    // it still counts.
    s.gear.allEquipment->emplace_back(nullptr);
    s.gear.allEquipment->emplace_back(gun);
    struct Case {
        std::vector<EquipmentStatBonus> vest, gun;
        int accuracy;
    };
    // Bonuses multiply, between pieces and within one: 50 x 1.1 x 1.2 = 66, where adding them
    // would give 65. A boost for another rating, here evasion, leaves accuracy alone.
    for (const Case& c :
         {Case{{{"AccuracyBoost", 0.25f}}, {}, 62},
          Case{{{"AccuracyBoost", 0.1f}, {"EvasionBoost", 0.5f}}, {{"AccuracyBoost", 0.2f}}, 66},
          Case{{{"AccuracyBoost", 0.1f}, {"AccuracyBoost", 0.1f}}, {}, 60},  // 60.5
          Case{{}, {}, 50}}) {
        vest->statBonuses = c.vest;
        gun->statBonuses = c.gun;
        EXPECT_EQ(EquipmentBonuses::ModifiedAccuracy(s, 50), c.accuracy);
    }
    // A skill boost counts only for the record's own class.
    vest->statBonuses = {{"SkillBoost", 0.5f, Spec::Zedezuer}};
    EXPECT_EQ(EquipmentBonuses::SkillBoost(s, 50), 50);
    vest->statBonuses = {{"SkillBoost", 0.5f, Spec::Medic}};
    EXPECT_EQ(EquipmentBonuses::SkillBoost(s, 50), 75);
}

TEST_F(RatingsTest, WithoutAnEquipmentListRatingsAndFactorsStay) {
    auto& s = soldier(at(0, 0), Spec::Medic, 1);
    auto* rifle = make<Gun>("Sniper rifle");
    rifle->myType = Gun::sniper;
    s.gear.myGun = rifle;
    s.record.myInfo->patchID = 22;
    // Patch 22 lifts ModifiedAccuracy on the character (70 to 88 in PatchFactors), but this
    // function deals with the pieces and leaves 51 as it is.
    EXPECT_EQ(EquipmentBonuses::ModifiedAccuracy(s, 51), 51);
    EXPECT_EQ(EquipmentBonuses::ModifiedGunTypeDamage(s), 1) << "no patch factor without a list";
    // Even an empty list is enough to let the patch factor through; what matters is that the list
    // exists.
    s.gear.allEquipment.emplace();
    EXPECT_EQ(EquipmentBonuses::ModifiedGunTypeDamage(s), 1.25f);
    EXPECT_EQ(EquipmentBonuses::SuppressionDamageModifier(s), 1);
    rifle->myType = Gun::assault;
    s.record.myInfo->patchID = 26;
    EXPECT_EQ(EquipmentBonuses::ModifiedGunTypeDamage(s), 1) << "the spray patch is for submachine guns";
    // myType stays assault: the patch looks at isSmg, not at the gun type.
    rifle->isSmg = true;
    EXPECT_EQ(EquipmentBonuses::ModifiedGunTypeDamage(s), 1.25f);
}

TEST_F(RatingsTest, MoveDistanceFromSpeedAndGear) {
    auto& s = soldier(at(0, 0), Spec::Medic, 1);
    rate(s, 50);
    // Must run before the checks, which all build on the stored maxPathDistance. That distance is
    // a full 5-second turn's worth, so speed is a fifth of it and 2.5 seconds allow half.
    s.recalculateMoveDistance();
    // validMovementDistance(50) is about 15.06 cells, plus round(2.5 + 1.25) = 4.
    EXPECT_NEAR(s.place.maxPathDistance, 19.06f, 0.01f);
    EXPECT_FLOAT_EQ(s.moveSpeed(), s.place.maxPathDistance / 5);
    EXPECT_FLOAT_EQ(s.currentMaxPathDistance(2.5f), s.place.maxPathDistance / 2);
}

}  // namespace
