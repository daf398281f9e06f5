/*
 * Turns successive pointer positions into movement steps and passes each one to the panel.
 */
#include "engine/ui/DragContents.h"

#include "engine/core/Object.h"
#include "engine/ui/DraggablePanel.h"
#include "engine/ui/UiInput.h"

namespace engine {

DraggablePanel* DragContents::Target() {
    if (!panel) panel = gameObject()->GetComponentInParent<DraggablePanel>();
    return panel.get();
}

void DragContents::OnUiPress(bool pressed) {
    pressed_ = pressed;
    // The first drag is measured from here: a press at x 100 dragged to 130 gives DragBy 30.
    last_ = UiInput::pointerPosition();
}

void DragContents::OnUiDrag(Vector2 screenPosition) {
    if (!pressed_) return;
    const Vector2 delta{screenPosition.x - last_.x, screenPosition.y - last_.y};
    last_ = screenPosition;
    if (DraggablePanel* target = Target()) target->DragBy(delta);
}

}  // namespace engine
