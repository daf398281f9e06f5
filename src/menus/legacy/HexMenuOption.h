#pragma once
#include <string>
#include <vector>

// One option of the hexagon menu table: its texts, its icon and the options under it.
class HexMenuOption {
public:
    static constexpr const char* kDefaultIcon = "UI_Icon_tactics";

    bool accessBlocked = false;
    std::string identifier, label, description, iconPath;
    bool includeParentInCall = false;
    std::vector<std::string> childrenIndexes;  // child identifiers, emptied once linked
    std::vector<HexMenuOption*> children;      // options of the same table, which outlives them
    HexMenuOption* parent = nullptr;

    // False when this option or any option below it is blocked. Each option is looked at once, so a table
    // whose children lead back to an ancestor is answered too.
    bool IsAvailable() const;
    // Whether any option lies under this one, linked or still named.
    bool HasChildren() const { return !children.empty() || !childrenIndexes.empty(); }
};
