/*
 * Checks how string tables turn into key and text lookups. Each line is split at a bar, the tables
 * of the current region are merged in load order, and a key they lack is passed on to the
 * localisation package. The fixture overrides every English table, so a test sees only the lines
 * it writes itself. Overrides, file list and region must be set before LocStrings::Init, because a
 * second call loads nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShellTest.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "shell/LocStrings.h"
#include "shell/LocalizationPackage.h"

using engine::Log;
using engine::Resources;

namespace {

class LocStringsTest : public ShellTest {
protected:
    // Every table present and empty unless a test fills it.
    void SetUp() override {
        ShellTest::SetUp();
        // A resource is named by table, underscore and region, so this covers English only; a test
        // for another region supplies its own tables, as RegionChoosesTheTables does.
        for (const std::string& file : LocStrings::files) Resources::SetOverride(file + "_en", "");
    }
};

// One table line with the key and the text it must produce.
struct LineCase {
    const char* line;
    const char* key;
    const char* text;
};

TEST_F(LocStringsTest, LinesGiveKeyAndText) {
    // The text ends at a second bar, so "cut|a|b" gives "a". A bar with nothing after it still
    // defines the key, with empty text. Each marker becomes one line break, also at the start and
    // end of the text.
    const LineCase cases[] = {
        {"twoLines|First(nl)Second", "twoLines", "First\nSecond"},
        {"cut|a|b", "cut", "a"},
        {"empty|", "empty", ""},
        {"breaks|(nl)x(nl)(nl)", "breaks", "\nx\n\n"},
        {"Case|upper", "Case", "upper"},
    };
    std::string table;
    // All cases share one table because Init loads only once; their keys must differ, or the later
    // ones would be dropped as duplicates.
    for (const LineCase& c : cases) table += std::string(c.line) + "\n";
    Resources::SetOverride("stringsMenu_en", table);
    LocStrings::Init();
    for (const LineCase& c : cases) {
        ASSERT_TRUE(LocStrings::strings.ContainsKey(c.key)) << c.line;
        EXPECT_EQ(LocStrings::strings[c.key], c.text) << c.line;
    }
    EXPECT_FALSE(LocStrings::strings.ContainsKey("case"));  // keys are case-sensitive
    EXPECT_EQ(LocStrings::_strings.size(), std::size(cases));
}

TEST_F(LocStringsTest, CommentsAndEmptyLinesAddNothing) {
    // A bar inside a comment does not make it an entry. The carriage return before the newline has
    // to be stripped, or the last value would read "yes\r".
    Resources::SetOverride("itemStrings_en", "// note|not a key\n\n//|\r\nreal|yes\r\n");
    LocStrings::Init();
    EXPECT_EQ(LocStrings::_strings.size(), 1u);
    EXPECT_EQ(LocStrings::strings["real"], "yes");
    EXPECT_FALSE(LocStrings::strings.ContainsKey("// note"));
}

TEST_F(LocStringsTest, FirstTableInLoadOrderWinsWithOneWarning) {
    Resources::SetOverride("stringsMenu_en", "shared|from menu\n");
    // The duplicate costs only its own line: "own" from the same table is still loaded.
    Resources::SetOverride("itemStrings_en", "shared|from items\nown|item\n");
    LocStrings::Init();
    EXPECT_EQ(LocStrings::strings["shared"], "from menu");
    EXPECT_EQ(LocStrings::strings["own"], "item");
    std::string log = Log::TakeCapture();
    std::string warning = "duplicate localization key found, ignoring: shared";
    ASSERT_NE(log.find(warning), std::string::npos) << log;
    // The second search starts one character after the first hit, so finding nothing proves the
    // warning was logged just once.
    EXPECT_EQ(log.find(warning, log.find(warning) + 1), std::string::npos) << log;
}

TEST_F(LocStringsTest, LoadsOncePerProcessAndIgnoresLaterRegion) {
    Resources::SetOverride("stringsMenu_en", "hello|Hello\n");
    Resources::SetOverride("stringsMenu_de", "hello|Hallo\n");
    LocStrings::Init();
    // Both the region and the English text change after the first Init, so a reload of either
    // table would show up as "Hallo" or "changed".
    LocStrings::region = "de";
    Resources::SetOverride("stringsMenu_en", "hello|changed\n");
    LocStrings::Init();
    EXPECT_EQ(LocStrings::strings["hello"], "Hello");
}

TEST_F(LocStringsTest, RegionChoosesTheTables) {
    for (const std::string& file : LocStrings::files) Resources::SetOverride(file + "_de", "");
    // This must follow the loop, which would otherwise replace the German line with an empty
    // table.
    Resources::SetOverride("stringsMenu_de", "hello|Hallo\n");
    LocStrings::region = "de";
    LocStrings::Init();
    EXPECT_EQ(LocStrings::strings["hello"], "Hallo");
}

TEST_F(LocStringsTest, BrokenTablesAreReportedAndSkipped) {
    // The missing table stands between two present ones, so the "after" key shows that loading
    // goes on past it. In the first table the line without a bar is reported with its number,
    // counted from 1, and the line below it still loads.
    LocStrings::files = {"stringsMenu", "noSuchTable", "itemStrings"};
    Resources::SetOverride("stringsMenu_en", "no bar here\nok|fine\n");
    Resources::SetOverride("itemStrings_en", "after|still loaded\n");
    LocStrings::Init();
    EXPECT_EQ(LocStrings::strings["ok"], "fine");
    EXPECT_EQ(LocStrings::strings["after"], "still loaded");
    EXPECT_EQ(LocStrings::_strings.size(), 2u);
    EXPECT_TRUE(Log::CaptureContains("string table missing: noSuchTable_en"));
    EXPECT_TRUE(Log::CaptureContains("stringsMenu_en line 1"));
}

TEST_F(LocStringsTest, MissingKeysAskTheLocalisationPackage) {
    Resources::SetOverride("stringsMenu_en", "inTable|table\n");
    LocStrings::Init();
    EXPECT_FALSE(LocStrings::strings.ContainsKey("elsewhere"));
    EXPECT_FALSE(LocStrings::strings.Find("elsewhere").has_value());
    // Indexing an unknown key gives an empty string, whereas Find tells the caller that there is
    // no entry.
    EXPECT_EQ(LocStrings::strings["elsewhere"], "");

    // The source is set after Init and after "elsewhere" has already been missed, so the package
    // is asked at lookup time and an earlier miss is not remembered.
    LocalizationPackage::SetSource([](const std::string& key) -> std::optional<std::string> {
        // It answers for "inTable" as well, so a lookup that asked the package first would return
        // "package" for that key and fail below.
        if (key == "elsewhere" || key == "inTable") return "package";
        return std::nullopt;
    });
    EXPECT_TRUE(LocStrings::strings.ContainsKey("elsewhere"));
    EXPECT_EQ(LocStrings::strings["elsewhere"], "package");
    EXPECT_EQ(LocStrings::strings["inTable"], "table");  // the tables come first
}

// The shipped tables must load without a warning: no broken line, no key defined twice.
TEST_F(LocStringsTest, ShippedTablesLoadCleanly) {
    // Removes the empty tables that SetUp put in place, so that Init reads the shipped ones.
    Resources::ClearOverrides();
    LocStrings::Init();
    std::string log = Log::TakeCapture();
    EXPECT_EQ(log.find("duplicate localization key"), std::string::npos) << log;
    EXPECT_EQ(log.find("string table"), std::string::npos) << log;
    EXPECT_EQ(log.find("resource"), std::string::npos) << log;
}

}  // namespace
