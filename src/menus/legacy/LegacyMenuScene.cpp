/*
 * Connects the legacy menu to the engine and turns its mission document into map data. Register
 * hands the scene manager two builder functions, so the splash and the menu are built when a scene
 * is asked for, not at registration. LoadMap works separately on a map group given by the caller:
 * it reads rewards first, then missions with their rooms, and drops unusable entries one by one
 * instead of rejecting the whole document.
 */
#include "menus/legacy/LegacyMenuScene.h"

#include <nlohmann/json.hpp>

#include "campaign/MenuLinks.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "menus/MenuLinksInstall.h"
#include "menus/legacy/CampaignProgression.h"
#include "menus/legacy/Hud_GenericButton.h"
#include "menus/legacy/Hud_GenericCheckbox.h"
#include "menus/legacy/LegacyMenuLayout.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "menus/legacy/MainMenu_LoadStart.h"
#include "menus/legacy/MainMenu_Splash.h"
#include "menus/legacy/MainMenu_TapToStart.h"
#include "menus/touch/UIPanelAlpha.h"
#include "shell/FrontEndRegistry.h"
#include "shell/ShellSceneKit.h"

using engine::Object;
using ShellSceneKit::Hex;

namespace {

constexpr int kMaxRooms = 8;

// Returns false only for a value that is present but unusable, which makes LoadMap skip the room.
// A missing key succeeds and leaves the room's default untouched.
bool ReadDifficulty(const nlohmann::json& room, MainMenu_MapGroup::roomData& out) {
    const auto d = room.find("baseDifficulty");
    if (d == room.end()) return true;  // very easy
    if (!d->is_number_integer()) return false;
    // Read as 64 bits so the range check sees the real number: 4294967296 is refused here, while
    // narrowing first would turn it into 0 and pass.
    const int64_t v = d->get<int64_t>();
    if (v < 0 || v > 4) return false;
    out.baseDifficulty = MainMenu_MapGroup::roomData::difficulty(int32_t(v));
    return true;
}

// A missing key and a value of another type both give an empty string, so callers cannot tell them
// apart.
std::string Text(const nlohmann::json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : "";
}

}  // namespace

// The list is emptied before loading, so a failed load leaves no missions. The reward tables are
// not reset and keep their earlier values wherever the document gives no usable number.
void LegacyMenuScene::LoadMap(MainMenu_MapGroup& map, const std::string& path) {
    map.missions.clear();
    std::optional<nlohmann::json> doc = engine::Resources::LoadJson(path);
    if (!doc || !doc->is_object()) {
        engine::Log::Error("legacy map: no mission list in " + path);
        return;
    }
    for (auto [key, target] :
         {std::pair{"silverRewards", &map.silverRewards}, std::pair{"xpRewards", &map.xpRewards}}) {
        const auto it = doc->find(key);
        if (it == doc->end() || !it->is_array()) continue;
        // Stops at the shorter of table and array: extra entries are ignored and missing ones keep
        // their value. Clamping happens in 64 bits before narrowing, so -5 becomes 0 and 2500000
        // becomes 1000000.
        for (size_t d = 0; d < target->size() && d < it->size(); ++d)
            if ((*it)[d].is_number_integer())
                (*target)[d] = int32_t(std::clamp<int64_t>((*it)[d].get<int64_t>(), 0, 1000000));
    }
    const auto missions = doc->find("missions");
    if (missions == doc->end() || !missions->is_array()) {
        engine::Log::Error("legacy map: " + path + " lists no missions");
        return;
    }
    for (const nlohmann::json& m : *missions) {
        if (!m.is_object()) continue;
        MainMenu_MapGroup::missionData mission;
        mission.missionName = Text(m, "missionName");
        const auto rooms = m.find("rooms");
        if (rooms != m.end() && rooms->is_array())
            for (const nlohmann::json& r : *rooms) {
                MainMenu_MapGroup::roomData room;
                if (!r.is_object() || !ReadDifficulty(r, room)) {
                    engine::Log::Warning("legacy map: a room of " + mission.missionName +
                                         " is unreadable; skipped");
                    continue;
                }
                // Checked after readability, so bad rooms do not use up the limit. With ten rooms
                // of which the second is unreadable, rooms 1 and 3 to 9 are kept and the tenth
                // triggers the warning.
                if (mission.rooms.size() == kMaxRooms) {
                    engine::Log::Warning("legacy map: " + mission.missionName +
                                         " has more than 8 rooms; the rest are left out");
                    break;
                }
                room.roomName = Text(r, "roomName");
                room.levelToLoad = Text(r, "levelToLoad");
                mission.rooms.push_back(room);
            }
        // Keeps the rule that a stored mission has at least one room. Skipping shifts later
        // missions down, so an index into the list can differ from the position in the document.
        if (mission.rooms.empty()) {
            engine::Log::Warning("legacy map: mission " + mission.missionName + " has no room; skipped");
            continue;
        }
        map.missions.push_back(std::move(mission));
    }
}

void LegacyMenuScene::Register() {
    MenuLinksInstall::Install();
    // The lambda reads the value at each call, so the link follows later changes to the fuel.
    MenuLinks::fuel = [] { return CampaignProgression::fuel; };
    engine::ComponentRegistry::Register<MainMenu_Splash>("MainMenu_Splash");
    engine::ComponentRegistry::Register<MainMenu_Controller>("MainMenu_Controller");
    engine::ComponentRegistry::Register<CampaignProgression>("CampaignProgression");
    Hud_GenericButton::Register();
    engine::ComponentRegistry::Register<Hud_GenericCheckbox>("Hud_GenericCheckbox");
    engine::Messages::Register<MainMenu_Controller>("ButtonPressed", &MainMenu_Controller::ButtonPressed);
    engine::Messages::Register<MainMenu_MapGroup>("ButtonPressed", &MainMenu_MapGroup::ButtonPressed);
    LegacyMenuLayout::RegisterScreens();
    engine::SceneManager::Register(kSplashScene, BuildSplash);
    engine::SceneManager::Register(kMenuScene, BuildMenu);
    // The legacy menu is entered through its own splash, which opens it on tap-to-start.
    FrontEndRegistry::Register("legacy", {kMenuScene, kSplashScene});
}

void LegacyMenuScene::BuildSplash() {
    ShellSceneKit::AddScreenCamera(Hex("#07090c"));
    Object::Create("MainMenu_Splash")->AddComponent<MainMenu_Splash>();
}

void LegacyMenuScene::BuildMenu() {
    // The layout object is gone when this function returns, so nothing it builds may keep a
    // pointer to it.
    LegacyMenuLayout layout;
    layout.Build();
}
