#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/UiAffine.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Object;
class UiRoot;
class Widget;

// One active widget of the frame as the system sees it: where it lands on the screen, its panel's
// alpha, clip and depth, and its place in the drawing order.
struct UiWidgetEntry {
    Widget* widget = nullptr;
    UiAffine localToScreen;
    UiRect clip;  // screen pixels
    bool clipped = false;
    float alpha = 1;  // product of the panel alphas above the widget
    int panelDepth = 0;
    int panelOrder = 0;
    int depth = 0;
    int order = 0;
};

// The widget toolkit's frame work over every active UiRoot: collecting the active widgets in drawing
// order (panel depth, then widget depth, then hierarchy order), hit testing, routing pointer input
// (UiInput) and building the frame's draw list for the window backend.
class UiSystem {
public:
    // The draw list of the current frame, built on the first call in each frame (so after every
    // component has run when the backend asks after the frame). Never null.
    static const UiDrawList* FrameDrawList();
    // Builds the draw list now from the current widget state.
    static const UiDrawList& BuildDrawList();

    // Every active widget under an active root, in drawing order (last is topmost). The vector is reused.
    static const std::vector<UiWidgetEntry>& CollectWidgets();
    // The topmost hit target under a screen point, respecting panel clipping; none if there is none.
    static Widget* WidgetAt(Vector2 screen);
    // Whether the pointer is over a hit target (installed as engine::Input's pointer-over-UI query).
    static bool IsPointerOverUi();

    // Roots register while enabled; the first root to update in a frame routes that frame's input.
    static void Register(UiRoot* root);
    static void Unregister(UiRoot* root);
    static size_t rootCount();
    static void ProcessInputOncePerFrame();
};

}  // namespace engine
