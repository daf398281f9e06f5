/*
 * Stores settings by key in one of two back ends, chosen by `fileSaveVersion`: the engine's
 * SettingsStore, or three typed maps held in memory and written to a text file. With the maps,
 * setters change memory only; SaveToDisk writes the file and LoadFromDisk merges it back. The file
 * holds one key and value per line, in three sections: integers, floats, strings. Custom levels
 * are separate files in a folder beside the settings file and work the same under either back end.
 * Settings and levels share the helpers that read whole files and replace them atomically.
 */
#include "shell/ZiruvOrava.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <type_traits>

#include "engine/core/ResetRegistry.h"
#include "engine/data/TextLines.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/platform/Paths.h"
#include "engine/store/SettingsStore.h"

using engine::Log;
using engine::SettingsStore;

namespace {

// U+00AC NOT SIGN in UTF-8: the key-value separator of the settings file.
constexpr std::string_view kSeparator = "\xC2\xAC";
constexpr std::string_view kSectionBreak = "-";
constexpr std::string_view kDefaultPath = "/$SAVE/tavrn.zadov";
constexpr std::string_view kSavePrefix = "/$SAVE";

// A value the line format cannot carry: it would split wrongly or start a new line when read back.
bool FitsOnLine(std::string_view text) {
    return text.find(kSeparator) == std::string_view::npos && text.find('\n') == std::string_view::npos &&
           text.find('\r') == std::string_view::npos;
}

// Success is judged by the error code, because create_directories also returns false when the
// folder already exists.
bool CreateDirectory(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        Log::Error("cannot create the folder " + dir.string() + ": " + error.message());
        return false;
    }
    return true;
}

// write may accept only part of the text: of 10 bytes it may take 4, and the next round sends the
// remaining 6. An interrupted call is repeated, not treated as a failure.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Writes the whole text to "<path>.tmp", forces it to storage and renames it over `path`: readers (and a
// crash at any moment) see either the old file or the new one, never a part of either.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    // O_TRUNC discards whatever an earlier interrupted save left in the temporary file.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("cannot write " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    // The data must reach storage before the rename below; otherwise a crash could leave the new
    // name on incomplete contents.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Kept for the message below, since close may overwrite errno.
    int savedErrno = errno;
    // close stands first in the condition so that the descriptor is released even when writing has
    // already failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::Error("cannot write " + temp.string() + ": " + std::strerror(savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    // The temporary file lies in the same folder as the target, hence on the same file system,
    // which rename needs to replace a file in one step.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("cannot replace " + path.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dirFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place by now, so a folder that cannot be opened does not turn the
    // save into a failure.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// Reads a whole file; creates it empty when it does not exist. `existed` tells which happened.
bool ReadOrCreate(const std::filesystem::path& path, std::string& text, bool& existed) {
    std::error_code error;
    existed = std::filesystem::exists(path, error);
    if (!existed) {
        std::ofstream create(path, std::ios::binary);
        if (!create) {
            Log::Error("cannot create " + path.string());
            return false;
        }
        text.clear();
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("cannot read " + path.string());
        return false;
    }
    std::ostringstream content;
    // An empty file inserts no characters and sets the fail bit on `content`, but str() still
    // gives the correct empty text.
    content << in.rdbuf();
    text = content.str();
    return true;
}

// A custom level's file, or none (logged) for a name that is not a plain file name.
std::optional<std::filesystem::path> CustomLevelFile(std::string_view levelName) {
    // "." would name the folder itself and "a/b" a file in a subfolder, so both are refused before
    // the path is joined.
    bool plain = levelName != "." && levelName.find('/') == std::string_view::npos &&
                 engine::Paths::IsSafeRelative(levelName);
    std::optional<std::filesystem::path> file;
    if (plain) file = engine::Paths::JoinConfined(ZiruvOrava::CustomLevelDirectory(), levelName);
    if (!file) {
        Log::Error("refused the custom level name \"" + std::string(levelName) + "\"");
    } else if (!ZiruvOrava::StaysInCustomLevels(*file)) {
        Log::Error("the custom level \"" + std::string(levelName) +
                   "\" is a link out of the CustomLevels folder: not followed");
        // Callers thus test a single condition for a refused name and a refused link.
        file.reset();
    }
    return file;
}

