#pragma once
#include <string>
#include <vector>

namespace engine {
class Object;
}
struct RurozMenuLayout;

// Builds the mission screens of the menu scene from the catalogue: the campaign map (mode toggles and one
// dot per location, each with a box per mode listing its missions) and one tab per mission group whose
// panels are that group's missions.
namespace MissionScreens {

// Panels of a tab lie this far apart along x.
inline constexpr float kPanelSpacing = 2048;

// The tab of a mission group is named after the group; its panels are the group's name + "Panel" + the
// mission's position in the group.
std::string PanelName(const std::string& category, size_t index);

// One tab per mission group of the catalogue, under `parent`, each inactive; the tabs in catalogue order.
std::vector<engine::Object*> BuildMissionTabs(engine::Object* parent);
// The map, on the campaign panel: mode toggles, the dots and their boxes, and the training button.
void BuildCampaignMap(engine::Object* campaignPanel);
// One mission panel, with the named children RurozMissionPanel fills; not yet filled.
engine::Object* BuildMissionPanel(engine::Object* tab, const std::string& name);

// Adds the map to the menu's campaign panel and the mission tabs to its root.
void AddToMenu(RurozMenuLayout& layout);

// Registers the mission screens' component types and their click operations, and adds them to the menu
// scene.
void Register();

}  // namespace MissionScreens
