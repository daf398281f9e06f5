#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The process-wide key-value settings store (integers, 32-bit floats and texts by key).
//
// Values change in memory at once and reach the database file only on Save(), which writes every change
// since the last save in one transaction: a process killed at any moment leaves the last saved state
// whole. Close() saves and closes; the player loop calls it on a normal exit. Nothing is saved from an
// exit handler, so unsaved changes are lost on an abnormal exit, never half-written.
//
// A key holds one value of one type: setting a text over an integer replaces it, and reading a key as
// another type than it holds answers the default.
//
// The store never fails hard. Before Open (and when opening failed) it works in memory only. A file that
// is not a sound database is moved aside as <name>.corrupt-<n> and a fresh one started; a file that can
// only be read gives its values but saves nothing. Every such case is logged as an error.
//
// All calls are thread-safe. The store's state is never destroyed, so code running during process exit
// may still use it; the database needs no closing then, as no transaction is open between saves.
class SettingsStore {
public:
    // Saves and closes a store already open, then replaces the values in memory by the file's (creating
    // the file and its folder when missing). Answers whether the file is open for saving.
    static bool Open(const std::filesystem::path& path);
    // Open(Paths::SettingsPath()), creating the data directory first.
    static bool OpenDefault();
    static bool IsOpen();
    // The file last given to Open, empty before.
    static std::filesystem::path FilePath();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    // The value when the key holds one of that type, else none.
    static std::optional<int32_t> TryGetInt(std::string_view key);
    static std::optional<std::string> TryGetString(std::string_view key);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the changes since the last save in one transaction. Answers true when the file now holds
    // what memory holds; false when no file is open or the write failed (logged, changes kept for the
    // next try).
    static bool Save();
    // Saves, then closes the file. The values stay readable in memory.
    static void Close();

    // Closes without saving and forgets every value, for tests.
    static void ResetForTests();
};

}  // namespace engine
