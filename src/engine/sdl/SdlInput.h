#pragma once
#include <SDL.h>

namespace engine::sdl {

// Turns one SDL input event into engine input. Pixel positions are drawable pixels with y up:
// `scaleX`, `scaleY` take window points to drawable pixels and `height` is the drawable height.
struct SdlInput {
    int width = 1, height = 1;
    float scaleX = 1, scaleY = 1;

    // False when the event is not input (window events and the like).
    bool Translate(const SDL_Event& event) const;
};

}  // namespace engine::sdl
