#pragma once
#include <string>
#include <vector>

namespace engine {
class Object;
}
class PCMenu;
class PCPopupWindow;
struct PCMenuTree;

// The desktop menu scene "PCMainMenu", built in code: the side menu beside the page area, the pages (in
// the order of the page list: the squad page third, the title eleventh, the splash fourteenth), the two
// cover panels and the decorative lines, the popup window, the tooltip and the four soldier models.
class PCMainMenuScene {
public:
    PCMainMenuScene() = delete;
    static constexpr const char* kSceneName = "PCMainMenu";
    // The page area's centre, right of the side menu.
    static constexpr float kPageX = 200;

    // Registers the scene under its name and the desktop pages' types and operations.
    static void Register();
    static void Build();

private:
    // PCMainMenuScene_pages.cpp
    static void BuildPages(engine::Object* ui, engine::Object* area, const PCMenuTree& tree);
    static void BuildPopup(engine::Object* ui);
    static void BuildTooltip(engine::Object* ui);
    // PCMainMenuScene_market.cpp
    static PCMenu* BuildItemPage(engine::Object* area, const std::string& name, const std::string& title,
                                 bool marketplace, bool sellback);
    static void BuildGunPreview(engine::Object* ui, const std::vector<PCMenu*>& itemPages);
    static void BuildPurchasePanels(engine::Object* body, PCPopupWindow* popup);
};
