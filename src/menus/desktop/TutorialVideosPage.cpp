/*
 * Slides the list of videos to follow the scroll bar, and leaves it alone while it has no entries.
 */
#include "menus/desktop/TutorialVideosPage.h"

#include "engine/core/Object.h"
#include "menus/desktop/PCScrollBar.h"

void TutorialVideosPage::Update() {
    engine::Object* list = viewingParent.get();
    PCScrollBar* bar = scrollBar.get();
    if (!list || !bar || list->childCount() == 0) return;
    // Linear in the scroll point: 0 gives y = -30.88882, 0.5 about 128.06 and 1 gives 287.
    const float y = -30.88882f + (287.f + 30.88882f) * bar->ScrollPoint();
    list->transform().setLocalPosition({-472.6678f, y, -89.98272f});
}
