#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine

// The data of a hover tooltip, placed on the widget's object that shows it; an empty body means none.
class PCTooltipObject : public engine::Component {
public:
    std::string iconId;
    std::string headerText;
    std::string bodyText;
    bool inGameTip = false;
    bool inAarTip = false;
};

// The one hover tooltip of a scene: every frame it shows the tooltip data of the widget under the pointer
// (header, body and icon in a box beside the pointer), and hides when the pointer is over nothing or over a
// widget without tooltip data.
class PCTooltip : public engine::Component {
public:
    static engine::Ref<PCTooltip> instance;

    engine::Ref<PCTooltipObject> hoveredObject;
    engine::Ref<engine::Object> tooltipFolder;
    engine::Ref<engine::Label> tooltipHeader, tooltipBody;
    engine::Ref<engine::Sprite> tooltipIcon;
    float zDepth = -2000;
    float virtuaWidth = 0;

    // A tooltip built under a UI root (768 units high) at `depth` over everything else there.
    static PCTooltip* Build(engine::Object& uiRoot, int depth);
    // Shows the data of `tooltipObj`, or hides the tooltip when it is none or has no body.
    void SetTooltipData(PCTooltipObject* tooltipObj);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
