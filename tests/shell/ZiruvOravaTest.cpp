/*
 * Tests the shell's settings front end in both of its modes: by default calls pass through to the
 * engine's settings store, and with fileSaveVersion set they work on static maps, one per value
 * type, that are saved to and loaded from a text file. Round-trip tests fill the maps, save, clear
 * them and load again, so that what they then read must have come from the file. The rest covers
 * the file's format, locale independence, replacement of the file, and custom levels, which are
 * kept as separate files in a CustomLevels directory beside it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <locale>
#include <sstream>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Culture.h"
#include "engine/platform/Paths.h"
#include "engine/store/SettingsStore.h"
#include "shell/ZiruvOrava.h"
#include "support/TempDir.h"

namespace {

// Binary mode keeps the bytes as stored, with no newline translation. A file that cannot be opened
// reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ZiruvOravaTest : public testing::Test {
protected:
    void SetUp() override {
        // The reset has to come first: run after the next two calls, it could undo the data
        // directory or the capture they set up.
        engine::ResetRegistry::ResetAll();
        engine::Paths::SetDataDir(dir.path());
        engine::Log::StartCapture();
    }
    void TearDown() override { engine::ResetRegistry::ResetAll(); }

    // Leaves file mode's maps empty, as a new process would find them.
    static void ForgetMaps() {
        ZiruvOrava::ints.clear();
        ZiruvOrava::floats.clear();
        ZiruvOrava::strings.clear();
    }

    // Call this before the first Set of a test, or the value goes to the engine's store instead of
    // the maps. The flag is static, so it outlives the fixture object unless it is reset.
    static void UseFileMode() { ZiruvOrava::fileSaveVersion = true; }
    // Holds only while fileSavePath has its default value; a test that changes it moves the file.
    std::filesystem::path SettingsFile() const { return dir / "tavrn.zadov"; }

    TempDir dir;
};

}  // namespace

TEST_F(ZiruvOravaTest, EngineModeForwardsToTheEngineStore) {
    // A missing key gives the caller's default, and reading it must not create the key, which the
    // next line checks.
    EXPECT_EQ(ZiruvOrava::GetInt("x", 7), 7);
    EXPECT_FALSE(ZiruvOrava::HasKey("x"));

    ZiruvOrava::SetInt("count", 3);
    ZiruvOrava::SetFloat("volume", 0.75f);
    ZiruvOrava::SetString("name", "Alpha");
    EXPECT_EQ(engine::SettingsStore::GetInt("count"), 3);
    EXPECT_EQ(engine::SettingsStore::GetFloat("volume"), 0.75f);
    EXPECT_EQ(engine::SettingsStore::GetString("name"), "Alpha");
    EXPECT_EQ(ZiruvOrava::GetFloat("volume", 1.f), 0.75f);
    EXPECT_TRUE(ZiruvOrava::HasKey("name"));
    // The int went to the engine's store, so file mode's map has to stay empty.
    EXPECT_TRUE(ZiruvOrava::ints.empty());

    ZiruvOrava::DeleteKey("count");
    EXPECT_FALSE(engine::SettingsStore::HasKey("count"));
    ZiruvOrava::DeleteAll();
    EXPECT_FALSE(engine::SettingsStore::HasKey("name"));
}

TEST_F(ZiruvOravaTest, EngineModeSaveFlushesTheStoreFile) {
    ASSERT_TRUE(engine::SettingsStore::Open(dir / "settings.db"));
    ZiruvOrava::SetInt("kept", 11);
    EXPECT_TRUE(ZiruvOrava::SaveToDisk());
    // Resetting and reopening the store means the 11 read below has to come from settings.db, not
    // from memory.
    engine::SettingsStore::ResetForTests();
    ASSERT_TRUE(engine::SettingsStore::Open(dir / "settings.db"));
    EXPECT_EQ(ZiruvOrava::GetInt("kept", 0), 11);
    // In this mode a load succeeds although the text settings file was never written.
    EXPECT_TRUE(ZiruvOrava::LoadFromDisk());
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

TEST_F(ZiruvOravaTest, FileModeKeepsOneMapPerType) {
    UseFileMode();
    ZiruvOrava::SetInt("k", 5);
    ZiruvOrava::SetString("k", "five");
    EXPECT_EQ(ZiruvOrava::GetInt("k", 0), 5);
    EXPECT_EQ(ZiruvOrava::GetString("k", ""), "five");
    // "k" has an int and a string but no float, so the default comes back instead of a converted
    // 5.
    EXPECT_EQ(ZiruvOrava::GetFloat("k", 2.5f), 2.5f);
    EXPECT_TRUE(ZiruvOrava::HasKey("k"));
    EXPECT_FALSE(engine::SettingsStore::HasKey("k"));

    // One delete has to remove the key from every map that holds it, here the ints and the
    // strings.
    ZiruvOrava::DeleteKey("k");
    EXPECT_FALSE(ZiruvOrava::HasKey("k"));
    EXPECT_EQ(ZiruvOrava::GetString("k", "gone"), "gone");

    ZiruvOrava::SetFloat("f", 1.f);
    EXPECT_TRUE(ZiruvOrava::HasKey("f"));
    ZiruvOrava::DeleteAll();
    EXPECT_FALSE(ZiruvOrava::HasKey("f"));
    EXPECT_TRUE(ZiruvOrava::initialized);
}

TEST_F(ZiruvOravaTest, FileModeSaveAndLoadRoundTrip) {
    UseFileMode();
    EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
    ZiruvOrava::SetInt("launches", 12);
    ZiruvOrava::SetInt("neg", -40);
    // One third has no exact binary or short decimal form, so the exact comparison after loading
    // fails if too few digits are written. The value after it lies close to the largest float,
    // about 3.4e38.
    ZiruvOrava::SetFloat("third", 1.f / 3.f);
    ZiruvOrava::SetFloat("big", 3.0e38f);
    ZiruvOrava::SetString("squad", "{\"SquadName\":\"Alpha Team\"}");
    ZiruvOrava::SetString("empty", "");
    ASSERT_TRUE(ZiruvOrava::SaveToDisk());
    EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
    EXPECT_TRUE(engine::Log::CaptureContains("attempting to save to " + SettingsFile().string()));

    ForgetMaps();
    ASSERT_TRUE(ZiruvOrava::LoadFromDisk());
    EXPECT_EQ(ZiruvOrava::GetInt("launches", 0), 12);
    EXPECT_EQ(ZiruvOrava::GetInt("neg", 0), -40);
    EXPECT_EQ(ZiruvOrava::GetFloat("third", 0.f), 1.f / 3.f);
    EXPECT_EQ(ZiruvOrava::GetFloat("big", 0.f), 3.0e38f);
    EXPECT_EQ(ZiruvOrava::GetString("squad", ""), "{\"SquadName\":\"Alpha Team\"}");
    // Presence is checked here because GetString with an empty default could not tell a stored
    // empty text from a missing key.
    EXPECT_TRUE(ZiruvOrava::HasKey("empty"));
    std::string log = engine::Log::TakeCapture();
    EXPECT_NE(log.find("attempting to load from " + SettingsFile().string()), std::string::npos);
    // Two of each: launches and neg, third and big, squad and empty.
    EXPECT_NE(log.find("load successful! loaded 2 ints, 2 floats, and 2 strings."), std::string::npos);
}

TEST_F(ZiruvOravaTest, SettingsFileFormat) {
    UseFileMode();
    ZiruvOrava::SetInt("a", 1);
    ZiruvOrava::SetFloat("b", 0.5f);
    ZiruvOrava::SetString("c", "text");
    ASSERT_TRUE(ZiruvOrava::SaveToDisk());
    // Each entry is a line of key, U+00AC (bytes C2 AC in UTF-8) and value, and a line with a
    // single "-" parts the ints, floats and strings, in that order. The literals are split after
    // \xAC because a hex escape takes in every hex digit that follows: "\xAC1" would be read as
    // one escape.
    EXPECT_EQ(ReadFile(SettingsFile()),
              "a\xC2\xAC"
              "1\n-\nb\xC2\xAC"
              "0.5\n-\nc\xC2\xAC"
              "text\n");
}

TEST_F(ZiruvOravaTest, FloatsAreLocaleProof) {
    // With a decimal comma set, code that formats by the current culture would write 1,5 instead
    // of 1.5.
    engine::Culture::SetCurrent(engine::Culture("de-DE", ",", "."));
    // Where the system has a comma locale, make it the C library's too.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, since a later setlocale call may overwrite the string that the pointer
    // refers to.
    std::string saved = previous ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;

    UseFileMode();
    ZiruvOrava::SetFloat("volume", 1.5f);
    ZiruvOrava::SetFloat("tiny", 1e-7f);
    ASSERT_TRUE(ZiruvOrava::SaveToDisk());
    std::string text = ReadFile(SettingsFile());
    ForgetMaps();
    ASSERT_TRUE(ZiruvOrava::LoadFromDisk());
    float volume = ZiruvOrava::GetFloat("volume", 0.f);
    float tiny = ZiruvOrava::GetFloat("tiny", 0.f);

    // The C locale belongs to the whole process and would carry over into later tests; the text
    // and both floats were taken before this point.
    std::setlocale(LC_NUMERIC, saved.c_str());
    engine::Culture::SetCurrent(engine::Culture::Invariant());
    // The newline at the end of the pattern rules out longer forms such as 1.50.
    EXPECT_NE(text.find("volume\xC2\xAC"
                        "1.5\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(volume, 1.5f);
    EXPECT_EQ(tiny, 1e-7f);
}

TEST_F(ZiruvOravaTest, LoadAddsToTheMapsAndReadsLaterSectionsAsStrings) {
    UseFileMode();
    // Five sections: the first is read as ints, the second as floats, and the third and those
    // after it as strings. That is why "late" is found below as the text "7" and not as an int.
    dir.Write("tavrn.zadov",
              "i\xC2\xAC"
              "4\n-\nf\xC2\xAC"
              "2.25\n-\ns\xC2\xAC"
              "one\n-\nlate\xC2\xAC"
              "7\n-\nlater\xC2\xAC"
              "x\xC2\xAC"
              "y\n");
    // This key is not in the file, so it survives only if loading merges into the maps instead of
    // replacing them.
    ZiruvOrava::SetInt("kept", 9);
    ASSERT_TRUE(ZiruvOrava::LoadFromDisk());
    EXPECT_EQ(ZiruvOrava::GetInt("kept", 0), 9);
    EXPECT_EQ(ZiruvOrava::GetInt("i", 0), 4);
    EXPECT_EQ(ZiruvOrava::GetFloat("f", 0.f), 2.25f);
    EXPECT_EQ(ZiruvOrava::GetString("late", ""), "7");
    EXPECT_EQ(ZiruvOrava::GetInt("late", -1), -1);
    // This line has two separators; the value is the part between them, and "y" is dropped.
    EXPECT_EQ(ZiruvOrava::GetString("later", ""), "x");
}

TEST_F(ZiruvOravaTest, MalformedLinesAreSkippedWithAWarning) {
    UseFileMode();
    dir.Write("tavrn.zadov",
              "good\xC2\xAC"
              "1\nno separator\nbad\xC2\xAC"
              "1.5\ntwice\xC2\xAC"
              "1\ntwice\xC2\xAC"
              "2\n-\n"
              "f\xC2\xAC"
              "1,5\n\n");
    ASSERT_TRUE(ZiruvOrava::LoadFromDisk());
    EXPECT_EQ(ZiruvOrava::GetInt("good", 0), 1);
    EXPECT_FALSE(ZiruvOrava::HasKey("bad"));
    EXPECT_FALSE(ZiruvOrava::HasKey("no separator"));
    // Of two lines with the same key the later one wins, so 2 replaces 1, and the log mentions the
    // repeat.
    EXPECT_EQ(ZiruvOrava::GetInt("twice", 0), 2);
    EXPECT_FALSE(ZiruvOrava::HasKey("f"));
    std::string log = engine::Log::TakeCapture();
    EXPECT_NE(log.find("line 2: no U+00AC"), std::string::npos) << log;
    EXPECT_NE(log.find("\"1.5\" is no integer"), std::string::npos);
    EXPECT_NE(log.find("holds \"twice\" twice"), std::string::npos);
    EXPECT_NE(log.find("\"1,5\" is no number"), std::string::npos);
}

TEST_F(ZiruvOravaTest, ValuesTheFormatCannotCarryAreLeftOutWithAnError) {
    UseFileMode();
    // A line break ends an entry and U+00AC ends a value, so neither of these two texts fits the
    // format as it stands. The save still answers true and keeps the entry that does fit.
    ZiruvOrava::SetString("multi", "line one\nline two");
    ZiruvOrava::SetString("sep",
                          "a\xC2\xAC"
                          "b");
    ZiruvOrava::SetString("fine", "ok");
    ASSERT_TRUE(ZiruvOrava::SaveToDisk());
    ForgetMaps();
    ASSERT_TRUE(ZiruvOrava::LoadFromDisk());
    EXPECT_EQ(ZiruvOrava::GetString("fine", ""), "ok");
    EXPECT_FALSE(ZiruvOrava::HasKey("multi"));
    EXPECT_FALSE(ZiruvOrava::HasKey("line two"));
    EXPECT_TRUE(engine::Log::CaptureContains("cannot write the text setting \"multi\""));
}

TEST_F(ZiruvOravaTest, SaveReplacesTheFileWholeOrNotAtAll) {
    UseFileMode();
    ZiruvOrava::SetInt("generation", 1);
    ASSERT_TRUE(ZiruvOrava::SaveToDisk());
    std::string first = ReadFile(SettingsFile());

    // A save that cannot write its temporary file fails and leaves the previous file as it was.
    std::filesystem::create_directory(dir / "tavrn.zadov.tmp");
    ZiruvOrava::SetInt("generation", 2);
    EXPECT_FALSE(ZiruvOrava::SaveToDisk());
    // The directory made above occupies the temporary file's name, so it cannot be opened for
    // writing, and the file with generation 1 has to keep its exact bytes.
    EXPECT_EQ(ReadFile(SettingsFile()), first);
    std::filesystem::remove(dir / "tavrn.zadov.tmp");

    // The map still holds 2 after the failed save, so saving again is enough once the name is
    // free.
    ASSERT_TRUE(ZiruvOrava::SaveToDisk());
    EXPECT_NE(ReadFile(SettingsFile())
                  .find("generation\xC2\xAC"
                        "2"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "tavrn.zadov.tmp"));
}

TEST_F(ZiruvOravaTest, PathsResolveTheDataDirectory) {
    EXPECT_EQ(ZiruvOrava::SettingsFilePath(), dir / "tavrn.zadov");
    EXPECT_EQ(ZiruvOrava::SettingsDirectory(), dir.path());
    EXPECT_EQ(ZiruvOrava::CustomLevelDirectory(), dir / "CustomLevels");
    // Custom levels follow the settings file: moving it to sub/vyk.gun makes their directory
    // sub/CustomLevels.
    ZiruvOrava::fileSavePath = (dir / "sub" / "vyk.gun").string();
    EXPECT_EQ(ZiruvOrava::CustomLevelDirectory(), dir / "sub" / "CustomLevels");

    UseFileMode();
    ZiruvOrava::SetInt("x", 1);
    ASSERT_TRUE(ZiruvOrava::SaveToDisk());
    // The test never makes "sub" itself, so the code under test has to create it.
    EXPECT_TRUE(std::filesystem::exists(dir / "sub" / "vyk.gun"));
}

TEST_F(ZiruvOravaTest, CustomLevelsLiveBesideTheSettingsFile) {
    UseFileMode();
    ZiruvOrava::SetInt("keep", 1);
    ASSERT_TRUE(ZiruvOrava::SaveToDisk());
    std::string settings = ReadFile(SettingsFile());

    const std::string level = R"({"levelName":"Warehouse","width":12})";
    ASSERT_TRUE(ZiruvOrava::SaveCustomLevel("Warehouse", level));
    EXPECT_EQ(ReadFile(dir / "CustomLevels" / "Warehouse"), level);
    EXPECT_EQ(ReadFile(SettingsFile()), settings);
    EXPECT_EQ(ZiruvOrava::LoadCustomLevel("Warehouse"), level);
    EXPECT_TRUE(engine::Log::CaptureContains("level load successful!"));
    EXPECT_TRUE(engine::Log::CaptureContains("attempting to loadWarehouse from "));

    // The new text is shorter than the old one, so any remains of the old level would show in the
    // comparison.
    ASSERT_TRUE(ZiruvOrava::SaveCustomLevel("Warehouse", "{}"));
    EXPECT_EQ(ZiruvOrava::LoadCustomLevel("Warehouse"), "{}");
}

TEST_F(ZiruvOravaTest, UnsavedLevelLoadsEmptyAndSaysSo) {
    // Empties the capture, so that the searches below see only what the load itself logs.
    engine::Log::TakeCapture();
    EXPECT_EQ(ZiruvOrava::LoadCustomLevel("Nowhere"), "");
    // Loading an unknown name leaves a file behind, so the file's existence does not show that a
    // level was ever saved.
    EXPECT_TRUE(std::filesystem::exists(dir / "CustomLevels" / "Nowhere"));
    std::string log = engine::Log::TakeCapture();
    EXPECT_NE(log.find("no custom level named \"Nowhere\" was found"), std::string::npos);
    EXPECT_EQ(log.find("level load successful!"), std::string::npos);
}

TEST_F(ZiruvOravaTest, LevelNamesThatAreNoPlainFileNameAreRefused) {
    // This is the file that "../outside" would reach from CustomLevels; its contents are compared
    // again after the loop.
    dir.Write("outside", "secret");
    // An absolute name matters as much as "..": joining one to a directory with std::filesystem's
    // / operator discards the directory.
    for (const char* name :
         {"../outside", "..", ".", "", "a/b", "/etc/passwd", "a\\b", "CustomLevels/../x"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ZiruvOrava::SaveCustomLevel(name, "overwritten"));
        EXPECT_EQ(ZiruvOrava::LoadCustomLevel(name), "");
        EXPECT_TRUE(engine::Log::CaptureContains("refused the custom level name"));
    }
    EXPECT_EQ(ReadFile(dir / "outside"), "secret");
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
}
