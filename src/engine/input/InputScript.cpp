/*
 * Turns a text script into lists of frame-stamped input events, screenshots and layout checks, and
 * feeds the events to Input as the frames come. Parse reads the whole text or fails at the first
 * bad line, and leaves each list sorted by frame. InjectFrame then walks the events once with a
 * cursor, so an earlier frame asked for later injects nothing. Points given as map cells stay
 * cells until their event is due, when the process-wide resolver turns them into pixels.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

InputScript::CellToScreen& cellToScreen() {
    static InputScript::CellToScreen resolver;
    return resolver;
}
const ResetRegistration kReset{"Input script cells", ResetScope::Process, [] { cellToScreen() = nullptr; }};

}  // namespace

void InputScript::SetCellToScreen(CellToScreen resolver) {
    cellToScreen() = std::move(resolver);
}

// A wait shifts the stamps of the lines after it. With a frameStep of 0.02, "wait 1" adds 50
// frames, so a following "10 tap 5 5" presses at frame 60 and releases at 61. The error text is
// written only on failure.
std::optional<InputScript> InputScript::Parse(const std::string& text, float frameStep, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    int64_t offset = 0;     // frames of the waits so far, at most kLastFrame
    int previousFrame = 0;  // the frame of the last stamped line: stamps never go back
    auto fail = [&](const std::string& why) {
        error = "input script line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // getline cuts at the newline alone, so a text with CRLF line ends leaves a carriage
        // return here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A NUL would end the words early and leave the rest of the line unread.
        if (line.find('\0') != std::string::npos) return fail("holds a NUL byte");
        // A '#' that starts a word starts a comment, at the line's start or after an event.
        for (size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1))
            if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))) {
                // A '#' inside a word is kept, so a name such as shot#1 stays whole.
                line.erase(at);
                break;
            }
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        if (first == "wait") {
            double seconds;
            // A frameStep of zero or less is refused here too, before the division below.
            if (!(words >> seconds) || !(seconds >= 0) || frameStep <= 0)
                return fail("wait needs seconds >= 0");
            // Summed in doubles, so that no wait, however long, can wrap around.
            double frames = std::round(seconds / double(frameStep));
            // Written as a negated <= so that a NaN fails as well. Once it passes, the sum is
            // small enough for the cast to int64_t.
            if (!(double(offset) + frames <= double(kLastFrame)))
                return fail("wait takes later stamps past the last frame " + std::to_string(kLastFrame));
            offset += int64_t(frames);
            continue;
        }
        // A leading '+' is allowed, as it always was; from_chars takes only '-'.
        const char* digits = first.data() + (first[0] == '+' ? 1 : 0);
        const char* finish = first.data() + first.size();
        int64_t stamp = 0;
        auto [end, ec] = std::from_chars(digits, finish, stamp);
        // Text such as "12abc" stops short of the end and fails here. A number too large for
        // int64_t is still read to its end, so it goes on to the last-frame message below.
        if (end != finish || (ec != std::errc() && ec != std::errc::result_out_of_range))
            return fail("expected a frame number or 'wait', got '" + first + "'");
        if (first[0] == '-' || (ec == std::errc() && stamp < 1))
            return fail("frame stamp must be a whole number >= 1");
        // An out-of-range number leaves stamp at 0, hence the test of ec. Subtracting the offset
        // from kLastFrame, instead of adding it to the stamp, cannot overflow.
        if (ec == std::errc::result_out_of_range || stamp > kLastFrame - offset)
            return fail("frame stamp " + first + (offset ? " plus the waits before it" : "") +
                        " is past the last frame " + std::to_string(kLastFrame));
        int frame = int(stamp + offset);
        // Compared with the waits included, and equal frames are allowed. After a line at frame
        // 50, a stamp of 10 fails, but with 50 frames of waits between them it means frame 60 and
        // passes.
        if (frame < previousFrame)
            return fail("frame " + std::to_string(frame) + " comes before the frame " +
                        std::to_string(previousFrame) + " of the line before");
        previousFrame = frame;
        std::string verb;
        if (!(words >> verb)) return fail("missing event");
        if (verb == "screenshot") {
            std::string name, extra;
            if (!(words >> name)) return fail("screenshot needs a file name");
            if (words >> extra) return fail("screenshot takes one file name without spaces");
            // A script may come from anywhere: it names a file of the data directory, never a path.
            if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos)
                return fail("screenshot name '" + name +
                            "' must be a bare file name, without a folder or '..'");
            script.screenshots_.push_back({frame, name});
            continue;
        }
        if (verb == "layout") {
            std::string name, extra;
            if (!(words >> name)) return fail("layout needs the screen's name");
            if (words >> extra) return fail("layout takes one name without spaces");
            script.layoutChecks_.push_back({frame, name});
            continue;
        }
        InputEvent e;
        auto readXY = [&]() { return bool(words >> e.position.x >> e.position.y); };
        // "tapcell" and its kin are the pointer verbs with a point of the map in place of a pixel.
        const bool onCell = verb.size() > 4 && verb.compare(verb.size() - 4, 4, "cell") == 0;
        const std::string pointer = onCell ? verb.substr(0, verb.size() - 4) : verb;
        if (pointer == "down" || pointer == "up" || pointer == "move" || pointer == "tap") {
            if (!readXY()) return fail(verb + (onCell ? " needs the cell's x z" : " needs x y"));
            // Pixels run from 0 up to but not including the size: on a width of 800, x 799.5
            // passes and 800 fails. A cell has no pixel yet, so its check waits for InjectFrame.
            if (!onCell && (e.position.x < 0 || e.position.y < 0 || e.position.x >= float(Screen::width()) ||
                            e.position.y >= float(Screen::height())))
                return fail("the pixel (" + Numbers::Format(e.position.x) + ", " +
                            Numbers::Format(e.position.y) + ") lies off the " +
                            std::to_string(Screen::width()) + " x " + std::to_string(Screen::height()) +
                            " screen");
            // The button is optional and belongs to the pixel verbs; a number after a cell's point
            // is reported as an extra word.
            if (int button; !onCell && words >> button) {
                if (button < 0 || button > 2)
                    return fail("button " + std::to_string(button) + " is not 0, 1 or 2");
                e.button = button;
            }
            // A failed read of the button leaves the stream in a failed state, in which the next
            // read would fail too and a trailing word would pass unnoticed. Clearing it first lets
            // "5 tap 10 20 left" be refused for "left".
            if (std::string extra; words.clear(), words >> extra)
                return fail("'" + extra + "' follows the " + verb + " event");
            Entry entry{frame, e, std::nullopt, false, lineNo};
            if (onCell) entry.cell = e.position;
            if (pointer == "tap") {
                // A tap becomes two entries, the press at its stamp and the release one frame
                // later, so the button is seen held for a frame.
                entry.event.type = InputEvent::Type::PointerDown;
                script.entries_.push_back(entry);
                entry.event.type = InputEvent::Type::PointerUp;
                entry.frame = frame + 1;
                // The release of a cell tap reuses the pixel of its press. Resolving the cell
                // again could give another pixel if the view moved in between, and the tap could
                // turn into a drag.
                entry.releasesCellTap = onCell;
                script.entries_.push_back(entry);
                continue;
            }
            entry.event.type = pointer == "down" ? InputEvent::Type::PointerDown
                               : pointer == "up" ? InputEvent::Type::PointerUp
                                                 : InputEvent::Type::PointerMove;
            script.entries_.push_back(entry);
            continue;
        } else if (verb == "touch_down" || verb == "touch_up" || verb == "touch_move") {
            if (!(words >> e.touchId) || !readXY()) return fail(verb + " needs id x y");
            e.type = verb == "touch_down" ? InputEvent::Type::TouchDown
                     : verb == "touch_up" ? InputEvent::Type::TouchUp
                                          : InputEvent::Type::TouchMove;
        } else if (verb == "key_down" || verb == "key_up") {
            std::string name;
            if (!(words >> name)) return fail(verb + " needs a key name");
            auto key = KeyFromName(name);
            if (!key || *key == KeyCode::None) return fail("unknown key '" + name + "'");
            e.key = *key;
            e.type = verb == "key_down" ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        } else if (verb == "wheel") {
            // Input reads the wheel's delta from position.y.
            if (!(words >> e.position.y)) return fail("wheel needs a delta");
            e.type = InputEvent::Type::Wheel;
        } else {
            return fail("unknown event '" + verb + "'");
        }
        if (std::string extra; words >> extra) return fail("'" + extra + "' follows the " + verb + " event");
        script.entries_.push_back({frame, e, std::nullopt, false, lineNo});
    }
    // Stamps never fall, but a tap's release lies one frame ahead of its line. "5 tap 10 10"
    // followed by "5 move 20 20" gives frames 5, 6, 5, which become 5, 5, 6. The sort is stable
    // because events of one frame must keep the script's order.
    std::stable_sort(script.entries_.begin(), script.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    std::stable_sort(script.screenshots_.begin(), script.screenshots_.end(),
                     [](const Screenshot& a, const Screenshot& b) { return a.frame < b.frame; });
    std::stable_sort(script.layoutChecks_.begin(), script.layoutChecks_.end(),
                     [](const LayoutCheck& a, const LayoutCheck& b) { return a.frame < b.frame; });
    return script;
}

// Names come in script order, repeats included; the list is empty when the frame has none.
std::vector<std::string> InputScript::ScreenshotsAt(int frame) const {
    std::vector<std::string> names;
    for (const Screenshot& s : screenshots_)
        if (s.frame == frame) names.push_back(s.name);
    return names;
}

std::vector<std::string> InputScript::LayoutChecksAt(int frame) const {
    std::vector<std::string> names;
    for (const LayoutCheck& c : layoutChecks_)
        if (c.frame == frame) names.push_back(c.name);
    return names;
}

// Each search finds the first item at or after the frame, which counts only if it is stamped with
// exactly that frame. The cursor of InjectFrame plays no part, so the answer is the same before
// and after the events are injected.
bool InputScript::ActsAt(int frame) const {
    // Both lists are sorted by frame.
    auto entry = std::lower_bound(entries_.begin(), entries_.end(), frame,
                                  [](const Entry& e, int f) { return e.frame < f; });
    auto shot = std::lower_bound(screenshots_.begin(), screenshots_.end(), frame,
                                 [](const Screenshot& s, int f) { return s.frame < f; });
    auto check = std::lower_bound(layoutChecks_.begin(), layoutChecks_.end(), frame,
                                  [](const LayoutCheck& c, int f) { return c.frame < f; });
    return (entry != entries_.end() && entry->frame == frame) ||
           (shot != screenshots_.end() && shot->frame == frame) ||
           (check != layoutChecks_.end() && check->frame == frame);
}

// Injects what is due up to and including this frame, so events of skipped frames arrive late
// instead of being lost. Input applies them at its next BeginFrame, so the call has to come before
// that. Returns false if a cell had no place on the screen; the other events are still injected.
bool InputScript::InjectFrame(int frame) {
    bool placed = true;
    while (next_ < entries_.size() && entries_[next_].frame <= frame) {
        // The cursor moves on first, so the continues below cannot meet the same entry again.
        const Entry& entry = entries_[next_++];
        InputEvent e = entry.event;
        if (entry.releasesCellTap) {
            if (!lastCellPress_) continue;  // the press found no place: said already
            e.position = *lastCellPress_;
        } else if (entry.cell) {
            // Without a resolver every cell counts as off the screen.
            std::optional<Vector2> at = cellToScreen() ? cellToScreen()(*entry.cell) : std::nullopt;
            // Stored even when empty, so that the release of a failed tap does not pick up the
            // place of an earlier press.
            if (e.type == InputEvent::Type::PointerDown) lastCellPress_ = at;
            if (!at) {
                Log::Error("input script line " + std::to_string(entry.line) + ": the cell (" +
                           Numbers::Format(entry.cell->x) + ", " + Numbers::Format(entry.cell->y) +
                           ") is not on the screen at frame " + std::to_string(frame) +
                           "; the event is dropped");
                placed = false;
                continue;
            }
            e.position = *at;
        }
        Input::Inject(e);
    }
    return placed;
}

}  // namespace engine
