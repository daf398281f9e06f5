/*
 * Searches an option's subtree with an explicit stack; an option is marked as seen when pushed, so
 * a child shared by two parents is stacked once.
 */
#include "menus/legacy/HexMenuOption.h"

#include <unordered_set>

bool HexMenuOption::IsAvailable() const {
    std::unordered_set<const HexMenuOption*> seen{this};
    std::vector<const HexMenuOption*> open{this};
    while (!open.empty()) {
        const HexMenuOption* o = open.back();
        open.pop_back();
        if (o->accessBlocked) return false;
        for (const HexMenuOption* child : o->children)
            if (child && seen.insert(child).second) open.push_back(child);
    }
    return true;
}
