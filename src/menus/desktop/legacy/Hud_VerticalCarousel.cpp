/*
 * Stacks objects in a column, working out each position from the number already held.
 */
#include "menus/desktop/legacy/Hud_VerticalCarousel.h"

#include "menus/desktop/legacy/CarouselItems.h"

void Hud_VerticalCarousel::AddToCarousel(engine::Object* o) {
    if (!o) return;
    // Counted before adding, so the first object sits at initialY and the third at initialY + 2 *
    // yInterval.
    const float n = float(carouselObjects.size());
    CarouselItems::Add(*gameObject(), carouselObjects, uiDraggablePanel, *o,
                       {relativeX, initialY + yInterval * n, relativeZ});
}

void Hud_VerticalCarousel::ClearCarousel() {
    CarouselItems::Clear(carouselObjects);
}
