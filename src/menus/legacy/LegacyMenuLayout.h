#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class Label;
class Object;
class Sprite;
}  // namespace engine
class MainMenu_Controller;
class MainMenu_Submenu;

// Lays out the legacy menu scene "MainMenuVorn" in code on a UI canvas 768 units high: the side bar on the
// left, the clamp panels over the top and bottom edges, and one submenu object per menu code in the
// content area to the right of the side bar. Every button carries a Hud_GenericButton aimed at the
// component that answers it.
class LegacyMenuLayout {
public:
    static constexpr float kContentX = 100;  // centre of the content area
    static constexpr float kSidebarX = -580;
    static constexpr float kHiddenSidebarX = -900;
    // The soldier models' layer: only the viewport camera draws it.
    static constexpr int kViewportLayer = 9;

    void Build();
    static void RegisterScreens();
    static void SetViewportLayer(engine::Object* model);

    // Widgets of the menu's look, for the screens' builders.
    static engine::Label* AddText(engine::Object* parent, const std::string& name, const std::string& text,
                                  int size, engine::Vector3 at, engine::Color color);
    static engine::Sprite* AddPlate(engine::Object* parent, const std::string& name, float width,
                                    float height, engine::Vector3 at, engine::Color color);
    // A button sending its name to `answers`.
    static engine::Button* AddButton(engine::Object* parent, const std::string& name,
                                     const std::string& caption, engine::Vector3 at, float width,
                                     float height, engine::Object* answers);

private:
    // A submenu's object under the UI root: a faded panel holding its widgets, switched off until opened.
    template <class T>
    T* AddSubmenu(int code, const std::string& name, float sidebarX, bool clamps, bool opaque = true);
    void BuildSidebar();
    void BuildClamps();
    void BuildTapToStart();
    void BuildMap();
    void BuildLoad();
    void BuildViewport();
    void BuildSquad();
    void BuildSoldierPage();
    void BuildTeamCreate();
    void BuildRenameDialog();
    void BuildWeapon();
    void BuildPartList();
    void BuildItemEquip();
    void BuildRoomSelect();
    void BuildPlain(int code, const std::string& name, const std::string& caption);

    engine::Object* ui_ = nullptr;
    MainMenu_Controller* controller_ = nullptr;
    engine::Object* viewportFrame_ = nullptr;
};
