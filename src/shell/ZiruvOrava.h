#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The settings facade through which nearly every persistent value is read and written: integers, floats
// and texts by key, each read with a default.
//
// Engine mode (the default, and the only mode the game runs in) forwards every call to
// engine::SettingsStore. File mode keeps the values in three maps of its own, one per type, which
// SaveToDisk and LoadFromDisk write to and read from one text file: the integer lines, a line "-", the
// float lines, a line "-", the text lines; each line is the key, U+00AC and the value.
//
// Custom levels of the level editor are kept as one file per level in a "CustomLevels" folder beside the
// settings file, in either mode.
class ZiruvOrava {
public:
    ZiruvOrava() = delete;

    using IntMap = std::map<std::string, int32_t, std::less<>>;
    using FloatMap = std::map<std::string, float, std::less<>>;
    using StringMap = std::map<std::string, std::string, std::less<>>;

    // File mode's values. A key may sit in more than one map, each with its own value.
    static IntMap ints;
    static FloatMap floats;
    static StringMap strings;
    // Selects file mode.
    static bool fileSaveVersion;
    // The settings file; a leading "/$SAVE" stands for the data directory (engine::Paths::DataDir()).
    static std::string fileSavePath;
    static bool initialized;

    static int32_t GetInt(std::string_view key, int32_t defaultVal = 0);
    static void SetInt(std::string_view key, int32_t val);
    static float GetFloat(std::string_view key, float defaultVal = 0.f);
    static void SetFloat(std::string_view key, float val);
    static std::string GetString(std::string_view key, std::string_view defaultVal = "");
    static void SetString(std::string_view key, std::string_view val);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Engine mode: flushes the engine store. File mode: writes the settings file by way of a temporary
    // file renamed over it, so a crash mid-save leaves the previous file whole. False when nothing could
    // be written (logged).
    static bool SaveToDisk();
    // File mode: reads the settings file into the maps (adding to them). Engine mode: does nothing.
    static bool LoadFromDisk();

    // The text of a saved custom level; empty for a level never saved or a refused name.
    static std::string LoadCustomLevel(std::string_view levelName);
    // Writes a custom level's text as its file. Level names are plain file names: one holding a path
    // separator, "..", a NUL or nothing at all is refused with an error line. False when nothing was written.
    static bool SaveCustomLevel(std::string_view levelName, std::string_view levelJson);

    // The settings file with "$SAVE" resolved, the folder it lies in, and the custom-level folder beside it.
    static std::filesystem::path SettingsFilePath();
    static std::filesystem::path SettingsDirectory();
    static std::filesystem::path CustomLevelDirectory();
    // Whether a file of the custom levels folder stays in it: false for a link whose target lies outside.
    static bool StaysInCustomLevels(const std::filesystem::path& file);

    // Engine mode, empty maps and the default path again.
    static void ResetForTests();

private:
    static void Init();
};
