#pragma once
#include <string>
#include <vector>

namespace engine {

// Looks at every widget on the screen as the player sees it and names what reads badly: a text at or past
// the screen's edge, a caption cut by its own button's plate, two texts over each other, a text a sprite
// hides in part, a widget over any part of a header's text, a sprite without a name, a button that shows
// nothing but its plate (whatever its neighbours draw beside it). Each breach names the widget by its object
// path and gives the rectangles
// in screen pixels. The layout tests run it on every screen; a replayed script's `layout` lines run it on the
// game's own frames.
class UiLayoutCheck {
public:
    // The tag of the objects a scroll bar is made of where it is built from buttons (its track and its
    // handle): plain plates by design, whose place along the track is what they show, so they are not held
    // to carrying a label or an icon.
    static constexpr const char* kScrollBarPartTag = "ScrollBarPart";

    // The breaches of the frame last laid out, each a line "<what>: <path> <rect> [<path> <rect>]".
    static std::vector<std::string> Breaches();
    // The same, joined one a line after `screen`, for a test's message.
    static std::string Report(const std::string& screen, const std::vector<std::string>& breaches);
};

}  // namespace engine
