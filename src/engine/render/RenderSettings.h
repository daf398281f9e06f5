#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Scene-wide lighting. Without a directional light in the scene the backend uses the default light
// below, so that anything drawn stays legible.
class RenderSettings {
public:
    // Defined beside their reset in RenderSettings.cpp, so a binary that uses them links the reset too.
    static Color ambientLight;
    static Vector3 defaultLightDirection;  // where the light shines towards
    static Color defaultLightColor;

    static void Reset();
};

}  // namespace engine
