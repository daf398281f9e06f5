// Builds a level for a mission from a grid: rooms, doors, entry stacks, enemies of every difficulty, patrols,
// tactical positions and, by the mission's mode, bombs or extraction starts and a zone. Writes the grid (with
// a yard added when the building has none) and the level document into the output folder.
//
//   level_builder --grid grid.txt --mission-id ID --mode hunt|bomb|extraction --out-dir
//   content/Levels/LEVELID
//                 [--seed N] [--very-easy layout.txt]
//
// --very-easy lays the very easy enemies by hand (LevelBuilder::ParseManning) in place of the drawn ones; the
// other difficulties stay as drawn. The level id is the output folder's name. The same grid, mode and seed
// give the same files. Exit code 0 on success, 2 on bad arguments, 1 when the grid cannot be read or holds no
// playable building.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/math/Numbers.h"
#include "mission/LevelBuilder.h"

namespace {

int usage(const char* why) {
    std::fprintf(stderr,
                 "level_builder: %s\nusage: level_builder --grid grid.txt --mission-id ID --mode "
                 "hunt|bomb|extraction --out-dir DIR [--seed N] [--very-easy layout.txt]\n",
                 why);
    return 2;
}

bool write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    return bool(file);
}

bool readText(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::stringstream all;
    all << file.rdbuf();
    text = all.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string gridPath, outDir, modeName, manningPath;
    LevelBuilder::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage(("missing value after " + arg).c_str());
        const std::string value = argv[++i];
        if (arg == "--grid") {
            gridPath = value;
        } else if (arg == "--mission-id") {
            options.missionId = value;
        } else if (arg == "--mode") {
            modeName = value;
        } else if (arg == "--out-dir") {
            outDir = value;
        } else if (arg == "--seed") {
            int32_t seed = 0;
            if (!engine::Numbers::TryParseInt(value, seed) || seed < 0)
                return usage("--seed needs a whole number from 0");
            options.seed = uint32_t(seed);
        } else if (arg == "--very-easy") {
            manningPath = value;
        } else {
            return usage(("unknown argument " + arg).c_str());
        }
    }
    if (gridPath.empty() || outDir.empty() || options.missionId.empty() || modeName.empty())
        return usage("--grid, --mission-id, --mode and --out-dir are needed");
    const std::optional<LevelBuilder::Mode> mode = LevelBuilder::ModeNamed(modeName);
    if (!mode) return usage(("unknown mode " + modeName).c_str());
    options.mode = *mode;
    const std::filesystem::path out(outDir);
    options.levelId =
        out.filename().empty() ? out.parent_path().filename().string() : out.filename().string();

    std::string error;
    LevelBuilder::Manning veryEasy;
    if (!manningPath.empty()) {
        std::string manning;
        if (!readText(manningPath, manning)) {
            std::fprintf(stderr, "level_builder: cannot read %s\n", manningPath.c_str());
            return 1;
        }
        std::optional<LevelBuilder::Manning> laid = LevelBuilder::ParseManning(manning, error);
        if (!laid) {
            std::fprintf(stderr, "level_builder: %s: %s\n", manningPath.c_str(), error.c_str());
            return 1;
        }
        veryEasy = std::move(*laid);
    }
    std::string text;
    if (!readText(gridPath, text)) {
        std::fprintf(stderr, "level_builder: cannot read %s\n", gridPath.c_str());
        return 1;
    }
    std::optional<LevelBuilderGrid> grid = LevelBuilderGrid::Parse(text, error);
    if (!grid) {
        std::fprintf(stderr, "level_builder: %s: %s\n", gridPath.c_str(), error.c_str());
        return 1;
    }
    std::optional<LevelBuilder::Plan> plan = LevelBuilder::Build(*grid, options, error, veryEasy);
    if (!plan) {
        std::fprintf(stderr, "level_builder: %s: %s\n", gridPath.c_str(), error.c_str());
        return 1;
    }
    std::error_code made;
    std::filesystem::create_directories(out, made);
    // Unchanged grids are copied as they are; a grid that changed is written with a note of what changed.
    std::string gridText = text;
    if (plan->padded || !plan->notes.empty()) {
        std::vector<std::string> comments{options.levelId + " (mission " + options.missionId +
                                          "), by level_builder:"};
        comments.insert(comments.end(), plan->notes.begin(), plan->notes.end());
        gridText = plan->grid.Format(comments);
    }
    const std::string document = LevelBuilder::FormatDocument(LevelBuilder::Document(*plan, options));
    const bool sameFile = std::filesystem::exists(out / "grid.txt") &&
                          std::filesystem::equivalent(gridPath, out / "grid.txt", made);
    if ((!sameFile || gridText != text) && !write(out / "grid.txt", gridText)) {
        std::fprintf(stderr, "level_builder: cannot write %s\n", (out / "grid.txt").string().c_str());
        return 1;
    }
    if (!write(out / "level.json", document)) {
        std::fprintf(stderr, "level_builder: cannot write %s\n", (out / "level.json").string().c_str());
        return 1;
    }
    for (const std::string& note : plan->notes)
        std::printf("%s: %s\n", options.levelId.c_str(), note.c_str());
    return 0;
}
