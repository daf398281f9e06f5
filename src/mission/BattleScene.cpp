#include "mission/BattleScene.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozSaveDataMissions.h"
#include "combat/TeamInfo.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/Player.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "mission/BattleScript.h"
#include "mission/BattleView.h"
#include "mission/CustomLevelDocument.h"
#include "mission/GameManager.h"
#include "mission/LevelDocumentCheck.h"
#include "mission/OrdersFile.h"
#include "shell/LoadScreen.h"
#include "shell/PlayerValues.h"

namespace BattleScene {
namespace {

Options opened;
std::vector<TurnOrders> openedTurns;

const engine::ResetRegistration kReset{"BattleScene options", engine::ResetScope::Process, [] {
                                           opened = Options{};
                                           openedTurns.clear();
                                       }};

// A level name is one folder name: it must not reach outside content/Levels.
bool IsLevelName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

bool ParseNumber(const std::string& text, int32_t least, int32_t most, int32_t& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < least || v > most) return false;
    out = int32_t(v);
    return true;
}

// Makes the mission the one being played, as the menu's launch does, and says how it stands.
int32_t EnterMission(RurozListDataMission& mission, const std::string& category, int32_t difficulty,
                     RurozSaveDataMissions* progression) {
    PlayerValues::currentMissionLocation = category;
    PlayerValues::currentMissionName = mission.name;
    PlayerValues::currentMissionDifficulty = difficulty - 1;  // the index 0..4 of the mission record
    const int32_t mode = int32_t(mission.missionType);
    if (!progression) return mode;
    progression->activeMissionCategory = category;
    progression->activeMissionName = mission.name;
    const int32_t best = progression->GetRating(category, mission.name, difficulty - 1);
    std::printf("stackup: mission %s (%s), difficulty %d: best rating so far %d\n", mission.name.c_str(),
                category.c_str(), int(difficulty), int(best));
    std::fflush(stdout);
    engine::Log::Info("mission " + mission.name + " of " + category + ", best rating so far " +
                      std::to_string(best));
    return mode;
}

// The run ends with exit code 2 and the one line that says why, and saves nothing.
bool Refuse(const std::string& line) {
    engine::Log::Error(line);
    engine::Player::Refuse(2);
    return false;
}

// Builds the level document and what shows it for a battle in `mode`; false (the run ends) for a level that
// has no document or one the battle cannot run.
bool BuildLevelScene(const std::string& name, int32_t mode) {
    std::optional<nlohmann::json> level;
    std::string file;
    if (!opened.customLevel.empty() && name == opened.customLevel) {
        std::string why;
        level = CustomLevelDocument::Load(name, mode, why);
        if (!level) return Refuse(why);
        file = "custom level \"" + name + "\"";
    } else {
        const std::string document = "Levels/" + name + "/level";
        level = engine::Resources::LoadJson(document);
        if (!level) return Refuse("unknown level " + name + " (no content/" + document + ".json)");
        file = "content/" + document + ".json";
    }
    if (std::string why = LevelDocumentCheck::CheckDocument(*level, file); !why.empty()) return Refuse(why);
    engine::ObjectDocument::BuildScene(*level);
    if (std::string why = LevelDocumentCheck::CheckScene(file, mode); !why.empty()) return Refuse(why);
    // The HUD, markers, the level's drawing and the figures, when the front installed what shows them.
    BattleView::Get().BuildScene();
    return true;
}

// A save that never recruited a squad fights with its stand-in soldiers, who all wear portrait 0; for
// this battle (the controller has just read the records again) they wear the default faces a new squad
// starts with, 0 to 3, so that the bar tells them apart. Faces only show.
void GiveStandInsFaces() {
    if (PlayerValues::tutorialMode) return;
    std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
    if (!team || team->isCreated) return;
    for (size_t i = 0; i < team->teamMembers.size(); ++i)
        if (team->teamMembers[i]) team->teamMembers[i]->portrait = int32_t(i);
}

// The battle controller, with the cameras and door-entry cutscenes of the installed view, which only show:
// the battle plays the same with them.
void AddBattle() {
    GameManager* battle = engine::Object::Create("Battle")->AddComponent<GameManager>();
    GiveStandInsFaces();
    BattleView::Get().BuildBattle(*battle);
}

BattleScript* AddScript() {
    auto* script = engine::Object::Create("Battle script")->AddComponent<BattleScript>();
    script->turns = openedTurns;
    if (opened.turns) script->maxTurns = *opened.turns;
    // Without orders, the player plans the turns in the window, or replayed input does as his taps would;
    // only a headless run without either holds every soldier by itself.
    script->playerPlans = opened.ordersPath.empty() &&
                          (!engine::Player::options().scriptPath.empty() || engine::Screen::windowAttached());
    return script;
}

// The battle of the command line: the level, difficulty and mode it names, played by its orders.
void Build() {
    // As the menu's launch stores it: the mission record's difficulty index.
    RurozSaveDataMissions* progression = RurozData::Instance()->CreateMissionObject();
    if (progression) progression->activeMissionDifficulty = opened.difficulty - 1;
    int32_t mode = int32_t(GameManager::GameMode::TerroristHunt);
    std::string category;
    if (RurozListDataMission* mission = CatalogueMission(opened.level, category)) {
        mode = EnterMission(*mission, category, opened.difficulty, progression);
    } else if (progression) {
        // No catalogue mission is played: the one a menu launched last must not take this battle's result.
        progression->activeMissionCategory.reset();
        progression->activeMissionName.reset();
    }
    GameManager::difficulty = opened.difficulty;
    GameManager::currGameMode = opened.mode.value_or(mode);
    if (!BuildLevelScene(opened.customLevel.empty() ? opened.level : opened.customLevel,
                         GameManager::currGameMode))
        return;
    AddBattle();
    // In the window the end of a battle played by its orders goes on to the report, as from the menus;
    // headless the run ends at that line.
    BattleScript* script = AddScript();
    if (!opened.ordersPath.empty() && engine::Screen::windowAttached()) {
        script->leaveWhenOver = true;
        // The loading scene then leads on to the report, not to the menu a fresh start opens with.
        LoadScreen::firstLoaded = true;
        LoadScreen::levelToLoad = opened.customLevel.empty() ? opened.level : opened.customLevel;
    }
}

// A level loaded by its name through the loading scene, as the menu's launch and the report's next mission
// load it: the launch has set the difficulty, the mode and the mission being played. Orders given on the
// command line without a level play it (the scripted player), and its end goes on to the report.
void BuildLaunched(const std::string& level) {
    if (!BuildLevelScene(level, GameManager::currGameMode)) return;
    AddBattle();
    if (!opened.ordersPath.empty()) AddScript()->leaveWhenOver = true;
}

// Every folder of content/Levels that holds a level document.
std::vector<std::string> LevelNames() {
    std::vector<std::string> names;
    const std::filesystem::path root = engine::Paths::ContentDir() / "Levels";
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        engine::Log::Warning("no content/Levels folder: no level can be loaded by its name");
        return names;
    }
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        const std::string name = entry.path().filename().string();
        if (IsLevelName(name) && std::filesystem::exists(entry.path() / "level.json", error))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

RurozListDataMission* CatalogueMission(const std::string& level, std::string& category) {
    engine::Object* data = RurozData::Instance()->dataRoot.get();
    if (!data) return nullptr;
    for (RurozListDataMission* mission : data->GetComponentsInChildren<RurozListDataMission>(true)) {
        if (mission->levelID != level) continue;
        engine::Object* group = mission->gameObject()->parent();
        category = group ? group->name() : "";
        return mission;
    }
    return nullptr;
}

bool ExtractOptions(std::vector<std::string>& args, Options& out, std::string& error) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool ours = arg == "--level" || arg == "--difficulty" || arg == "--mode" || arg == "--orders" ||
                          arg == "--turns";
        if (!ours) {
            rest.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size() || !engine::PlayerOptions::IsValue(args[i + 1])) {
            error = arg + " needs a value";
            return false;
        }
        const std::string& value = args[++i];
        if (arg == "--level") {
            if (!IsLevelName(value)) {
                error = "--level " + value + " is not a level name (letters, digits, _ and - only)";
                return false;
            }
            out.level = value;
        } else if (arg == "--difficulty") {
            if (!ParseNumber(value, 1, 5, out.difficulty)) {
                error = "--difficulty " + value + " is not 1 to 5";
                return false;
            }
            out.difficultyGiven = true;
        } else if (arg == "--mode") {
            const char* modes[] = {"hunt", "bomb", "extraction"};
            auto found = std::find(std::begin(modes), std::end(modes), value);
            if (found == std::end(modes)) {
                error = "--mode " + value + " is not hunt, bomb or extraction";
                return false;
            }
            out.mode = int32_t(found - std::begin(modes));
        } else if (arg == "--orders") {
            if (value.empty()) {
                error = "--orders needs a path, not an empty text";
                return false;
            }
            out.ordersPath = value;
        } else {
            int32_t turns = 0;
            if (!ParseNumber(value, 1, 100000, turns)) {
                error = "--turns " + value + " is not a number of turns (1 or more)";
                return false;
            }
            out.turns = turns;
        }
    }
    if (out.level.empty() && out.customLevel.empty() && (out.mode || (out.turns && out.ordersPath.empty()))) {
        error = "--mode and --turns play a battle: give its level with --level NAME";
        return false;
    }
    args.swap(rest);
    return true;
}

