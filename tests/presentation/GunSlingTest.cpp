// A soldier's gun while his hands are busy, as playback shows it: slung on his back while he wedges a door
// or defuses a bomb, eased back into his hand after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/equipment/Gun.h"
#include "engine/anim/Animator.h"
#include "mission/OrderLayer.h"
#include "mission/OrdersFile.h"
#include "planning/KillhouseFixture.h"

namespace {

class GunSlingTest : public KillhouseTest {
protected:
    // Lays the turn's orders as the headless player does (the others hold) and plays it, noting for soldier
    // `who` on every frame where his gun hangs and how far it is from its mount's origin.
    struct Seen {
        bool slung;
        float offset;
    };
    std::vector<Seen> playWatching(const std::string& orders, int who) {
        std::vector<TurnOrders> turns;
        std::string error;
        EXPECT_TRUE(OrdersFile::Parse(orders, turns, error)) << error;
        battle().currentTactic = nullptr;
        std::vector<bool> ordered(battle().playerCharacters.size());
        for (const PlannedOrder& order : turns.at(0).orders) {
            std::string why;
            EXPECT_TRUE(OrderLayer::Lay(order, battle(), why)) << why;
            ordered.at(size_t(order.soldier)) = true;
        }
        for (size_t i = 0; i < ordered.size(); ++i)
            if (!ordered[i]) OrderLayer::Hold(soldier(int(i)));
        battle().startActionPhase();
        PlayerCharacter& s = soldier(who);
        std::vector<Seen> seen;
        bool left = false;
        for (int frame = 0; frame < 20000; ++frame) {
            RunFrames(1);
            const engine::Object* gun = s.gear.myGun->gameObject();
            seen.push_back(
                {gun->parent() == s.look.gunHolster.get(), gun->transform().localPosition().magnitude()});
            EXPECT_TRUE(gun->parent() == s.look.gunHolster.get() || gun->parent() == s.look.gunHandle.get());
            left = left || !planning();
            if (left && planning()) break;
        }
        return seen;
    }
};

TEST_F(GunSlingTest, AWedgingSoldiersGunIsSlungThenEasedBackIntoHisHand) {
    enterTheRoom();
    PlayerCharacter& wedger = soldier(2);
    ASSERT_TRUE(wedger.gear.myGun && wedger.look.gunHolster && wedger.look.gunHandle);
    EXPECT_EQ(wedger.gear.myGun->gameObject()->parent(), wedger.look.gunHandle.get())
        << "in his hand while he walks";
    const std::vector<Seen> seen = playWatching("2 wedge 7,10\n", 2);
    size_t firstSlung = seen.size(), back = seen.size();
    for (size_t f = 0; f < seen.size(); ++f) {
        if (seen[f].slung && firstSlung == seen.size()) firstSlung = f;
        if (firstSlung < f && !seen[f].slung && back == seen.size()) back = f;
    }
    ASSERT_LT(firstSlung, seen.size()) << "slung while he wedges";
    ASSERT_LT(back, seen.size()) << "back in his hand once the door is wedged";
    // The gun travels to the hand: never more than 0.1 closer a frame, at the hand's origin at the end.
    EXPECT_GT(seen[back].offset, 0.1f) << "taken where it hung, not put in the hand at once";
    for (size_t f = back + 1; f < seen.size() && !seen[f].slung; ++f)
        EXPECT_GE(seen[f].offset, seen[f - 1].offset - 0.1f - 1e-4f) << "frame " << f;
    EXPECT_FALSE(seen.back().slung);
    EXPECT_FLOAT_EQ(seen.back().offset, 0);
    EXPECT_EQ(wedger.gear.myGun->gameObject()->transform().localRotation(), engine::Quaternion::identity());
}

}  // namespace
