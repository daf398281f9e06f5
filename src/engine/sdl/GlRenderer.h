#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/GlMeshCache.h"
#include "engine/sdl/GlSceneRenderer.h"
#include "engine/sdl/GlTextureCache.h"
#include "engine/sdl/GlUiRenderer.h"

namespace engine {
class Camera;
}

namespace engine::sdl {

// Draws a whole frame into the current GL context: the screen cleared, every enabled camera in
// increasing depth into its viewport, then the widget toolkit's draw list over the top.
class GlRenderer {
public:
    // nullptr with the reason in `error` when the shaders do not build.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void DrawFrame(int width, int height);
    // Draw calls of the last frame, scene and widgets together.
    int drawCalls() const { return drawCalls_; }

private:
    GlRenderer() : scene_(meshes_, textures_), ui_(textures_) {}
    void ClearViewport(const Camera& camera, int width, int height);
    static bool ClearsWholeScreen(const Camera& camera);

    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlSceneRenderer scene_;
    GlUiRenderer ui_;
    std::vector<const Camera*> cameras_;  // reused every frame
    uint64_t frame_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine::sdl
