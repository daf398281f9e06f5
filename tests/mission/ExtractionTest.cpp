/*
 * Checks the extraction mode at two scales: soldiers taken out by hand on a small drawn grid, and
 * whole headless battles on the Killhouse level. Both look for hide events in the recording to
 * tell whether a soldier left the view, since the last man out has to stay visible for the ending.
 * The small test reads the events of the turn still being recorded, while the full battle searches
 * every recorded turn after the script has finished. Full battles are seeded before they open, so
 * their outcome can be repeated.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "HeadlessBattleFixture.h"
#include "TurnFixture.h"
#include "ai/EnemyCharacter.h"
#include "engine/random/Random.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEventHideCharacter.h"
#include "presentation/enemies/EnemyLook.h"
#include "support/AsciiGrid.h"
#include "support/TempDir.h"

namespace {

class ExtractionTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        // The game mode is a static rather than part of the battle object, so it is set here
        // before every test of this fixture.
        GameManager::currGameMode = int(GameManager::GameMode::Extraction);
    }
    // Counts hide events by the identity of the character they point at, so two soldiers with
    // equal values are not confused. It dereferences the current turn's event list, which means a
    // turn has to be begun first.
    static int hidesOf(const Character& c) {
        int n = 0;
        for (const auto& event : *GameRecording::currentTurnEvents)
            if (auto* hide = dynamic_cast<const RecEventHideCharacter*>(event.get());
                hide && hide->guyToHide.get() == &c)
                ++n;
        return n;
    }
};

TEST_F(ExtractionTest, TheLastSoldierOutWinsAtOnceAndStaysInViewForTheEnding) {
    AsciiGrid grid({"....."});
    PlayerCharacter& first = squaddie(grid.at(0, 0));
    PlayerCharacter& last = squaddie(grid.at(2, 0));
    formSquad();
    GameRecording::BeginTurn();
    // A round time well below 4.7 lets the later check show that the winning extraction itself
    // moved the clock forward.
    GameRecording::currRoundTime = 1;

    first.extractMe();
    EXPECT_TRUE(first.isExtracted);
    EXPECT_EQ(hidesOf(first), 1) << "one still inside: the first leaves the view";
    EXPECT_FALSE(battle().wonByExtraction);
    EXPECT_FALSE(battle().allActionOver);

    // With the first soldier already out, nobody is left inside, so this one call has to decide
    // the battle without another turn step.
    last.extractMe();
    EXPECT_TRUE(battle().hasWon());
    EXPECT_TRUE(battle().wonByExtraction);
    EXPECT_TRUE(battle().allActionOver) << "the turn stops after this tick";
    EXPECT_GE(GameRecording::currRoundTime, 4.7f);
    EXPECT_EQ(hidesOf(last), 0) << "the winner is not hidden: the ending shows him";
}

class ExtractionBattleTest : public HeadlessBattleTest {
protected:
    TempDir dir;
};

TEST_F(ExtractionBattleTest, TheStartAmongTheEnemiesSetsTheirStanceAndAlertEvenWhereNoneIsSeen) {
    engine::Random::SeedBoth(2);
    BattleScene::Options options;
    options.level = "Killhouse";
    options.mode = int32_t(GameManager::GameMode::Extraction);
    options.difficulty = 3;
    std::string error;
    ASSERT_TRUE(openBattle(options, error)) << error;
    RunFrames(1);
    int hiddenPosed = 0;
    for (const engine::Ref<EnemyCharacter>& e : GameManager::m->enemyCharacters) {
        // Empty references are passed over, and marksmen are left out of the stance and alert
        // checks.
        if (!e || e->isMarksman) continue;
        EXPECT_TRUE(e->isAlerted) << e->gameObject()->name();
        const auto* look = e->gameObject()->GetComponent<EnemyLook>();
        ASSERT_TRUE(look) << e->gameObject()->name();
        EXPECT_TRUE(look->isAlerted) << e->gameObject()->name() << ": his animation took the alert";
        // The comparison works both ways: a crouching enemy must have mode 10, and a standing one
        // must not.
        EXPECT_EQ(look->crouchMode == 10, e->body.isCrouching) << e->gameObject()->name();
        hiddenPosed += e->look.isHidden;
    }
    // Without at least one hidden enemy the loop could pass while testing only those in sight.
    EXPECT_GT(hiddenPosed, 0) << "some enemies start out of sight, posed all the same";
}

TEST_F(ExtractionBattleTest, AMissionWonByExtractionSaysSoAndKeepsTheWinnerInView) {
    // Killhouse as an extraction on very easy, seed 1: the squad clears the rooms in the first turn, and the
    // three left standing walk out through the north-west yard into the zone over the next two.
    const std::string orders = (dir / "out.orders").string();
    // The first block gives no orders, the second brings soldiers 1 to 3 to row 14, and the third
    // takes each one step on to row 15.
    std::ofstream(orders) << "turn\nturn\n1 move 1,14\n2 move 2,14\n3 move 0,14\n"
                             "turn\n1 move 1,15\n2 move 2,15\n3 move 0,15\n";
    engine::Random::SeedBoth(1);
    BattleScene::Options options;
    options.level = "Killhouse";
    options.mode = int32_t(GameManager::GameMode::Extraction);
    options.difficulty = 1;
    options.ordersPath = orders;
    options.turns = 6;
    std::string error;
    BattleScript* script = openBattle(options, error);
    ASSERT_TRUE(script) << error;
    runToEnd(*script);
    ASSERT_FALSE(script->lines.empty());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test that lets the line carry more text after it.
    EXPECT_EQ(script->lines.back().rfind("mission over: won by extraction", 0), 0u) << script->lines.back();
    GameManager& battle = *GameManager::m;
    EXPECT_TRUE(battle.wonByExtraction);
    int extracted = 0, inView = 0;
    for (const engine::Ref<PlayerCharacter>& pc : battle.playerCharacters) {
        if (!pc || !pc->isExtracted) continue;
        ++extracted;
        bool hidden = false;
        // The whole recording is searched because the soldiers may leave in different turns, and
        // one hide event anywhere is enough to count a man as hidden.
        for (const auto& turn : battle.recording().turns)
            for (const auto& event : turn->events)
                if (auto* hide = dynamic_cast<const RecEventHideCharacter*>(event.get()))
                    hidden = hidden || hide->guyToHide.get() == pc.get();
        inView += !hidden;
    }
    EXPECT_GE(extracted, 2);
    EXPECT_EQ(inView, 1) << "the last one out, whose step won, is never hidden";
}

}  // namespace
