#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Scrolls its object, and so the widgets below it, by dragging: a DragContents on any widget it holds
// hands the pointer's moves here. The contents are the object's direct children with a widget, placed by
// their local positions; the object moves (along `movement`, in its parent's units) only as far as keeps
// them over the `view` window, a rectangle in the parent's units: contents no longer than the window stay
// where they started. A clipping Panel above cuts them to that window.
class DraggablePanel : public Component {
public:
    enum class Movement { Horizontal, Vertical, Both };

    Movement movement = Movement::Vertical;
    UiRect view{-100, -100, 100, 100};

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("movement", s.movement, EnumNames<Movement, 3>{{"Horizontal", "Vertical", "Both"}});
        visit("viewXMin", s.view.xMin);
        visit("viewYMin", s.view.yMin);
        visit("viewXMax", s.view.xMax);
        visit("viewYMax", s.view.yMax);
    }

    // Moves the contents by a pointer move of `screenDelta` pixels, as far as the window allows.
    void DragBy(Vector2 screenDelta);
    // Back where the contents started.
    void ResetPosition();
    // How far the contents are moved from their start, in the parent's units.
    Vector2 scrolled() const;

protected:
    void Awake() override;

private:
    // The children's rectangle in the parent's units, with the object at its start.
    bool ContentsAtStart(UiRect& contents) const;
    Vector3 start_;
};

}  // namespace engine