void Register() {
    engine::SceneManager::Register(kSceneName, Build);
    for (const std::string& level : LevelNames())
        engine::SceneManager::Register(level, [level] { BuildLaunched(level); });
    // The custom level of the command line, loaded again by name when the report replays it.
    if (!opened.customLevel.empty())
        engine::SceneManager::Register(opened.customLevel, [] { BuildLaunched(opened.customLevel); });
}

void RegisterCopy(const std::string& scene, const std::string& level) {
    engine::SceneManager::Register(scene, [level] { BuildLaunched(level); });
}

void LeaveBattle() {
    engine::Time::setTimeScale(1);
    LoadScreen::levelComingFrom = LoadScreen::levelToLoad;
    if (PlayerValues::tutorialMode) {
        LoadScreen::missionLocation.clear();
        LoadScreen::levelToLoad = LoadScreen::menuLevel;
    } else {
        LoadScreen::levelToLoad = kReportScene;
    }
    engine::SceneManager::LoadScene(kLoadingScene);
}

bool Open(const Options& options, std::string& error) {
    std::vector<TurnOrders> turns;
    if (!options.ordersPath.empty() && !OrdersFile::Load(options.ordersPath, turns, error)) return false;
    opened = options;
    openedTurns = std::move(turns);
    return true;
}

}  // namespace BattleScene
