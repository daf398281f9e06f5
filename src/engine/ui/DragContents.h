#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiInteractive.h"

namespace engine {

class DraggablePanel;

// Makes its widget a handle of a DraggablePanel: dragging the pointer from it scrolls `panel` (when none
// is given, the nearest one above it). Taps still reach the widget's other components.
class DragContents : public UiInteractive {
public:
    Ref<DraggablePanel> panel;

    template <class S, class V>
    static void VisitFields(S&, V&) {}

    void OnUiPress(bool pressed) override;
    void OnUiDrag(Vector2 screenPosition) override;

private:
    DraggablePanel* Target();
    Vector2 last_;
    bool pressed_ = false;
};

}  // namespace engine
