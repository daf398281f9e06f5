#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

std::optional<InputScript> InputScript::Parse(const std::string& text, float frameStep, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    int offset = 0;
    auto fail = [&](const std::string& why) {
        error = "input script line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        if (first == "wait") {
            double seconds;
            if (!(words >> seconds) || seconds < 0 || frameStep <= 0) return fail("wait needs seconds >= 0");
            offset += int(std::lround(seconds / frameStep));
            continue;
        }
        int frame;
        try {
            size_t used = 0;
            frame = std::stoi(first, &used);
            if (used != first.size() || frame < 1) return fail("frame stamp must be a whole number >= 1");
        } catch (...) {
            return fail("expected a frame number or 'wait', got '" + first + "'");
        }
        frame += offset;
        std::string verb;
        if (!(words >> verb)) return fail("missing event");
        InputEvent e;
        auto readXY = [&]() { return bool(words >> e.position.x >> e.position.y); };
        if (verb == "down" || verb == "up" || verb == "move" || verb == "tap") {
            if (!readXY()) return fail(verb + " needs x y");
            int button;
            if (words >> button) e.button = std::clamp(button, 0, 2);
            if (verb == "tap") {
                e.type = InputEvent::Type::PointerDown;
                script.entries_.push_back({frame, e});
                e.type = InputEvent::Type::PointerUp;
                script.entries_.push_back({frame + 1, e});
                continue;
            }
            e.type = verb == "down" ? InputEvent::Type::PointerDown
                     : verb == "up" ? InputEvent::Type::PointerUp
                                    : InputEvent::Type::PointerMove;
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
            if (!(words >> e.position.y)) return fail("wheel needs a delta");
            e.type = InputEvent::Type::Wheel;
        } else {
            return fail("unknown event '" + verb + "'");
        }
        script.entries_.push_back({frame, e});
    }
    std::stable_sort(script.entries_.begin(), script.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::InjectFrame(int frame) {
    while (next_ < entries_.size() && entries_[next_].frame <= frame) Input::Inject(entries_[next_++].event);
}

}  // namespace engine
