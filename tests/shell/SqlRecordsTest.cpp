/*
 * Checks that records written to an SQLite database come back unchanged and that whatever does not
 * fit is refused with a message. Most tests use the fixture's in-memory database, which starts
 * with six empty tables. Values go in through Execute with bound parameters, and Query turns the
 * result rows into record objects by column name. Failures are reported in ok and message of the
 * result. The last two tests open files in a temporary data directory and put the directory
 * setting back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/Paths.h"
#include "engine/store/SqlDatabase.h"
#include "engine/ui/ScreenText.h"
#include "shell/ShellTest.h"
#include "shell/debug/DevScenes.h"
#include "shell/debug/VykDbCharInfo.h"
#include "shell/debug/VykDbItemInfo.h"
#include "shell/debug/VykDbItemState.h"
#include "shell/debug/VykDbLoadout.h"
#include "shell/debug/VykDbMan.h"
#include "shell/debug/VykDbTeamState.h"
#include "shell/debug/VykDbTest.h"
#include "support/TempDir.h"

using engine::SqlDatabase;
using engine::SqlValue;

namespace {

// Texts that would do damage if they were pasted into a statement or handled as C strings: a quote
// that ends the literal, a lone placeholder, an embedded NUL, characters of several bytes, nothing
// at all, and 1,048,576 characters. The NUL text needs its length of 10 (3 + 1 + 6), since the
// constructor would otherwise stop at the NUL.
const std::string kHostile[] = {
    "'); DROP TABLE Mans; --",
    "it's \"quoted\"",
    "?",
    std::string("nul\0inside", 10),
    "Ünïcødé Ω 兵士 🪖",
    "",
    std::string(size_t(1) << 20, 'x'),
};
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
const char* kTables[] = {"Mans",          "VykDbCharInfo",  "VykDbLoadout",
                         "VykDbItemInfo", "VykDbItemState", "VykDbTeamState"};

class SqlRecordsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        std::string error;
        // An in-memory database lives as long as its connection, so no rows pass from one test to
        // the next.
        db = SqlDatabase::Open(":memory:", error);
        ASSERT_TRUE(db) << error;
        // The braced list is evaluated in full before the loop begins, so all six tables have been
        // attempted when the first result is checked.
        for (auto made : {db->CreateTable<VykDbMan>(), db->CreateTable<VykDbCharInfo>(),
                          db->CreateTable<VykDbLoadout>(), db->CreateTable<VykDbItemInfo>(),
                          db->CreateTable<VykDbItemState>(), db->CreateTable<VykDbTeamState>()})
            ASSERT_TRUE(made.ok) << made.message;
    }
    void ExpectEveryTable() {
        // An empty table passes with 0. What is being looked for is a table that a statement has
        // dropped.
        for (const char* table : kTables) EXPECT_GE(db->CountRows(table), 0) << table;
    }
    std::unique_ptr<SqlDatabase> db;
};

TEST_F(SqlRecordsTest, EveryRecordClassRoundTripsHostileTextAndTheIntegerAndBoolExtremes) {
    for (size_t i = 0; i < std::size(kHostile); ++i) {
        const std::string& text = kHostile[i];
        // Ids alternate between the two ends of the range: kMax, kMin + 1, kMax - 2, kMin + 3 and
        // so on. They stay distinct, as the primary keys require, and the subtraction and addition
        // cannot overflow.
        const int32_t id = i % 2 ? kMin + int32_t(i) : kMax - int32_t(i);
        const bool flag = i % 2 == 0;
        SCOPED_TRACE(i);

        ASSERT_TRUE(
            db->Execute("INSERT INTO Mans (ManId, FirstName, LastName) VALUES (?, ?, ?)", {id, text, text})
                .ok);
        // The columns are qualified with an alias here, yet they must still reach the fields with
        // the plain names.
        auto men = db->Query<VykDbMan>(
            "SELECT W.ManId, W.FirstName, W.LastName FROM Mans W WHERE W.ManId = ?", {id});
        ASSERT_TRUE(men.ok) << men.message;
        ASSERT_EQ(men.rows.size(), 1u);
        EXPECT_EQ(men.rows[0].ManId, id);
        EXPECT_EQ(men.rows[0].FirstName, text);
        EXPECT_EQ(men.rows[0].LastName, text);

        ASSERT_TRUE(
            db->Execute(
                  "INSERT INTO VykDbCharInfo (CharIndex, FirstName, LastName, MugshotID, EnumeratedSpec, "
                  "CurrentHealth, MaxHealth, AttHealth, AttSpeed, AttAccuracy, AttEvasion, AttReaction, "
                  "AttSpecial, CharLevel, SkillPoints, HasSecondSlot) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {id, text, text, kMin, kMax, kMin, kMax, 1, 2, 3, 4, 5, 6, 7, 8, flag})
                .ok);
        auto chars = db->Query<VykDbCharInfo>("SELECT * FROM VykDbCharInfo WHERE CharIndex = ?", {id});
        ASSERT_EQ(chars.rows.size(), 1u) << chars.message;
        EXPECT_EQ(chars.rows[0].LastName, text);
        EXPECT_EQ(chars.rows[0].MugshotID, kMin);
        EXPECT_EQ(chars.rows[0].EnumeratedSpec, kMax);
        EXPECT_EQ(chars.rows[0].SkillPoints, 8);
        EXPECT_EQ(chars.rows[0].HasSecondSlot, flag);

        std::vector<SqlValue> loadout{id};
        // The number at the end makes the 13 texts differ, so a shifted or swapped column is
        // noticed. With the id they fill the 14 placeholders; the checks take the first text
        // column, ending in 0, and the last, ending in 12.
        for (int k = 0; k < 13; ++k) loadout.push_back(text + std::to_string(k));
        ASSERT_TRUE(
            db->Execute("INSERT INTO VykDbLoadout VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", loadout)
                .ok);
        auto loadouts = db->Query<VykDbLoadout>("SELECT * FROM VykDbLoadout WHERE LoadoutID = ?", {id});
        ASSERT_EQ(loadouts.rows.size(), 1u) << loadouts.message;
        EXPECT_EQ(loadouts.rows[0].GunID, text + "0");
        EXPECT_EQ(loadouts.rows[0].InvSlot1, text + "12");

        // The hostile text stays part of the key, so it is also tried in a WHERE clause. The empty
        // text, at index 5, becomes "#5".
        const std::string key = text + "#" + std::to_string(i);  // text keys must differ
        ASSERT_TRUE(
            db->Execute("INSERT INTO VykDbItemInfo VALUES (?, ?, ?, ?, ?)", {key, text, kMin, kMax, flag})
                .ok);
        auto infos = db->Query<VykDbItemInfo>("SELECT * FROM VykDbItemInfo WHERE ItemName = ?", {key});
        ASSERT_EQ(infos.rows.size(), 1u) << infos.message;
        EXPECT_EQ(infos.rows[0].ItemType, text);
        EXPECT_EQ(infos.rows[0].SilverPrice, kMin);
        EXPECT_EQ(infos.rows[0].GoldPrice, kMax);
        EXPECT_EQ(infos.rows[0].IsStock, flag);

        // Without a column list the values follow the table's column order, so kMin lands in
        // AmountEquipped. The flag is inverted against the item info row, which keeps the two
        // tables' answers apart.
        ASSERT_TRUE(
            db->Execute("INSERT INTO VykDbItemState VALUES (?, ?, ?, ?)", {key, kMax, kMin, !flag}).ok);
        auto states = db->Query<VykDbItemState>("SELECT * FROM VykDbItemState WHERE ItemName = ?", {key});
        ASSERT_EQ(states.rows.size(), 1u) << states.message;
        EXPECT_EQ(states.rows[0].ItemName, key);
        EXPECT_EQ(states.rows[0].AmountEquipped, kMin);
        EXPECT_EQ(states.rows[0].IsStock, !flag);

        ASSERT_TRUE(
            db->Execute("INSERT INTO VykDbTeamState VALUES (?, ?, ?, ?, ?)", {id, kMin, kMax, 0, -1}).ok);
        auto teams = db->Query<VykDbTeamState>("SELECT * FROM VykDbTeamState WHERE TeamID = ?", {id});
        ASSERT_EQ(teams.rows.size(), 1u) << teams.message;
        EXPECT_EQ(teams.rows[0].Member1, kMax);
        EXPECT_EQ(teams.rows[0].Member3, -1);
    }
    ExpectEveryTable();
    // One row per text, seven in all: no text ended its statement early or added a second one.
    EXPECT_EQ(db->CountRows("Mans"), int64_t(std::size(kHostile)));
}

TEST_F(SqlRecordsTest, RowsThatDoNotFitTheirColumnsAreRefusedNotCut) {
    struct Case {
        const char* what;
        engine::SqlRows<VykDbMan> rows;
    };
    // SQLite integers have 64 bits, so 2147483648 (kMax + 1) and -2147483649 (kMin - 1) are valid
    // results there. The limit has to be enforced when the value is put into an int32 field. The
    // other cases have the wrong type for their field, and '7' is not converted although it looks
    // like a number.
    const Case cases[] = {
        {"above int32", db->Query<VykDbMan>("SELECT 2147483648 AS ManId, 'a' AS FirstName")},
        {"below int32", db->Query<VykDbMan>("SELECT -2147483649 AS ManId")},
        {"a real", db->Query<VykDbMan>("SELECT 1.5 AS ManId")},
        {"a text for an integer", db->Query<VykDbMan>("SELECT '7' AS ManId")},
        {"an integer for a text", db->Query<VykDbMan>("SELECT 1 AS ManId, 5 AS FirstName")},
        {"a NULL", db->Query<VykDbMan>("SELECT 1 AS ManId, NULL AS LastName")},
        {"a blob", db->Query<VykDbMan>("SELECT 1 AS ManId, x'00' AS LastName")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.rows.ok) << c.what;
        // A failed query hands out no rows, not even a partly filled one, and its message counts
        // rows from 1.
        EXPECT_TRUE(c.rows.rows.empty()) << c.what;
        EXPECT_NE(c.rows.message.find("row 1"), std::string::npos) << c.what << ": " << c.rows.message;
    }
    // A bool is stored as an integer, so 2 has the right type and is refused for its value.
    auto bools = db->Query<VykDbItemInfo>("SELECT 'k' AS ItemName, 2 AS IsStock");
    EXPECT_FALSE(bools.ok);

    // The table holds what it declares: a value of another type, a NULL or a bool of 2 never goes in.
    EXPECT_FALSE(db->Execute("INSERT INTO Mans VALUES ('x', 'a', 'b')").ok);
    // NOT NULL stops this one, and the CHECK on IsStock stops the 2 in the next.
    EXPECT_FALSE(db->Execute("INSERT INTO Mans VALUES (1, NULL, 'b')").ok);
    EXPECT_FALSE(db->Execute("INSERT INTO VykDbItemState VALUES ('k', 1, 1, 2)").ok);
}

TEST_F(SqlRecordsTest, ColumnsMapByNameWithoutTheirTableUnknownOnesIgnoredAbsentOnesDefault) {
    // The order differs from the record's, Extra has no field, and LastName is absent and keeps
    // its empty default.
    auto rows = db->Query<VykDbMan>("SELECT 5 AS Extra, 'Ann' AS FirstName, 9 AS ManId");
    ASSERT_TRUE(rows.ok) << rows.message;
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0].ManId, 9);
    EXPECT_EQ(rows.rows[0].FirstName, "Ann");
    EXPECT_EQ(rows.rows[0].LastName, "");
}

TEST_F(SqlRecordsTest, StatementsAreCheckedBeforeTheyRun) {
    // The number of values is compared with the number of placeholders, so a missing value is an
    // error and not a silent NULL.
    const auto countMismatch = db->Execute("INSERT INTO Mans VALUES (?, ?, ?)", {1, std::string("a")});
    EXPECT_FALSE(countMismatch.ok);
    EXPECT_NE(countMismatch.message.find("takes 3 values, 2 given"), std::string::npos);
    // Text after the first statement makes the whole call fail. The first half must not run
    // either: the insert of ManId 1 below succeeds only if the id is still free.
    EXPECT_FALSE(db->Execute("INSERT INTO Mans VALUES (1, 'a', 'b'); DROP TABLE Mans").ok);
    EXPECT_FALSE(db->Execute("SELECT load_extension('x')").ok);
    const auto taken =
        db->Execute("INSERT INTO Mans VALUES (?, ?, ?)", {1, std::string("a"), std::string("b")});
    ASSERT_TRUE(taken.ok);
    const auto again =
        db->Execute("INSERT INTO Mans VALUES (?, ?, ?)", {1, std::string("a"), std::string("b")});
    EXPECT_FALSE(again.ok);
    // The same id a second time breaks the primary key, which SQLite reports as a UNIQUE failure.
    EXPECT_NE(again.message.find("UNIQUE"), std::string::npos) << again.message;
    ExpectEveryTable();
}

TEST_F(SqlRecordsTest, TheSchemaIsStrictWithItsKeyAndCheckedBools) {
    // VykDbMan has a table name of its own, while VykDbTeamState uses its class name.
    EXPECT_EQ(SqlDatabase::TableOf<VykDbMan>(), "Mans");
    EXPECT_EQ(SqlDatabase::TableOf<VykDbTeamState>(), "VykDbTeamState");
    // The whole text is compared, because the refusals tested above rest on it: STRICT makes
    // SQLite check the types, and CHECK limits a bool to 0 and 1. IF NOT EXISTS lets a file that
    // already has the table be opened again.
    const std::string schema = SqlDatabase::SchemaText(SqlDatabase::TableOf<VykDbItemState>(),
                                                       SqlDatabase::ColumnsOf<VykDbItemState>());
    EXPECT_EQ(
        schema,
        "CREATE TABLE IF NOT EXISTS \"VykDbItemState\" (\"ItemName\" TEXT NOT NULL PRIMARY KEY, "
        "\"AmountOwned\" INTEGER NOT NULL, \"AmountEquipped\" INTEGER NOT NULL, \"IsStock\" INTEGER NOT NULL "
        "CHECK (\"IsStock\" IN (0, 1))) STRICT");
}

TEST_F(SqlRecordsTest, OnlyPlainFileNamesOfTheDataDirectoryOpen) {
    // A name is refused when it is empty, holds a slash of either kind or two dots in a row, is a
    // lone dot, or looks like a URI. The settings store's own file is barred in any letter case,
    // and so is its journal.
    for (const char* name : {"", ".", "..", "../x.db", "a/b.db", "a\\b.db", "file:x.db?mode=rwc",
                             "settings.db", "Settings.DB", "settings.db-journal", "x..db"})
        EXPECT_FALSE(SqlDatabase::IsAllowedName(name)) << name;
    for (const char* name : {"records.db", ":memory:", "names"})
        EXPECT_TRUE(SqlDatabase::IsAllowedName(name)) << name;

    TempDir dir;
    engine::Paths::SetDataDir(dir.path());
    std::string error;
    EXPECT_FALSE(SqlDatabase::Open("settings.db", error));
    // The refusal has to come before SQLite opens the name, since opening would create the file.
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.db"));
    EXPECT_TRUE(SqlDatabase::Open("records.db", error)) << error;
    EXPECT_TRUE(std::filesystem::exists(dir / "records.db"));
    // Put back because the temporary directory goes away with this test.
    engine::Paths::SetDataDir({});
}

// The test scene on a database of its own: rows in ManId order at start, the inserted row at frame 182,
// and a second run whose drawn id is taken says so.
TEST_F(SqlRecordsTest, TheSceneShowsTheRowsThenTheInsertedOneOrARefusedInsert) {
    TempDir dir;
    engine::Paths::SetDataDir(dir.path());
    {
        // The inner block closes this connection before the scene opens the same file.
        std::string error;
        auto file = SqlDatabase::Open("records_test.db", error);
        ASSERT_TRUE(file) << error;
        ASSERT_TRUE(file->CreateTable<VykDbMan>().ok);
        // 70 goes in before 2, so the expected text shows that the rows are sorted. Both ids lie
        // outside the 4 to 58 that the scene draws from, so its insert cannot collide and its row
        // must appear between them.
        ASSERT_TRUE(file->Execute("INSERT INTO Mans VALUES (?, 'Zed', 'Last')", {70}).ok);
        ASSERT_TRUE(file->Execute("INSERT INTO Mans VALUES (?, 'Amy', 'First')", {2}).ok);
    }
    DevScenes::BuildSqlRecordsTest();
    auto* test = engine::Object::Find("VykDbTest")->GetComponent<VykDbTest>();
    auto* text = test->gameObject()->GetComponent<engine::ScreenText>();
    RunFrames(1);
    EXPECT_EQ(text->text, "2 Amy First\n70 Zed Last\n");
    // The insert has already been tried by the first frame, but the text still shows the rows as
    // they were before it.
    EXPECT_TRUE(test->insertRefusal().empty()) << test->insertRefusal();
    const int id = test->insertedId();
    EXPECT_GE(id, 4);
    EXPECT_LE(id, 58);
    // One frame has run already, so this ends exactly on the frame of the second query.
    RunFrames(VykDbTest::kSecondQueryFrame - 1);
    EXPECT_EQ(text->text, "2 Amy First\n" + std::to_string(id) + " dfsdfhds dirhoih94fih\n70 Zed Last\n");

    // With every id the scene can draw taken, its insert is refused and frame 182 says so.
    engine::ResetRegistry::ResetAll();
    // Set again after the reset, so that the second scene opens the same file with the rows of the
    // first run.
    engine::Paths::SetDataDir(dir.path());
    {
        std::string error;
        auto file = SqlDatabase::Open("records_test.db", error);
        // OR IGNORE passes over the id that the first run inserted. Afterwards all 55 ids from 4
        // to 58 are taken, so whichever one is drawn must be refused.
        for (int taken = 4; taken <= 58; ++taken)
            file->Execute("INSERT OR IGNORE INTO Mans VALUES (?, 'T', 'T')", {taken});
    }
    DevScenes::BuildSqlRecordsTest();
    auto* second = engine::Object::Find("VykDbTest")->GetComponent<VykDbTest>();
    RunFrames(VykDbTest::kSecondQueryFrame);
    EXPECT_NE(second->insertRefusal().find("UNIQUE"), std::string::npos) << second->insertRefusal();
    const std::string shown = second->gameObject()->GetComponent<engine::ScreenText>()->text;
    EXPECT_NE(shown.find("insert of " + std::to_string(second->insertedId()) + " refused"), std::string::npos)
        << shown;
    // Two seeded rows, 55 drawn ids and the line about the refusal make 58 lines; the first run's
    // row is one of the 55.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 2 + 55 + 1);
    engine::Paths::SetDataDir({});
}

}  // namespace
