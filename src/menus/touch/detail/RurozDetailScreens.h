#pragma once
#include <string>

struct RurozMenuLayout;

// The item detail screens of the menu scene: one tab of detail panels per shop category
// (category + "DetailTab", panels category + "DetailTabPanel" + entry number), the equip tab "EquipTab"
// with the equip handler, the handler's own panel "EquipPanel" (tab "EquipPanelTab"), and the tab of the
// player's custom guns "CustomGunsDetailTab" (`RurozCustomGunTab`), which the custom-gun grid feeds.
class RurozDetailScreens {
public:
    RurozDetailScreens() = delete;
    static constexpr const char* kEquipTab = "EquipTab";
    static constexpr const char* kCustomGunsTab = "CustomGunsDetailTab";

    // The name of a category's detail tab.
    static std::string TabName(const std::string& category) { return category + "DetailTab"; }
    // Adds the screens to the menu scene (once per process) and registers the panels' named operations.
    static void Register();
    static void Build(RurozMenuLayout& layout);
};
