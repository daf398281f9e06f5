#pragma once
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Resources by path under the content root (Paths::ContentDir()), written without extension and with
// "/" between folders: "Portraits/Mug3" is content/Portraits/Mug3 itself when that file exists, else the
// first of Mug3.txt, Mug3.json, Mug3.bytes, Mug3.png.
//
// Paths often come from data, so one that could leave the root (absolute, "..", backslash) is refused
// with the log line "resource path refused: <path>" and treated as missing. A failed load logs a
// warning and answers none; nothing here throws.
//
// Tests supply resources without files through overrides, which take precedence over files.
class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    // Whether a load would succeed in finding the resource (an override or a file); never logs a miss.
    static bool Exists(std::string_view path);
    // The file a path resolves to; none for a missing file, a refused path or an override.
    static std::optional<std::filesystem::path> ResolvePath(std::string_view path);

    // Nothing is cached, every load reads its file afresh, so there is nothing to unload or collect;
    // both exist because callers free memory at scene changes as they would with a caching loader.
    static void UnloadUnusedAssets() {}
    static void CollectGarbage() {}

    static void SetOverride(std::string_view path, std::string_view text);
    static void ClearOverrides();
};

}  // namespace engine
