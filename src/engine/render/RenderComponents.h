#pragma once

namespace engine {

// Registers the render module's component types by name (Camera, Light, MeshFilter, MeshRenderer,
// LineRenderer, TrailRenderer, ParticleSystem, ParticleSystemRenderer), so templates and scenes
// written as JSON can hold them. Call once at start-up; calling again is harmless.
class RenderComponents {
public:
    static void Register();
};

}  // namespace engine
