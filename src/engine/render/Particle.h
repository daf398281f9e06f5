#pragma once
#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// One particle of a ParticleSystem, in the system's simulation space. A particle whose remaining
// lifetime is infinite never dies.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float rotation = 0.0f;  // degrees about the view axis
    float startSize = 1.0f;
    Color32 startColor{255, 255, 255, 255};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;

    static constexpr float kForever = std::numeric_limits<float>::infinity();
};

}  // namespace engine
