#include <gtest/gtest.h>

#include "TurnFixture.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEventHideCharacter.h"
#include "support/AsciiGrid.h"

namespace {

class ExtractionTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        GameManager::currGameMode = int(GameManager::GameMode::Extraction);
    }
    static int hidesOf(const Character& c) {
        int n = 0;
        for (const auto& event : *GameRecording::currentTurnEvents)
            if (auto* hide = dynamic_cast<const RecEventHideCharacter*>(event.get()); hide && hide->guyToHide.get() == &c)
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
    GameRecording::currRoundTime = 1;

    first.extractMe();
    EXPECT_TRUE(first.isExtracted);
    EXPECT_EQ(hidesOf(first), 1) << "one still inside: the first leaves the view";
    EXPECT_FALSE(battle().wonByExtraction);
    EXPECT_FALSE(battle().allActionOver);

    last.extractMe();
    EXPECT_TRUE(battle().hasWon());
    EXPECT_TRUE(battle().wonByExtraction);
    EXPECT_TRUE(battle().allActionOver) << "the turn stops after this tick";
    EXPECT_GE(GameRecording::currRoundTime, 4.7f);
    EXPECT_EQ(hidesOf(last), 0) << "the winner is not hidden: the ending shows him";
}

}  // namespace
