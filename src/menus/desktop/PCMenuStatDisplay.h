#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Object;
}  // namespace engine
class PCTooltipObject;

// One row of the item panel: a caption, a value text, a bar 110 units long at a fraction of 1, green or
// red bars for a change, and a tooltip explaining the rating (chosen by the caption).
class PCMenuStatDisplay : public engine::Component {
public:
    engine::Ref<engine::Object> standardBar, greenBar, redBar;
    engine::Ref<engine::Label> nameLabel, valueLabel;
    engine::Ref<PCTooltipObject> tooltipObj;

    void showPerc(float perc);
    void showPercChange(float oldPerc, float newPerc);
    void setName(const std::string& text);
    void setValueLabel(const std::string& text);

protected:
    void Awake() override;
};
