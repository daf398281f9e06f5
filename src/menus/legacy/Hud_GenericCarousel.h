#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class DraggablePanel;
}

// A row of items under its object, `xInterval` apart from `initialX`, which scroll with the draggable panel
// on the carousel's object when they carry a DragContents. The carousel owns its items: clearing destroys
// them.
class Hud_GenericCarousel : public engine::Component {
public:
    float relativeY = -260;
    float relativeZ = -1;
    float initialX = -360;
    float xInterval = 300;
    std::vector<engine::Ref<engine::Object>> carouselObjects;
    engine::Ref<engine::DraggablePanel> uiDraggablePanel;

    void AddToCarousel(engine::Object* o);
    void ClearCarousel();
};
