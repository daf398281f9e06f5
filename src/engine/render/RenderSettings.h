#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Scene-wide lighting. Without a directional light in the scene the backend uses the default light
// below, so that anything drawn stays legible.
class RenderSettings {
public:
    static inline Color ambientLight{0.42f, 0.42f, 0.45f, 1.0f};
    static inline Vector3 defaultLightDirection{0.35f, -1.0f, 0.55f};  // where the light shines towards
    static inline Color defaultLightColor{0.75f, 0.73f, 0.68f, 1.0f};

    static void Reset() {
        ambientLight = {0.42f, 0.42f, 0.45f, 1.0f};
        defaultLightDirection = {0.35f, -1.0f, 0.55f};
        defaultLightColor = {0.75f, 0.73f, 0.68f, 1.0f};
    }
};

}  // namespace engine
