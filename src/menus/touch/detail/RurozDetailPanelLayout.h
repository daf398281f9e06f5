#pragma once

namespace engine {
class Object;
}
class RurozDetailPanel;

// The layout of one detail panel, built in code with the child names the panel looks up:
//   "ItemDescription" (direct child, parent of the preview "PreviewObj"), "Title", "Description", "Cost",
//   "SilverIcon", "StarIcon", "StarText", "Count", "Locked" > "NumStarsText", "Owned" > "OwnedButton",
//   "OwnedLabel", "Purchasable" > "PurchasableButton" > "Label", "EquippedLabel", "WorkbenchShortcut",
//   "White" (full-screen view) with "FullScreenIcon" and "FullScreenDownIcon", "SquadPortrait", "Colors",
//   "StatItems" (stat lines "Stat" + slot), "ModSlots", "DamageLabel", "Specials" > "SpecialsLabel",
//   "SpecialsDisclaimer", "CosmeticText" and the summary row "Soldier1".."Soldier4" (each "Background",
//   "Portrait", "LastName", "Comparison"; a tap compares with that soldier).
// The named widgets lie in a frame whose origin is the panel's top left corner, x to the right and y
// down (negative), 1024 by 768 units, scaled to the menu's panel size.
class RurozDetailPanelLayout {
public:
    RurozDetailPanelLayout() = delete;
    static constexpr float kFrameScale = 0.72f;

    // A new panel (unparented, named "DetailPanel") carrying its RurozDetailPanel.
    static engine::Object* Build();
    // One stat line: "Stat" with "Name", "Description" and a "StatBlocks" bar.
    static engine::Object* BuildStatLine();
};