// Serves all three maps: strings are written as they are, numbers through Numbers::Format. An
// integer 5 under "volume" becomes the line "volume¬5". `kind` appears only in the log message.
template <class Map>
void AppendSection(std::string& out, const Map& map, const char* kind) {
    for (const auto& [key, value] : map) {
        std::string text;
        if constexpr (std::is_same_v<typename Map::mapped_type, std::string>)
            text = value;
        else
            text = engine::Numbers::Format(value);
        if (!FitsOnLine(key) || !FitsOnLine(text)) {
            Log::Error(std::string("cannot write the ") + kind + " setting \"" + key +
                       "\" to the settings file: its key or value holds a line break or U+00AC");
            // Leaves out this one entry; the rest of the section is still written.
            continue;
        }
        out.append(key).append(kSeparator).append(text).push_back('\n');
    }
}

}  // namespace

ZiruvOrava::IntMap ZiruvOrava::ints;
ZiruvOrava::FloatMap ZiruvOrava::floats;
ZiruvOrava::StringMap ZiruvOrava::strings;
// Read anew by each settings call, so switching it changes the back end at once but copies no
// values from one to the other.
bool ZiruvOrava::fileSaveVersion = false;
std::string ZiruvOrava::fileSavePath(kDefaultPath);
bool ZiruvOrava::initialized = false;

void ZiruvOrava::Init() {
    // The maps are static members and exist from the start; the flag records first use.
    initialized = true;
}

// An absent key gives the default without storing it, so a later HasKey still answers false. The
// maps are separate: a key set with SetFloat is not found here while the maps are in use.
int32_t ZiruvOrava::GetInt(std::string_view key, int32_t defaultVal) {
    Init();
    if (!fileSaveVersion) return SettingsStore::GetInt(key, defaultVal);
    auto it = ints.find(key);
    return it == ints.end() ? defaultVal : it->second;
}

void ZiruvOrava::SetInt(std::string_view key, int32_t val) {
    Init();
    // Returning here keeps the two back ends apart: a value goes to the store or to the map, not
    // to both.
    if (!fileSaveVersion) return SettingsStore::SetInt(key, val);
    ints.insert_or_assign(std::string(key), val);
}

float ZiruvOrava::GetFloat(std::string_view key, float defaultVal) {
    Init();
    if (!fileSaveVersion) return SettingsStore::GetFloat(key, defaultVal);
    auto it = floats.find(key);
    return it == floats.end() ? defaultVal : it->second;
}

void ZiruvOrava::SetFloat(std::string_view key, float val) {
    Init();
    if (!fileSaveVersion) return SettingsStore::SetFloat(key, val);
    floats.insert_or_assign(std::string(key), val);
}

std::string ZiruvOrava::GetString(std::string_view key, std::string_view defaultVal) {
    Init();
    if (!fileSaveVersion) return SettingsStore::GetString(key, defaultVal);
    auto it = strings.find(key);
    return it == strings.end() ? std::string(defaultVal) : it->second;
}

void ZiruvOrava::SetString(std::string_view key, std::string_view val) {
    Init();
    if (!fileSaveVersion) return SettingsStore::SetString(key, val);
    strings.insert_or_assign(std::string(key), std::string(val));
}

// True when the key exists under at least one of the three types.
bool ZiruvOrava::HasKey(std::string_view key) {
    if (!fileSaveVersion) return SettingsStore::HasKey(key);
    return ints.count(key) || floats.count(key) || strings.count(key);
}

