/*
 * Checks SettingsStore as a typed key and value map in memory that is backed by an SQLite file.
 * Setters and deletes change memory, Save and Close carry the changes to the file, and Open reads
 * them back. Many tests therefore save, drop the memory with Reopen and read again, so that a
 * value can only have come from the file. The rest give Open a damaged, foreign or unreachable
 * file and check the result, the log and any file moved aside.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "support/TempDir.h"

using engine::Log;
using engine::SettingsStore;

namespace {

class StoreTest : public testing::Test {
protected:
    void SetUp() override {
        engine::ResetRegistry::ResetAll();
        Log::StartCapture();
    }
    void TearDown() override { engine::ResetRegistry::ResetAll(); }

    // Forgets memory without saving, as a killed process would, and reads the file again.
    void Reopen() {
        SettingsStore::ResetForTests();
        // A failed ASSERT returns from Reopen alone; the calling test goes on.
        ASSERT_TRUE(SettingsStore::Open(dbPath));
    }

    TempDir dir;
    // Built from dir, which must stay declared above it because members are initialised in
    // declaration order.
    std::filesystem::path dbPath = dir / "settings.db";
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the file through a connection of its own, to plant rows and tables that the store would
// not write. The text may hold several statements separated by semicolons. Callers run it while
// the store is reset or not yet opened.
void ExecSql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace

TEST_F(StoreTest, KeyHoldsOneValueOfOneType) {
    // One action on key "k" and what each getter must then answer. Expected values of -1, -1.f and
    // "d" are the fallbacks passed by the loop below, meaning that the key is missing or holds
    // another type.
    struct Case {
        const char* name;
        std::function<void()> act;
        bool has;
        int32_t asInt;
        float asFloat;
        std::string asString;
    };
    // After "string over int" GetInt gives its fallback -1 and not the earlier 5, as a key keeps
    // only its latest value and type. A stored empty string counts as present, so "" is answered
    // instead of "d".
    const Case cases[] = {
        {"never set", [] {}, false, -1, -1.f, "d"},
        {"int", [] { SettingsStore::SetInt("k", 5); }, true, 5, -1.f, "d"},
        {"float", [] { SettingsStore::SetFloat("k", 2.25f); }, true, -1, 2.25f, "d"},
        {"string", [] { SettingsStore::SetString("k", "x"); }, true, -1, -1.f, "x"},
        {"empty string", [] { SettingsStore::SetString("k", ""); }, true, -1, -1.f, ""},
        {"string over int",
         [] {
             SettingsStore::SetInt("k", 5);
             SettingsStore::SetString("k", "x");
         },
         true, -1, -1.f, "x"},
        {"int over float",
         [] {
             SettingsStore::SetFloat("k", 1.5f);
             SettingsStore::SetInt("k", 9);
         },
         true, 9, -1.f, "d"},
        {"deleted",
         [] {
             SettingsStore::SetInt("k", 5);
             SettingsStore::DeleteKey("k");
         },
         false, -1, -1.f, "d"},
        {"deleted all",
         [] {
             SettingsStore::SetString("k", "x");
             SettingsStore::DeleteAll();
         },
         false, -1, -1.f, "d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty store, so no value of "k" carries over from the one
        // before.
        SettingsStore::ResetForTests();
        c.act();
        EXPECT_EQ(SettingsStore::HasKey("k"), c.has);
        EXPECT_EQ(SettingsStore::GetInt("k", -1), c.asInt);
        EXPECT_EQ(SettingsStore::GetFloat("k", -1.f), c.asFloat);
        EXPECT_EQ(SettingsStore::GetString("k", "d"), c.asString);
    }
    SettingsStore::ResetForTests();
    // With no fallback given, a missing key reads as zero or as empty text.
    EXPECT_EQ(SettingsStore::GetInt("k"), 0);
    EXPECT_EQ(SettingsStore::GetFloat("k"), 0.f);
    EXPECT_EQ(SettingsStore::GetString("k"), "");
}

TEST_F(StoreTest, WorksInMemoryBeforeOpen) {
    EXPECT_FALSE(SettingsStore::IsOpen());
    SettingsStore::SetInt("a", 3);
    // With no file open Save reports failure, but the value stays readable.
    EXPECT_FALSE(SettingsStore::Save());
    EXPECT_EQ(SettingsStore::GetInt("a"), 3);
}

TEST_F(StoreTest, ReopenRestoresWhatWasSavedAndNotWhatWasNot) {
    ASSERT_TRUE(SettingsStore::Open(dbPath));
    SettingsStore::SetInt("a", 1);
    SettingsStore::SetString("b", "kept");
    SettingsStore::SetFloat("gone", 1.f);
    ASSERT_TRUE(SettingsStore::Save());
    // The key was already saved once, so this deletion has to remove a row from the file and not
    // just an entry in memory.
    SettingsStore::DeleteKey("gone");
    ASSERT_TRUE(SettingsStore::Save());

    // An overwrite, a new key and a deletion, none of them saved: Reopen must undo all three.
    SettingsStore::SetInt("a", 2);
    SettingsStore::SetInt("c", 3);
    SettingsStore::DeleteKey("b");
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt("a"), 1);
    EXPECT_EQ(SettingsStore::GetString("b"), "kept");
    EXPECT_FALSE(SettingsStore::HasKey("c"));
    EXPECT_FALSE(SettingsStore::HasKey("gone"));

    // Close saves what is pending.
    SettingsStore::SetInt("a", 2);
    SettingsStore::Close();
    EXPECT_FALSE(SettingsStore::IsOpen());
    // Closing ends the link to the file but keeps the values in memory.
    EXPECT_EQ(SettingsStore::GetInt("a"), 2);
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt("a"), 2);
}

TEST_F(StoreTest, DeleteAllReachesTheFileOnSave) {
    ASSERT_TRUE(SettingsStore::Open(dbPath));
    SettingsStore::SetInt("a", 1);
    SettingsStore::SetInt("b", 2);
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::DeleteAll();
    // Set after DeleteAll and before the save, so the save has to clear the old rows without
    // losing this one.
    SettingsStore::SetInt("after", 7);
    ASSERT_TRUE(SettingsStore::Save());
    Reopen();
    EXPECT_FALSE(SettingsStore::HasKey("a"));
    EXPECT_FALSE(SettingsStore::HasKey("b"));
    EXPECT_EQ(SettingsStore::GetInt("after"), 7);
}

TEST_F(StoreTest, ValuesRoundTripExactly) {
    // Values that a conversion to decimal text or a careless comparison could change: negative
    // zero, the smallest denormal, an infinity and two NaNs with particular bit patterns.
    const float floats[] = {0.1f,
                            -0.f,
                            3.14159274f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7fc01234u),
                            std::bit_cast<float>(0xffffffffu)};
    const int32_t ints[] = {0, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    // Text must come back byte for byte. The NUL case needs its length of 10 to get past the
    // terminator, the quoted one would break a statement pasted together from strings, and the
    // last is not valid UTF-8.
    const std::string texts[] = {"",
                                 "plain",
                                 "caf\xc3\xa9 \xe2\x9c\x93",
                                 std::string("nul\0inside", 10),
                                 "'); DROP TABLE settings; --",
                                 "\xff\xfe not utf-8"};
    ASSERT_TRUE(SettingsStore::Open(dbPath));
    for (size_t i = 0; i < std::size(floats); ++i)
        SettingsStore::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) SettingsStore::SetInt("i" + std::to_string(i), ints[i]);
    // The text is part of the key too, so keys make the same round trip. The suffix keeps the key
    // for the empty text from being empty itself.
    for (size_t i = 0; i < std::size(texts); ++i) SettingsStore::SetString(texts[i] + "#key", texts[i]);
    ASSERT_TRUE(SettingsStore::Save());
    Reopen();
    for (size_t i = 0; i < std::size(floats); ++i) {
        // Compared as bits, because a NaN is unequal to itself and -0.f equals 0.f. The fallback
        // 5.f is none of the stored values, so a lost key would show.
        EXPECT_EQ(std::bit_cast<uint32_t>(SettingsStore::GetFloat("f" + std::to_string(i), 5.f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << i;
    }
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(SettingsStore::GetInt("i" + std::to_string(i), 5), ints[i]);
    for (const std::string& text : texts) EXPECT_EQ(SettingsStore::GetString(text + "#key", "?"), text);
}

TEST_F(StoreTest, DamagedFileIsMovedAsideAndAFreshStoreStarted) {
    // An SQLite file begins with a fixed header text, which a run of x does not match.
    const std::string garbage(4096, 'x');
    std::ofstream(dbPath, std::ios::binary) << garbage;

    EXPECT_TRUE(SettingsStore::Open(dbPath));
    EXPECT_TRUE(Log::CaptureContains("damaged settings store moved to"));
    // The damaged file is renamed with its bytes intact, so its content is still there to examine.
    EXPECT_EQ(ReadFile(dir / "settings.db.corrupt-1"), garbage);
    SettingsStore::SetInt("a", 1);
    ASSERT_TRUE(SettingsStore::Save());
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt("a"), 1);

    // A second damaged file takes the next free name.
    SettingsStore::ResetForTests();
    // Replaces the good store written above with garbage again, while settings.db.corrupt-1 still
    // exists.
    std::ofstream(dbPath, std::ios::binary | std::ios::trunc) << garbage;
    EXPECT_TRUE(SettingsStore::Open(dbPath));
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db.corrupt-2"));
}

TEST_F(StoreTest, DamagedPagesAreFoundBeforeUse) {
    ASSERT_TRUE(SettingsStore::Open(dbPath));
    // 500 values of 100 characters take at least 50,000 bytes, so the range overwritten below,
    // from 4096 up to 12288, lies well inside the file.
    for (int i = 0; i < 500; ++i) SettingsStore::SetString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::ResetForTests();
    {
        // Scribble over the pages after the header page: the table's b-tree no longer parses.
        std::fstream file(dbPath, std::ios::binary | std::ios::in | std::ios::out);
        // The header page stays intact, so the file still looks like a database and the damage
        // shows only when its contents are checked. The stream closes at the end of this block,
        // which puts the noise in the file before Open reads it.
        file.seekp(4096);
        const std::string noise(8192, '\x5a');
        file.write(noise.data(), std::streamsize(noise.size()));
    }
    EXPECT_TRUE(SettingsStore::Open(dbPath));
    EXPECT_TRUE(Log::CaptureContains("is damaged"));
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db.corrupt-1"));
    // The store in use is the fresh one, so none of the 500 keys is present.
    EXPECT_FALSE(SettingsStore::HasKey("key0"));
}

TEST_F(StoreTest, MalformedRowsAreSkippedAndLogged) {
    ASSERT_TRUE(SettingsStore::Open(dbPath));
    SettingsStore::SetInt("good", 4);
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::ResetForTests();
    // Each row breaks one rule: text under kind 0, which holds integers; 4294967296, which is 2^32
    // and does not fit an int32; an unknown kind 9; and text under kind 1, which holds floats.
    ExecSql(dbPath,
            "INSERT INTO settings VALUES('text as int', 0, 'x'), ('too big', 0, 4294967296), "
            "('bad kind', 9, 1), ('float as text', 1, 'y')");
    ASSERT_TRUE(SettingsStore::Open(dbPath));
    EXPECT_EQ(SettingsStore::GetInt("good"), 4);
    EXPECT_FALSE(SettingsStore::HasKey("too big"));
    EXPECT_TRUE(Log::CaptureContains("ignored 4 malformed row(s)"));

    // Deleting a key that failed to load removes its row as well.
    SettingsStore::DeleteKey("bad kind");
    // The skipped key was never in memory, so the deletion has to be remembered for the file
    // anyway. The count falls from 4 to 3, which shows that the save left the other malformed rows
    // in place.
    ASSERT_TRUE(SettingsStore::Save());
    Reopen();
    EXPECT_TRUE(Log::CaptureContains("ignored 3 malformed row(s)"));
}

TEST_F(StoreTest, UnusableLocationKeepsWorkingInMemory) {
    std::ofstream(dir / "file") << "a file, not a folder";
    // A regular file stands where a folder is needed, so no database can be created below it.
    EXPECT_FALSE(SettingsStore::Open(dir / "file" / "settings.db"));
    EXPECT_TRUE(Log::CaptureContains("settings are kept in memory only"));
    EXPECT_FALSE(SettingsStore::IsOpen());
    // After the failed Open the store behaves as it does before any Open: values are kept and
    // read, and Save answers false.
    SettingsStore::SetInt("a", 1);
    EXPECT_EQ(SettingsStore::GetInt("a"), 1);
    EXPECT_FALSE(SettingsStore::Save());
}

TEST_F(StoreTest, ForeignDatabaseIsLeftAlone) {
    // A valid database whose settings table has other columns. It is not damaged, so Open must
    // fail without moving it aside or starting a new store in its place.
    ExecSql(dbPath, "CREATE TABLE settings(name TEXT); INSERT INTO settings VALUES('theirs')");
    EXPECT_FALSE(SettingsStore::Open(dbPath));
    EXPECT_TRUE(Log::CaptureContains("cannot open settings store"));
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.db.corrupt-1"));
}
