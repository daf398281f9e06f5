#pragma once
#include <string>

#include "menus/legacy/MainMenu_MapGroup.h"

// The legacy touch menu's scenes, built in code: its splash "MainMenuVornSplash" and the menu
// "MainMenuVorn" (controller, side bar, clamp panels, soldier viewport and the ten submenus by menu code).
class LegacyMenuScene {
public:
    LegacyMenuScene() = delete;
    static constexpr const char* kSplashScene = "MainMenuVornSplash";
    static constexpr const char* kMenuScene = "MainMenuVorn";
    static constexpr const char* kMapContent = "Legacy/MapMissions";
    static constexpr const char* kRoomSelectContent = "Legacy/RoomSelect";

    // Registers both scenes and the menu's component types and button operations.
    static void Register();
    static void BuildSplash();
    static void BuildMenu();

    // The map's missions and rewards from the content document; bad entries are logged and skipped.
    static void LoadMap(MainMenu_MapGroup& map, const std::string& path = kMapContent);
};
