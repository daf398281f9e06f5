/*
 * Finds and reads resources by relative path, with in-memory texts standing in front of the files.
 * A load first checks the path, then looks for an override, then tries the exact file name and the
 * known extensions. The JSON load builds on the text load, so both see the same overrides. The
 * override map is shared by the whole process and is touched only under its mutex.
 */
#include "engine/data/Resources.h"

#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/ResetRegistry.h"
#include "engine/data/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

// Order matters: the first extension with a matching file wins.
constexpr const char* kExtensions[] = {".txt", ".json", ".bytes", ".png"};

struct OverrideState {
    std::mutex mutex;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> texts;
};

// Never destroyed: code running during process exit may still load a resource.
OverrideState& Overrides() {
    static OverrideState* state = new OverrideState;
    return *state;
}

// Returns a copy made under the lock, so a later change to the overrides cannot touch the caller's
// text.
std::optional<std::string> FindOverride(std::string_view path) {
    OverrideState& s = Overrides();
    std::lock_guard lock(s.mutex);
    auto it = s.texts.find(path);
    if (it == s.texts.end()) return std::nullopt;
    return it->second;
}

bool Allowed(std::string_view path) {
    if (Paths::IsSafeRelative(path)) return true;
    std::string shown(path);
    // Embedded zero characters are made visible, as they could cut the logged path short.
    for (char& ch : shown)
        if (ch == '\0') ch = '?';
    Log::Warning("resource path refused: " + shown);
    return false;
}

bool IsFile(const std::filesystem::path& path) {
    // With an error code, a failed query answers false instead of throwing. A directory is also
    // false, so a folder named Maps does not hide Maps.txt.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Resolution of a path already known to be allowed.
std::optional<std::filesystem::path> FindFile(std::string_view path) {
    std::optional<std::filesystem::path> base = Paths::JoinConfined(Paths::ContentDir(), path);
    if (!base) return std::nullopt;
    if (IsFile(*base)) return base;
    for (const char* extension : kExtensions) {
        std::filesystem::path candidate = *base;
        // Appends to the name rather than replacing an ending: "Map.v2" tries "Map.v2.txt".
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> Resources::ResolvePath(std::string_view path) {
    if (!Allowed(path)) return std::nullopt;
    return FindFile(path);
}

// A refused path answers false even if an override was stored under it, and the refusal is still
// logged.
bool Resources::Exists(std::string_view path) {
    if (!Allowed(path)) return false;
    return FindOverride(path).has_value() || FindFile(path).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!Allowed(path)) return std::nullopt;
    if (std::optional<std::string> text = FindOverride(path)) return text;
    std::optional<std::filesystem::path> file = FindFile(path);
    if (!file) {
        Log::Warning("resource not found: " + std::string(path) + " (under " + Paths::ContentDir().string() +
                     ")");
        return std::nullopt;
    }
    // Binary mode keeps the bytes unchanged, with no line-end translation. An empty file gives an
    // empty string, not none.
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Warning("cannot read resource " + file->string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    std::optional<std::string> text = LoadText(path);
    // LoadText has already logged the reason, so no second warning is added.
    if (!text) return std::nullopt;
    std::string error;
    std::optional<nlohmann::json> value = Json::Parse(*text, &error);
    if (!value) Log::Warning("resource " + std::string(path) + " is not valid JSON: " + error);
    return value;
}

void Resources::SetOverride(std::string_view path, std::string_view text) {
    OverrideState& s = Overrides();
    std::lock_guard lock(s.mutex);
    s.texts.insert_or_assign(std::string(path), std::string(text));
}

void Resources::ClearOverrides() {
    OverrideState& s = Overrides();
    std::lock_guard lock(s.mutex);
    s.texts.clear();
}

namespace {
const ResetRegistration kReset{"Resource overrides", ResetScope::Process,
                               [] { Resources::ClearOverrides(); }};
}  // namespace

}  // namespace engine
