#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

// A replayable input script: one event a line, stamped with the frame it happens in.
//   # comment            also after an event: `41 tap 640 360  # the breach button`
//   30 down 640 360        primary pointer down at pixel (640, 360)
//   32 up 640 360
//   40 move 100 200
//   41 tap 640 360         down this frame, up the next
//   42 tapcell 23 10       a tap on the map's cell (23, 10) where the game shows it this frame
//   (CellToScreen);
//                          also downcell, movecell and upcell; fractions name points between cells
//   50 key_down Escape     KeyCode names: Escape, Return, Alpha1, Q, ...
//   51 key_up Escape
//   60 touch_down 1 10 20  finger 1; also touch_move and touch_up
//   70 wheel 1
//   80 screenshot a.png    writes this frame, once drawn, as a.png in the data directory; the run goes on
//   80 layout shop         checks this frame's layout (UiLayoutCheck) and logs what it finds under "shop"
//   wait 1.5               later stamps count from here plus 1.5 s of frames
// Stamps are frames of the run (frame 1 is the first); `wait` shifts every later stamp. Refused with the
// line number: a stamp, with the waits before it, past kLastFrame or before the stamp of the line above;
// words after an event's own; a NUL byte.
class InputScript {
public:
    // The last frame a stamp can name: one below the int range, so a tap's release frame still fits.
    static constexpr int64_t kLastFrame = std::numeric_limits<int>::max() - 1;

    struct Entry {
        int frame = 0;
        InputEvent event;
        // A pointer event given as a point of the map: its screen position is found when it is sent.
        std::optional<Vector2> cell;
        // The release of a cell tap: it lands where the press did, even if the view moved in between.
        bool releasesCellTap = false;
        int line = 0;
    };
    // Where the game shows a point of its map now (x and z of its grid, in cells), in pixels from the
    // bottom left; none while no map is shown or the point is off the screen.
    using CellToScreen = std::function<std::optional<Vector2>(Vector2 cell)>;
    static void SetCellToScreen(CellToScreen cellToScreen);
    struct Screenshot {
        int frame = 0;
        std::string name;  // a bare file name: no folder, no ".."
    };

    struct LayoutCheck {
        int frame = 0;
        std::string name;  // what the log calls the screen
    };

    // Parses the text; on an error returns none and describes it (line number and reason) in `error`.
    static std::optional<InputScript> Parse(const std::string& text, float frameStep, std::string& error);

    // Injects every event stamped for this frame. False when a cell event could not be placed on the
    // screen (logged with its line); the event is dropped.
    bool InjectFrame(int frame);
    // The names of the screenshots stamped for this frame, in the script's order.
    std::vector<std::string> ScreenshotsAt(int frame) const;
    // The names of the layout checks stamped for this frame, in the script's order.
    std::vector<std::string> LayoutChecksAt(int frame) const;
    // Whether an event, a screenshot or a layout check is stamped for this frame: a frame the script looks
    // at.
    bool ActsAt(int frame) const;
    bool finished(int frame) const { return frame > lastFrame(); }
    int lastFrame() const {
        return std::max({entries_.empty() ? 0 : entries_.back().frame,
                         screenshots_.empty() ? 0 : screenshots_.back().frame,
                         layoutChecks_.empty() ? 0 : layoutChecks_.back().frame});
    }
    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<Screenshot>& screenshots() const { return screenshots_; }

private:
    std::vector<Entry> entries_;
    std::vector<Screenshot> screenshots_;
    std::vector<LayoutCheck> layoutChecks_;
    size_t next_ = 0;
    std::optional<Vector2> lastCellPress_;
};

}  // namespace engine
