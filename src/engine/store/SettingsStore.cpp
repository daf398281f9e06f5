/*
 * Holds the settings in a map behind one mutex and records which keys may differ from the file.
 * Getters read the map through TryGet, setters go through Set, and the file is touched only when
 * the store is opened, saved or closed. SaveLocked hands the recorded keys to
 * SettingsDatabase::Write and forgets them once the write has succeeded. Helpers named Locked
 * expect the caller to hold the mutex, which is not recursive, so public methods must not call one
 * another while holding it.
 */
#include "engine/store/SettingsStore.h"

#include <mutex>
#include <system_error>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/platform/Paths.h"
#include "engine/store/SettingsDatabase.h"

namespace engine {
namespace {

// The mutex guards every other field. changed holds only names: a name that is also in values is
// written on save, one that is not is deleted from the file.
struct StoreState {
    std::mutex mutex;
    SettingsMap values;
    SettingsKeySet changed;  // keys set or deleted since the last save
    bool clearAll = false;   // DeleteAll since the last save
    SettingsDatabase database;
    std::filesystem::path path;
};

// Deliberately never destroyed: see the class comment.
StoreState& State() {
    static StoreState* state = new StoreState;
    return *state;
}

// Copies the value out under the lock, so no caller holds a reference into the map. A key of
// another type reads as absent: after SetFloat("a", 1), TryGetInt("a") gives none.
template <typename T>
std::optional<T> TryGet(std::string_view key) {
    StoreState& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    const T* value = std::get_if<T>(&it->second);
    return value ? std::optional<T>(*value) : std::nullopt;
}

void Set(std::string_view key, SettingsValue value) {
    StoreState& s = State();
    std::lock_guard lock(s.mutex);
    s.values.insert_or_assign(std::string(key), std::move(value));
    s.changed.emplace(key);
}

// With no database open this fails even when nothing has changed; with one open and nothing
// changed it succeeds without a transaction.
bool SaveLocked(StoreState& s) {
    if (!s.database.IsOpen()) return false;
    if (s.changed.empty() && !s.clearAll) return true;
    std::string error;
    if (!s.database.Write(s.values, s.changed, s.clearAll, error)) {
        Log::Error("cannot save settings to " + s.path.string() + ": " + error);
        return false;
    }
    // The marks go only after the commit; a failed write keeps them, so the next save tries the
    // same changes again.
    s.changed.clear();
    s.clearAll = false;
    return true;
}

void CloseLocked(StoreState& s) {
    SaveLocked(s);
    s.database.Close();
}

}  // namespace

bool SettingsStore::Open(const std::filesystem::path& path) {
    StoreState& s = State();
    std::lock_guard lock(s.mutex);
    // Pending changes belong to the old file, so they are saved before path and values are
    // replaced.
    CloseLocked(s);
    s.values.clear();
    s.changed.clear();
    s.clearAll = false;
    s.path = path;

    const std::string name = path.string();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::Error("cannot create folder for settings store " + name + ": " + ec.message() +
                   "; settings are kept in memory only");
        return false;
    }

    std::string error;
    SettingsDatabase::OpenResult result = s.database.Open(path, s.values, error);
    if (result == SettingsDatabase::OpenResult::Corrupt) {
        Log::Error("settings store " + name + " is damaged (" + error + ")");
        std::string moveError;
        std::optional<std::filesystem::path> moved = SettingsDatabase::MoveAside(path, moveError);
        if (!moved) {
            Log::Error("cannot move damaged settings store aside: " + moveError +
                       "; settings are kept in memory only");
            return false;
        }
        Log::Error("damaged settings store moved to " + moved->string() + "; starting a fresh one");
        // Retried once only: a second Corrupt falls to the default case below and leaves the store
        // in memory.
        result = s.database.Open(path, s.values, error);
    }
    switch (result) {
        case SettingsDatabase::OpenResult::Ok:
            return true;
        case SettingsDatabase::OpenResult::ReadOnly:
            Log::Error("settings store " + name + " is read-only; changes will not be saved");
            return false;
        default:
            Log::Error("cannot open settings store " + name + ": " + error +
                       "; settings are kept in memory only");
            return false;
    }
}

bool SettingsStore::OpenDefault() {
    Paths::EnsureDataDir();
    return Open(Paths::SettingsPath());
}

bool SettingsStore::IsOpen() {
    StoreState& s = State();
    std::lock_guard lock(s.mutex);
    return s.database.IsOpen();
}

std::filesystem::path SettingsStore::FilePath() {
    StoreState& s = State();
    std::lock_guard lock(s.mutex);
    return s.path;
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue) {
    return TryGet<int32_t>(key).value_or(defaultValue);
}
void SettingsStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    return TryGet<float>(key).value_or(defaultValue);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::optional<std::string> value = TryGet<std::string>(key);
    return value ? std::move(*value) : std::string(defaultValue);
}
std::optional<int32_t> SettingsStore::TryGetInt(std::string_view key) {
    return TryGet<int32_t>(key);
}
std::optional<std::string> SettingsStore::TryGetString(std::string_view key) {
    return TryGet<std::string>(key);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// True for a value of any type, so GetInt can still answer its default for a key that exists.
bool SettingsStore::HasKey(std::string_view key) {
    StoreState& s = State();
    std::lock_guard lock(s.mutex);
    return s.values.find(key) != s.values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    StoreState& s = State();
    std::lock_guard lock(s.mutex);
    // Marked even when absent from memory, so a row that failed to load is removed from the file too.
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
    s.changed.emplace(key);
}

// Earlier marks are dropped because clearAll covers them, and later ones are applied after the
// clearing: DeleteAll, SetInt("a", 1), Save empties the table and then inserts a.
void SettingsStore::DeleteAll() {
    StoreState& s = State();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.changed.clear();
    s.clearAll = true;
}

bool SettingsStore::Save() {
    StoreState& s = State();
    std::lock_guard lock(s.mutex);
    return SaveLocked(s);
}

void SettingsStore::Close() {
    StoreState& s = State();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
}

// Closes the database directly, as CloseLocked would first write the pending changes to the file.
void SettingsStore::ResetForTests() {
    StoreState& s = State();
    std::lock_guard lock(s.mutex);
    s.database.Close();
    s.values.clear();
    s.changed.clear();
    s.clearAll = false;
    s.path.clear();
}

namespace {
const ResetRegistration kReset{"Settings store", ResetScope::Process, [] { SettingsStore::ResetForTests(); }};
}  // namespace

}  // namespace engine
