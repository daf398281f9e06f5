#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

// The tip line of the loading scene: on creation it shows one tip, chosen at random, on the label of its
// own object: a menu tip when the menu is about to load, a game tip otherwise. The tip lists are read
// once per process from the text resources "loadScreenGameTips_" and "loadScreenMenuTips_" + the string
// tables' region, one tip a line (empty lines count), "(nl)" standing for a line break.
class LoadScreenTip : public engine::Component {
public:
    static inline std::optional<std::vector<std::string>> gameTips;
    static inline std::optional<std::vector<std::string>> menuTips;

    // Makes and fills both lists. A missing resource is logged and leaves its list empty.
    static void LoadTips();
    static void ResetStatics();

protected:
    void Awake() override;
};
