#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sound being mixed. The game thread sets gain and pitch; the mixing thread moves the cursor. Every
// field is read and written under AudioOutput's lock only.
struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    float gain = 1.0f;   // linear, all volumes applied
    float pitch = 1.0f;  // playback speed
    bool loop = false;
    double cursor = 0.0;  // position in clip samples
    bool ended = false;   // the mixer ran past the end of a clip that does not loop
};

}  // namespace engine
