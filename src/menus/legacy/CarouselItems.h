#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class DraggablePanel;
}

// What the row and column carousels share: placing an item under the carousel and handing it the
// carousel's draggable panel, and destroying the items.
namespace CarouselItems {

void Add(engine::Object& carousel, std::vector<engine::Ref<engine::Object>>& items,
         engine::Ref<engine::DraggablePanel>& panel, engine::Object& o, engine::Vector3 at);
void Clear(std::vector<engine::Ref<engine::Object>>& items);

}  // namespace CarouselItems
