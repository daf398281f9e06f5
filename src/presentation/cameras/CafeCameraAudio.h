#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class AudioSource;
}  // namespace engine

// A holder of a scene's café cameras and audio sources; it has no behaviour.
class CafeCameraAudio : public engine::Component {
public:
    std::vector<engine::Ref<engine::Camera>> cafePeeps;
    std::vector<engine::Ref<engine::AudioSource>> cafeBeats;
};
