#pragma once
#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Object;
class Widget;
}  // namespace engine

// Drives the widget toolkit headlessly, as a player would: finds widgets by object name and injects
// pointer input at their screen centres.
class UiDriver {
public:
    // The widget on the active object of this name; none when there is no such object or widget.
    static engine::Widget* FindWidget(const std::string& name);
    static std::optional<engine::Vector2> WidgetCenter(const std::string& name);

    // Pointer events, seen by the frame after they are injected.
    static void PointerDown(engine::Vector2 screen);
    static void PointerUp(engine::Vector2 screen);
    static void PointerMove(engine::Vector2 screen);

    // Moves the pointer to the widget's centre and presses, runs a frame, releases, runs a frame.
    // False (and nothing injected) when the widget is not found or under no UI root.
    static bool TapWidget(const std::string& name);
    // The same for the widget on this object (names repeat across panels, so callers find it within one).
    static bool TapWidgetOn(engine::Object* object);
    static void TapAt(engine::Vector2 screen);
};