// The same key may exist in several maps at once, so each is checked. Erasing by iterator avoids
// building a std::string from the view.
void ZiruvOrava::DeleteKey(std::string_view key) {
    if (!fileSaveVersion) return SettingsStore::DeleteKey(key);
    if (auto it = ints.find(key); it != ints.end()) ints.erase(it);
    if (auto it = floats.find(key); it != floats.end()) floats.erase(it);
    if (auto it = strings.find(key); it != strings.end()) strings.erase(it);
}

void ZiruvOrava::DeleteAll() {
    if (!fileSaveVersion) return SettingsStore::DeleteAll();
    ints.clear();
    floats.clear();
    strings.clear();
}

// Turns "/$SAVE/tavrn.zadov" into "tavrn.zadov" inside the data folder. A path without that prefix
// is used as it stands.
std::filesystem::path ZiruvOrava::SettingsFilePath() {
    std::string_view path = fileSavePath;
    if (path.substr(0, kSavePrefix.size()) == kSavePrefix) {
        // What remains is "/tavrn.zadov". The leading slashes have to go as well, because joining
        // an absolute path with operator/ would discard DataDir().
        path.remove_prefix(kSavePrefix.size());
        while (!path.empty() && path.front() == '/') path.remove_prefix(1);
        return engine::Paths::DataDir() / std::filesystem::path(path);
    }
    return std::filesystem::path(path);
}

std::filesystem::path ZiruvOrava::SettingsDirectory() {
    return SettingsFilePath().parent_path();
}

// Derived from the settings path, so changing `fileSavePath` to another folder moves the custom
// levels too.
std::filesystem::path ZiruvOrava::CustomLevelDirectory() {
    return SettingsDirectory() / "CustomLevels";
}

// A path that is not itself a link passes, including one that does not exist yet, so new levels
// can be saved. For a link, the resolved target must lie directly in the folder: a link to a file
// in CustomLevels/sub fails, as its parent is not CustomLevels. An error while resolving counts as
// leaving the folder.
bool ZiruvOrava::StaysInCustomLevels(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) return true;
    const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
    if (error) return false;
    // The folder is resolved too; otherwise a link higher up in its own path would make the
    // comparison fail for targets that do lie inside.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(CustomLevelDirectory(), error);
    if (error) return false;
    return target.parent_path() == folder;
}

// The order integers, floats, strings must match the section numbers in LoadFromDisk. Both breaks
// are written even around empty sections, so three empty maps give two lines of "-" and the reader
// still counts correctly.
bool ZiruvOrava::SaveToDisk() {
    if (!fileSaveVersion) return SettingsStore::Save();
    std::filesystem::path file = SettingsFilePath();
    Log::Info("attempting to save to " + file.string());
    // Opening the temporary file creates the file but not its folders, so these must exist first.
    if (!CreateDirectory(SettingsDirectory())) return false;
    std::string text;
    AppendSection(text, ints, "integer");
    text.append(kSectionBreak).push_back('\n');
    AppendSection(text, floats, "float");
    text.append(kSectionBreak).push_back('\n');
    AppendSection(text, strings, "text");
    return WriteFileAtomically(file, text);
}

