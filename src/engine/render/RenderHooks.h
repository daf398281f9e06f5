#pragma once
#include <functional>

namespace engine {

struct UiDrawList;

// Where modules outside the renderer hand it what they draw. The widget toolkit sets the UI source once
// at start-up; the windowed backend asks it for the frame's list after the 3D scene is drawn and paints
// it over the top. Headless runs never ask.
class RenderHooks {
public:
    using UiSource = std::function<const UiDrawList*()>;

    static void SetUiSource(UiSource source) { uiSource_ = std::move(source); }
    // The frame's widget draw list, or nullptr when no source is set or it has nothing to draw.
    static const UiDrawList* CurrentUi() { return uiSource_ ? uiSource_() : nullptr; }

private:
    static inline UiSource uiSource_;
};

}  // namespace engine
