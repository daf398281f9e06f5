/*
 * Stacks items by the number already held: with the default values y runs 200, 425, 650, and a
 * negative interval builds downwards.
 */
#include "menus/legacy/Hud_VerticalCarousel.h"

#include "menus/legacy/CarouselItems.h"

void Hud_VerticalCarousel::AddToCarousel(engine::Object* o) {
    if (!o) return;
    const float n = float(carouselObjects.size());
    CarouselItems::Add(*gameObject(), carouselObjects, uiDraggablePanel, *o,
                       {relativeX, initialY + yInterval * n, relativeZ});
}

void Hud_VerticalCarousel::ClearCarousel() {
    CarouselItems::Clear(carouselObjects);
}