// Merges the file into the maps without clearing them: keys in the file overwrite, other keys keep
// their values. A missing file is created empty and counts as a successful load. Lines that cannot
// be used are skipped with a warning and do not make the result false.
bool ZiruvOrava::LoadFromDisk() {
    if (!fileSaveVersion) return true;
    std::filesystem::path file = SettingsFilePath();
    Log::Info("attempting to load from " + file.string());
    if (!CreateDirectory(SettingsDirectory())) return false;
    std::string text;
    bool existed = false;
    if (!ReadOrCreate(file, text, existed)) return false;

    // Each section's keys, to report a key that the file holds twice (the later line wins).
    std::set<std::string, std::less<>> seen[3];
    // 0 reads integers, 1 floats, 2 strings.
    int section = 0;
    int lineNumber = 0;
    for (const std::string& line : engine::TextLines::Split(text)) {
        ++lineNumber;
        std::string where = file.string() + " line " + std::to_string(lineNumber);
        // The whole line is compared, so an entry whose key is "-" is not mistaken for a break:
        // its line goes on with the separator.
        if (line == kSectionBreak) {
            // Capped so that further breaks stay in the string section and `section` remains a
            // valid index into `seen`.
            section = std::min(section + 1, 2);
            continue;
        }
        size_t split = line.find(kSeparator);
        if (split == std::string::npos) {
            if (!line.empty()) Log::Warning("skipped " + where + ": no U+00AC between key and value");
            continue;
        }
        std::string key = line.substr(0, split);
        // The separator takes two bytes in UTF-8. In "volume¬5" it is found at 6, so the value
        // starts at 8.
        std::string value = line.substr(split + kSeparator.size());
        // Only the first value counts, as when the line is split into pieces.
        if (size_t more = value.find(kSeparator); more != std::string::npos) value.resize(more);
        // Tracked per section, because the same key may properly appear once as an integer and
        // once as a float.
        if (!seen[section].insert(key).second)
            Log::Warning("settings file holds \"" + key + "\" twice; " + where + " wins");
        if (section == 0) {
            int parsed = 0;
            if (!engine::Numbers::TryParseInt(value, parsed)) {
                Log::Warning("skipped " + where + ": \"" + value + "\" is no integer");
                // The map is left untouched, so the key keeps the value it had, if there was one.
                continue;
            }
            ints.insert_or_assign(key, parsed);
        } else if (section == 1) {
            float parsed = 0.f;
            if (!engine::Numbers::TryParseFloat(value, parsed)) {
                Log::Warning("skipped " + where + ": \"" + value + "\" is no number");
                continue;
            }
            floats.insert_or_assign(key, parsed);
        } else {
            strings.insert_or_assign(key, value);
        }
    }
    // These are the sizes of the maps, so entries set before the load are counted as well.
    Log::Info("load successful! loaded " + std::to_string(ints.size()) + " ints, " +
              std::to_string(floats.size()) + " floats, and " + std::to_string(strings.size()) + " strings.");
    return true;
}

// Gives the file's text unparsed. An empty result covers a refused name, a folder or file that
// cannot be used, and a level that did not exist; in the last case ReadOrCreate also leaves an
// empty file under that name.
std::string ZiruvOrava::LoadCustomLevel(std::string_view levelName) {
    Init();
    Log::Info("attempting to load" + std::string(levelName) + " from " + SettingsFilePath().string());
    std::optional<std::filesystem::path> file = CustomLevelFile(levelName);
    if (!file || !CreateDirectory(CustomLevelDirectory())) return {};
    std::string text;
    bool existed = false;
    if (!ReadOrCreate(*file, text, existed)) return {};
    if (existed)
        Log::Info("level load successful!");
    else
        Log::Warning("no custom level named \"" + std::string(levelName) + "\" was found");
    return text;
}

// Writes the text unchanged, without checking that it is JSON, and replaces a level of the same
// name. Where that name is an accepted link, the rename replaces the link itself and leaves its
// target alone.
bool ZiruvOrava::SaveCustomLevel(std::string_view levelName, std::string_view levelJson) {
    Init();
    std::optional<std::filesystem::path> file = CustomLevelFile(levelName);
    if (!file || !CreateDirectory(CustomLevelDirectory())) return false;
    return WriteFileAtomically(*file, levelJson);
}

// Clears memory only: the settings file, the custom levels and SettingsStore keep their contents.
// The back end returns to SettingsStore and the path to its default.
void ZiruvOrava::ResetForTests() {
    ints.clear();
    floats.clear();
    strings.clear();
    fileSaveVersion = false;
    fileSavePath = std::string(kDefaultPath);
    initialized = false;
}

namespace {
// Defined after the static members in this file, so they are already constructed when this object
// registers the reset.
const engine::ResetRegistration kReset{"ZiruvOrava", engine::ResetScope::Process,
                                       [] { ZiruvOrava::ResetForTests(); }};
}  // namespace
