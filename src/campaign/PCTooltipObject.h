#pragma once
#include <string>

#include "engine/core/Component.h"

// Tooltip data on a hoverable widget; the desktop pages, the HUD and the after-action report fill it as they
// set their widgets up, and menus/desktop/PCTooltip shows it. An empty body shows no tooltip.
class PCTooltipObject : public engine::Component {
public:
    std::string iconId;  // sprite name; empty for none
    std::string headerText;
    std::string bodyText;
    bool inGameTip = false;
    bool inAarTip = false;
};
