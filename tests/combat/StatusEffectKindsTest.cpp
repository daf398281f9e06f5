/*
 * Runs the timed status effects through one shared life cycle: lay the effect on an enemy, see its
 * change at once, tick it with runStatusEffects, and see the change undone when the effect leaves
 * the list. The table from kinds() describes each effect by how to make it and which number it
 * alters, and ticksToComplete drives any row to its end. The remaining tests cover what the table
 * cannot: overlapping effects, the lost target, the lower limit on accuracy and the event recorded
 * when confusion ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CombatantFixture.h"
#include "combat/AccuracyModifier.h"
#include "combat/TemporaryBlindness.h"
#include "combat/TemporaryFriendlyFire.h"
#include "combat/TemporaryFuzziness.h"
#include "combat/TemporaryImmobility.h"
#include "combat/TemporaryMemoryLoss.h"
#include "mission/GameRecording.h"
#include "mission/RecEventBecomeConfused.h"
#include "support/AsciiGrid.h"

namespace {

using StatusEffectKindsTest = CombatantTest;

// One kind: how to lay it on the enemy, and the state it changes, read as one number.
struct Kind {
    std::string name;
    // Takes the enemy and a duration in seconds. The caller must still pass the result to
    // addStatusEffect, or no tick would reach it.
    std::function<std::shared_ptr<StatusEffect>(EnemyCharacter&, float)> make;
    // Counters, ratings and weights are all read as float, so that one test body can compare every
    // kind.
    std::function<float(const EnemyCharacter&)> state;
    // The value on a fresh enemy, to which the undo must return exactly; accuracy, for example,
    // starts at 50 and goes to 50 - 15 = 35.
    float before;
    float during;
};

const std::vector<Kind>& kinds() {
    // TemporaryFuzziness has two rows because it changes two weights and a row reads only one. The
    // table is built on the first call and shared afterwards.
    static const std::vector<Kind> table = {
        {"AccuracyModifier",
         [](EnemyCharacter& e, float s) { return std::make_shared<AccuracyModifier>(e, -15, s); },
         [](const EnemyCharacter& e) { return float(e.record.myInfo->accuracy.rating); }, 50, 35},
        {"TemporaryBlindness",
         [](EnemyCharacter& e, float s) { return std::make_shared<TemporaryBlindness>(e, s); },
         [](const EnemyCharacter& e) { return float(e.status.blindness); }, 0, 1},
        {"TemporaryFriendlyFire",
         [](EnemyCharacter& e, float s) { return std::make_shared<TemporaryFriendlyFire>(e, s); },
         [](const EnemyCharacter& e) { return float(e.status.friendlyFireness); }, 0, 1},
        {"TemporaryImmobility",
         [](EnemyCharacter& e, float s) { return std::make_shared<TemporaryImmobility>(e, s); },
         [](const EnemyCharacter& e) { return float(e.status.inabilityToMove); }, 0, 1},
        {"TemporaryFuzziness cell",
         [](EnemyCharacter& e, float s) { return std::make_shared<TemporaryFuzziness>(e, 20, 30, s); },
         [](const EnemyCharacter& e) { return e.personality->cellFuzzinessWeight; }, 0, 20},
        {"TemporaryFuzziness angle",
         [](EnemyCharacter& e, float s) { return std::make_shared<TemporaryFuzziness>(e, 20, 30, s); },
         [](const EnemyCharacter& e) { return e.personality->angleFuzzinessWeight; }, 0, 30},
        {"TemporaryMemoryLoss",
         [](EnemyCharacter& e, float s) { return std::make_shared<TemporaryMemoryLoss>(e, s); },
         [](const EnemyCharacter& e) { return float(e.knowledge.sufferingMemoryLoss); }, 0, 1},
    };
    return table;
}

// Ticks until the effect leaves the list, checking that it holds its change on every tick before.
int ticksToComplete(EnemyCharacter& e, const Kind& k) {
    // The limit keeps an effect that does not end from hanging the test; the -1 returned then
    // matches no expected tick count.
    for (int tick = 1; tick <= 1000; ++tick) {
        e.runStatusEffects();
        // Checked before the state, because on the last tick the change is already undone. It
        // looks at the whole list, so the enemy must carry no other effect.
        if (e.status.statusEffects.empty()) return tick;
        EXPECT_EQ(k.state(e), k.during) << k.name << " tick " << tick;
    }
    return -1;
}

TEST_F(StatusEffectKindsTest, EachKindAppliesAtOnceAndUndoesExactlyOnItsTick) {
    AsciiGrid grid({"..."});
    struct Timing {
        float lastsFor;
        int ticks;
    };
    // 0.1 - 3 x 1/30 <= 0; 3.5 s take one tick more than 105 because the 32-bit countdown leaves a
    // remainder above 0; an effect of 0 or less is undone on the first tick.
    const Timing timings[] = {{0.1f, 3}, {1.0f, 30}, {3.5f, 106}, {0.0f, 1}, {-1.0f, 1}};
    for (const Kind& k : kinds()) {
        for (const Timing& t : timings) {
            // A new enemy for each pair of kind and duration, so that nothing left by an earlier
            // round can alter the starting value.
            EnemyCharacter& e = enemy(grid.at(1, 0));
            e.addStatusEffect(k.make(e, t.lastsFor));
            EXPECT_EQ(k.state(e), k.during) << k.name << " is in force once made";
            EXPECT_EQ(ticksToComplete(e, k), t.ticks) << k.name << " lasting " << t.lastsFor;
            EXPECT_EQ(k.state(e), k.before) << k.name << " is undone";
        }
    }
}

TEST_F(StatusEffectKindsTest, OverlappingEffectsStackAndTheLastEndsTheState) {
    AsciiGrid grid({"..."});
    EnemyCharacter& e = enemy(grid.at(0, 0));
    e.addStatusEffect(std::make_shared<TemporaryBlindness>(e, 1.0f));
    e.addStatusEffect(std::make_shared<TemporaryBlindness>(e, 2.0f));
    e.addStatusEffect(std::make_shared<TemporaryMemoryLoss>(e, 1.0f));
    e.addStatusEffect(std::make_shared<TemporaryMemoryLoss>(e, 2.0f));
    // These states are counters, not flags: each effect adds one and takes back only its own, so
    // the shorter effect cannot end the longer one's blindness.
    EXPECT_EQ(e.status.blindness, 2);
    EXPECT_EQ(e.knowledge.sufferingMemoryLoss, 2);
    // 30 ticks of 1/30 s finish the two effects of 1 s and leave the two of 2 s running.
    for (int i = 0; i < 30; ++i) e.runStatusEffects();
    EXPECT_EQ(e.status.blindness, 1);
    EXPECT_TRUE(e.isBlind());
    EXPECT_TRUE(e.knowledge.isSufferingMemoryLoss());
    // The 32-bit countdown of 2 s leaves a remainder above 0 after 60 ticks: it ends on the 61st.
    for (int i = 0; i < 30; ++i) e.runStatusEffects();
    EXPECT_EQ(e.status.blindness, 1);
    e.runStatusEffects();
    EXPECT_EQ(e.status.blindness, 0);
    EXPECT_FALSE(e.knowledge.isSufferingMemoryLoss());
    EXPECT_TRUE(e.status.statusEffects.empty());
}

TEST_F(StatusEffectKindsTest, BlindnessDropsTheTargetAndAccuracyStopsAtOne) {
    AsciiGrid grid({"..."});
    EnemyCharacter& e = enemy(grid.at(0, 0));
    PlayerCharacter& s = soldier(grid.at(2, 0));
    // Given a target by hand, to show that going blind clears it at once rather than on a later
    // tick.
    e.aim.personShootingAt = &s;
    e.addStatusEffect(std::make_shared<TemporaryBlindness>(e, 0.1f));
    EXPECT_FALSE(e.aim.personShootingAt);

    // A cut below 1 stops at 1, and the undo restores the old rating exactly.
    e.record.myInfo->accuracy.rating = 10;
    // 10 - 30 would be -20, so the rating stops at 1 and the real change is only -9. Giving back
    // the full 30 would end at 31 instead of 10.
    e.addStatusEffect(std::make_shared<AccuracyModifier>(e, -30, 0.1f));
    EXPECT_EQ(e.record.myInfo->accuracy.rating, 1);
    for (int i = 0; i < 3; ++i) e.runStatusEffects();
    EXPECT_EQ(e.record.myInfo->accuracy.rating, 10);
}

TEST_F(StatusEffectKindsTest, FuzzinessRecordsTheEndOfConfusionInTheTickItCompletes) {
    AsciiGrid grid({"..."});
    EnemyCharacter& e = enemy(grid.at(0, 0));
    GameRecording::BeginTurn();
    e.addStatusEffect(std::make_shared<TemporaryFuzziness>(e, 20, 30, 0.1f));
    EXPECT_TRUE(GameRecording::currentTurnEvents->empty()) << "the maker records the start";
    for (int frame = 0; frame < 3; ++frame) {
        // Set before the tick, because the event takes its start frame from here. The effect of
        // 0.1 s ends on the third tick, which is frame 2.
        GameRecording::currentFrame = frame;
        e.runStatusEffects();
    }
    // Stops the test here if the event is absent, since front() on an empty list is undefined.
    ASSERT_EQ(GameRecording::currentTurnEvents->size(), 1u);
    auto* ev = dynamic_cast<RecEventBecomeConfused*>(GameRecording::currentTurnEvents->front().get());
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(ev->victim.get(), &e);
    EXPECT_FALSE(ev->enable);
    EXPECT_EQ(ev->startFrame, 2);
}

}  // namespace
