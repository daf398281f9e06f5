#pragma once

namespace engine {

// Which frames a run that replays input draws. Its logic runs every frame as in any run, but what it looks
// at is only some frames: the ones a screenshot is taken of, a pixel is checked in or a step of the script
// acts in. On a software renderer drawing costs far more than the frame's logic, so such a run draws those
// frames and every kEvery-th besides, which keeps a fault of the drawing code (a crash, a sanitizer report)
// showing in it. A player's window draws every frame.
class DrawnFrames {
public:
    static constexpr int kEvery = 30;

    // Whether a replaying run draws `frame` (counted from 1); `lookedAt` when something looks at it.
    static bool Drawn(int frame, bool lookedAt) { return lookedAt || frame % kEvery == 0; }
};

}  // namespace engine
