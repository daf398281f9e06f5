/*
 * Parents an item to the carousel at a given place, records it and hands it the carousel's
 * draggable panel. Clearing destroys the recorded items that still exist and empties the list, so
 * callers that place by list size start again from zero.
 */
#include "menus/legacy/CarouselItems.h"

#include "engine/ui/DragContents.h"
#include "engine/ui/DraggablePanel.h"

namespace CarouselItems {

void Add(engine::Object& carousel, std::vector<engine::Ref<engine::Object>>& items,
         engine::Ref<engine::DraggablePanel>& panel, engine::Object& o, engine::Vector3 at) {
    o.SetParent(&carousel, false);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale({1, 1, 1});
    o.transform().setLocalRotation(engine::Quaternion::identity());
    items.emplace_back(&o);
    // Looked up on first use and kept by the caller; while none is found, the next item added
    // looks again.
    if (!panel) panel = carousel.GetComponent<engine::DraggablePanel>();
    if (auto* handle = o.GetComponent<engine::DragContents>()) handle->panel = panel;
}

void Clear(std::vector<engine::Ref<engine::Object>>& items) {
    for (const engine::Ref<engine::Object>& item : items)
        if (item) engine::Object::Destroy(item.get());
    items.clear();
}

}  // namespace CarouselItems
