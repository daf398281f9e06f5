#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class DraggablePanel;
}

// A column of items under its object, `yInterval` apart from `initialY`, which scroll with the draggable
// panel on the carousel's object when they carry a DragContents; `inventoryThumbPrefab` is the template of
// the inventory thumbnails its screen fills it with. The carousel owns its items: clearing destroys them.
class Hud_VerticalCarousel : public engine::Component {
public:
    float relativeX = -260;
    float relativeZ = -1;
    float initialY = 200;
    float yInterval = 225;
    std::vector<engine::Ref<engine::Object>> carouselObjects;
    engine::Ref<engine::DraggablePanel> uiDraggablePanel;
    engine::Ref<engine::Object> inventoryThumbPrefab;

    void AddToCarousel(engine::Object* o);
    void ClearCarousel();
};
