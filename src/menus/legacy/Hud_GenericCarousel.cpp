/*
 * Places each new item by the number already held: with the default values the first three land at
 * x -360, -60 and 240.
 */
#include "menus/legacy/Hud_GenericCarousel.h"

#include "menus/legacy/CarouselItems.h"

void Hud_GenericCarousel::AddToCarousel(engine::Object* o) {
    if (!o) return;
    const float n = float(carouselObjects.size());
    CarouselItems::Add(*gameObject(), carouselObjects, uiDraggablePanel, *o,
                       {initialX + xInterval * n, relativeY, relativeZ});
}

void Hud_GenericCarousel::ClearCarousel() {
    CarouselItems::Clear(carouselObjects);
}
