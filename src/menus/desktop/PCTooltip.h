#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine
class PCTooltipObject;

// The hover tooltip: follows the pointer and shows the icon, header and body of the tooltip data on the
// widget under it, opening to the left near the right edge of the screen.
class PCTooltip : public engine::Component {
public:
    static PCTooltip* instance();

    engine::Ref<PCTooltipObject> hoveredObject;
    engine::Ref<engine::Object> tooltipFolder;
    engine::Ref<engine::Label> tooltipHeader, tooltipBody;
    engine::Ref<engine::Sprite> tooltipIcon;
    float zDepth = -2000;
    float virtuaWidth = 0;

    // A tooltip of its own under a UI root (768 units high), drawn at `depth` over everything else there.
    static PCTooltip* Build(engine::Object& uiRoot, int depth);
    void SetTooltipData(PCTooltipObject* tooltipObj);
    // The x offset of the tooltip from the pointer: to the left when the pointer is less than 400 virtual
    // units from the right edge.
    static float SideOffset(float virtuaWidth, float screenWidth, float pointerX);

protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
};
