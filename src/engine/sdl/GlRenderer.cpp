#include "engine/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiDrawList.h"

namespace engine::sdl {
namespace {
// GPU copies unused for this many frames are freed; the sweep runs this often.
constexpr uint64_t kIdleFrames = 600;
constexpr uint64_t kSweepEvery = 120;
}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    if (!renderer->scene_.Init(error) || !renderer->ui_.Init(error)) return nullptr;
    return renderer;
}

bool GlRenderer::ClearsWholeScreen(const Camera& camera) {
    Rect r = camera.rect;
    bool clearsColor =
        camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox;
    return clearsColor && r.x <= 0 && r.y <= 0 && r.x + r.width >= 1 && r.y + r.height >= 1;
}

void GlRenderer::ClearViewport(const Camera& camera, int width, int height) {
    Rect p = camera.pixelRect();
    // Screen sizes follow the drawable, but scale anyway should they differ for a frame.
    float sx = float(width) / float(Screen::width()), sy = float(height) / float(Screen::height());
    GLint x = GLint(std::lround(p.x * sx)), y = GLint(std::lround(p.y * sy));
    GLsizei w = GLsizei(std::lround(p.width * sx)), h = GLsizei(std::lround(p.height * sy));
    glViewport(x, y, w, h);
    if (camera.clearFlags == CameraClearFlags::Nothing) return;
    // A clear limited by the scissor box is slower than a whole one, so the box is set only when needed.
    bool whole = x <= 0 && y <= 0 && x + w >= width && y + h >= height;
    if (!whole) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
    }
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawFrame(int width, int height) {
    ++frame_;
    drawCalls_ = 0;
    cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    // Insertion sort: stable (equal depths keep the order the cameras were enabled in), and unlike
    // std::stable_sort it needs no buffer, so no frame allocates.
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);

    // Clearing the screen costs as much as a layer of fragments in software; skip it when the first
    // camera clears all of it anyway.
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (cameras_.empty() || !ClearsWholeScreen(*cameras_.front())) {
        glClearColor(0.08f, 0.09f, 0.11f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : cameras_) {
        if (camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) continue;
        ClearViewport(*camera, width, height);
        scene_.Draw(*camera, frame_);
        drawCalls_ += scene_.drawCalls();
    }
    if (const UiDrawList* ui = RenderHooks::CurrentUi()) {
        ui_.Draw(*ui, width, height, frame_);
        drawCalls_ += ui_.drawCalls();
    }
    if (frame_ % kSweepEvery == 0) {
        meshes_.FreeUnused(frame_, kIdleFrames);
        textures_.FreeUnused(frame_, kIdleFrames);
    }
}

}  // namespace engine::sdl
