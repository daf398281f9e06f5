/*
 * Gives order text to OrdersFile::Parse and checks the turns it fills in, or the exact message
 * when it refuses a line. Parse reports failure by returning false and writing `error`, which
 * names the line and the reason. Load takes a path instead and has its own messages for a path it
 * cannot read as a file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mission/OrdersFile.h"

namespace {

using TV = Character::TacticVariation;

// Goes through most order kinds in one text. The closing "turn" opens a third turn with nothing in
// it, which still counts.
TEST(OrdersFileTest, ReadsTurnsOrdersCellsFacingsAndTargets) {
    const std::string text =
        "# two turns\n"
        "turn\n"
        "0 move 3,4 5,4@90   # walk, face east at the end\n"
        "1 sprint 6,2\n"
        "3 hold @270\n"
        "turn\n"
        "0 flash 8,9\n"
        "1 twogrenades 8,9 9,9\n"
        "2 stabilize 1\n"
        "3 item 1 2\n"
        "turn\n";
    std::vector<TurnOrders> turns;
    std::string error;
    ASSERT_TRUE(OrdersFile::Parse(text, turns, error)) << error;
    ASSERT_EQ(turns.size(), 3u);
    ASSERT_EQ(turns[0].orders.size(), 3u);
    const PlannedOrder& move = turns[0].orders[0];
    EXPECT_EQ(move.line, 3);
    EXPECT_EQ(move.variation, TV::Move);
    ASSERT_EQ(move.cells.size(), 2u);
    EXPECT_EQ(move.cells[0].x, 3);
    EXPECT_EQ(move.cells[0].z, 4);
    // A facing belongs to the waypoint that carries the @, so the first one has none. For hold,
    // which has no cell, it is stored on the order itself.
    EXPECT_FALSE(move.cells[0].facing);
    EXPECT_EQ(move.cells[1].facing, 90.0f);
    EXPECT_EQ(turns[0].orders[2].variation, TV::HoldPosition);
    EXPECT_EQ(turns[0].orders[2].facing, 270.0f);

    const std::vector<PlannedOrder>& second = turns[1].orders;
    // Flash shares the grenade's variation and is told apart by isFlash.
    EXPECT_EQ(second[0].variation, TV::UseGrenade);
    EXPECT_TRUE(second[0].isFlash);
    EXPECT_EQ(second[1].variation, TV::CatchTactic);
    EXPECT_EQ(second[1].cells.size(), 2u);
    EXPECT_EQ(second[2].targetSoldier, 1);
    // For item, the slot comes first and the receiving soldier second.
    EXPECT_EQ(second[3].itemSlot, 1);
    EXPECT_EQ(second[3].targetSoldier, 2);
    EXPECT_TRUE(turns[2].orders.empty());  // a turn without orders: everyone holds
}

// The first "turn" line here starts turn two, since an order already stands before it. A leading
// "turn", as in the test above, adds no empty turn in front.
TEST(OrdersFileTest, OrdersBeforeTheFirstTurnLineBelongToTurnOne) {
    std::vector<TurnOrders> turns;
    std::string error;
    ASSERT_TRUE(OrdersFile::Parse("0 surprise 3\nturn\n1 regenerate\n", turns, error)) << error;
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0].orders[0].variation, TV::Surprise);
    EXPECT_EQ(turns[0].orders[0].targetEnemy, 3);
    EXPECT_EQ(turns[1].orders[0].variation, TV::Regeneration);
}

TEST(OrdersFileTest, ABadLineIsNamedWithItsNumberAndWhy) {
    // The text is a std::string because one case contains a NUL, at which a plain C string would
    // end. Its explicit length of 31 is 7 + 13 for the first two lines and 11 for the third, NUL
    // included.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"4 move 1,1", "line 1: \"4\" is not a soldier (0 to 3)"},
        {"0 fly 1,1", "line 1: unknown order kind \"fly\""},
        {"\n0 move", "line 2: move needs at least one waypoint (x,z or x,z@degrees)"},
        {"0 move 1;1", "line 1: \"1;1\" is not a cell (x,z)"},
        {"0 move 1,1@east", "line 1: \"1,1@east\" has no facing in degrees after @"},
        {"0 grenade 1,1@90", "line 1: \"1,1@90\" gives a facing where only a cell is read"},
        {"0 grenade", "line 1: grenade takes 1 argument, not 0"},
        {"0 suppress", "line 1: suppress takes 1 argument, not 0"},
        {"0 suppress 90", "line 1: \"90\" is not a facing (@degrees)"},
        {"0 stabilize 7", "line 1: \"7\" is not a soldier (0 to 3)"},
        {"0 item 2", "line 1: \"2\" is not an item slot (0 or 1)"},
        {"0 surprise", "line 1: surprise takes 1 argument, not 0"},
        {"0 surprise x", "line 1: \"x\" is not an enemy (its place in the battle's list, from 0)"},
        {"0 regenerate now", "line 1: regenerate takes 0 arguments, not 1"},
        {"0 hold\n0 sprint 2,2", "line 2: soldier 0 already has an order this turn (line 1)"},
        {"turn 2", "line 1: \"turn\" stands alone on its line"},
        {"0 hold @90 now", "line 1: hold takes 0 to 1 arguments, not 2"},
        {"0 wedge 3,3 4,4", "line 1: wedge takes 1 argument, not 2"},
        // A NUL would cut the word "move" short and the order after it unread.
        {std::string("0 hold\n1 sprint 1,1\n2 mo\0ve 2,2", 31), "line 3: holds a NUL byte"},
    };
    for (const auto& c : cases) {
        std::vector<TurnOrders> turns;
        std::string error;
        EXPECT_FALSE(OrdersFile::Parse(c.text, turns, error)) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
}

// Failures to read the file carry the path instead of a line number.
TEST(OrdersFileTest, AMissingFileIsAClearError) {
    std::vector<TurnOrders> turns;
    std::string error;
    EXPECT_FALSE(OrdersFile::Load("/nonexistent/orders.txt", turns, error));
    EXPECT_EQ(error, "cannot read the orders file /nonexistent/orders.txt");
    // A directory opens as an empty stream: it must not play as a file without orders.
    EXPECT_FALSE(OrdersFile::Load("/tmp", turns, error));
    EXPECT_EQ(error, "the orders file /tmp is a directory, not an orders file");
}

}  // namespace
