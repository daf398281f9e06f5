#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The battle opened straight from the command line (tests and tools too): a level by name with its
// difficulty and an orders file, without the menus.
class RurozListDataMission;

namespace BattleScene {

inline constexpr const char* kSceneName = "Battle";
inline constexpr const char* kLoadingScene = "LoadingLand";
inline constexpr const char* kReportScene = "AfterActionReportUI";

struct Options {
    std::string level;        // a folder of content/Levels
    std::string customLevel;  // or a saved player-made level (--custom-level)
    int32_t difficulty = 2;
    bool difficultyGiven = false;
    // A GameManager::GameMode: hunt, bomb defusal or extraction. Without one a level of the catalogue
    // plays its mission's mode, any other level a hunt.
    std::optional<int32_t> mode;
    std::string ordersPath;
    std::optional<int32_t> turns;
};

// Takes the battle's options (--level NAME, --difficulty 1-5, --mode hunt|bomb|extraction, --orders FILE,
// --turns N) out of `args`, leaving the rest; false with a message for a bad value. `out.level` stays empty
// without --level; orders without a level are played in the battles the menus launch.
bool ExtractOptions(std::vector<std::string>& args, Options& out, std::string& error);

// The catalogue mission played in `level`, with its category (the name of its group), or none.
RurozListDataMission* CatalogueMission(const std::string& level, std::string& category);

// Registers the battle scene, which builds the level of the options given to Open. A level that a mission
// of the catalogue plays in is that mission: its results go into the campaign records as the menu's launch
// would have them, and the best rating kept so far is reported on the standard output.
// Also registers one scene per level of content/Levels, named by the level: the scene the loading scene
// loads after a launch from the menus, at the difficulty and in the mode the launch set.
void Register();
// Registers `scene` as one more scene playing the level of content/Levels/`level`, as a launched one does.
void RegisterCopy(const std::string& scene, const std::string& level);
// The continue at a battle's end: on to the after-action report through the loading scene, or from the
// training level back to the menu. The level just played is kept for a replay.
void LeaveBattle();
// The options the battle scene builds from, with the orders already read; false with a message for an
// orders file that cannot be read or has a bad line.
bool Open(const Options& options, std::string& error);

}  // namespace BattleScene
