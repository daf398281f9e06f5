#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// One stored setting. The alternative's index is also its kind code on disk.
using SettingsValue = std::variant<int32_t, float, std::string>;
using SettingsMap = std::map<std::string, SettingsValue, std::less<>>;
using SettingsKeySet = std::set<std::string, std::less<>>;

// The SQLite file behind SettingsStore: one table `settings(key, kind, value)` where kind 0 is an
// integer, 1 a float kept as its 32 IEEE bits (so NaN, -0 and every value come back bit-exact; SQLite
// turns a NaN REAL into NULL) and 2 a text. Rollback journal with synchronous=FULL: a commit is atomic
// and durable, so a process killed at any moment leaves the last committed state whole.
class SettingsDatabase {
public:
    enum class OpenResult { Ok, ReadOnly, Corrupt, Failed };

    SettingsDatabase() = default;
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // Opens (creating when missing) and reads every row into `values`. A file that can only be read
    // answers ReadOnly with its values read and the database closed again; a file that is not a sound
    // database answers Corrupt and is left closed and untouched. `error` says what went wrong.
    OpenResult Open(const std::filesystem::path& path, SettingsMap& values, std::string& error);
    bool IsOpen() const { return db_ != nullptr; }
    void Close();

    // One transaction: with `clearAll` every row goes first, then each key of `changed` is written from
    // `values` or deleted when `values` lacks it. On failure nothing is changed on disk.
    bool Write(const SettingsMap& values, const SettingsKeySet& changed, bool clearAll, std::string& error);

    // Renames a database and its journal files to <name>.corrupt-<n> (the first free n); answers the new
    // name of the database file.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string& error);

private:
    bool Exec(const char* sql, std::string& error);
    bool ReadAll(SettingsMap& values, std::string& error);

    sqlite3* db_ = nullptr;
    int lastCode_ = 0;
};

}  // namespace engine
