#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

// The immediate-mode GUI pass: controls that components lay out in OnGUI, anew every frame, at pixel
// rectangles whose origin is the top left of the screen (y down). They are drawn over the widget
// toolkit's list of the same frame. While a control covers a point, the toolkit's widgets below it get no
// pointer there, so a full-screen control takes every press.
class ImmediateGui {
public:
    ImmediateGui() = delete;

    // A button captioned `caption` (line breaks allowed). True in the frame in which a press that began
    // over it is released over it.
    static bool Button(float x, float y, float width, float height, std::string_view caption);
    // Text without a plate, from the rectangle's top left, wrapped to its width. Takes no pointer.
    static void Label(float x, float y, float width, float height, std::string_view text);
    // A horizontal slider over [min, max]: the value under the pointer while a press that began on it is
    // held, else `value` held to the range.
    static float HorizontalSlider(float x, float y, float width, float height, float value, float min,
                                  float max);

    // The centre (screen pixels, origin bottom left) of this frame's or the last frame's button captioned
    // `caption`; none when no such button was laid out. For tests and scripts that press by caption.
    static std::optional<Vector2> Find(std::string_view caption);
    // The texts of this frame's or the last frame's labels, in layout order.
    static std::vector<std::string> Labels();

    // Whether a control laid out in this frame or the last covers a screen point (origin bottom left).
    static bool Covers(Vector2 screen);
    // Appends this frame's controls to a draw list (screen pixels, origin bottom left).
    static void Fill(UiDrawList& list);
    static size_t controlCount();
};

}  // namespace engine
