/*
 * Holds the scene-wide light values and registers a process-scope reset that puts them back to
 * their starting values.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/ResetRegistry.h"

namespace engine {

Color RenderSettings::ambientLight{0.42f, 0.42f, 0.45f, 1.0f};
Vector3 RenderSettings::defaultLightDirection{0.35f, -1.0f, 0.55f};
Color RenderSettings::defaultLightColor{0.75f, 0.73f, 0.68f, 1.0f};

// Repeats the initial values above, so both places must change together.
void RenderSettings::Reset() {
    ambientLight = {0.42f, 0.42f, 0.45f, 1.0f};
    defaultLightDirection = {0.35f, -1.0f, 0.55f};
    defaultLightColor = {0.75f, 0.73f, 0.68f, 1.0f};
}

namespace {
const ResetRegistration kReset{"Render settings", ResetScope::Process, [] { RenderSettings::Reset(); }};
}  // namespace

}  // namespace engine
