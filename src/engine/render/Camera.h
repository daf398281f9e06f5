#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Color.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"

namespace engine {

// What a camera does to its viewport before drawing. There is no sky: Skybox clears to the background
// colour like SolidColor.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view into the scene from the object's position, looking along its forward (+z) with its up. Screen
// points are pixels from the lower-left corner of the screen with z the distance in front of the camera
// along its forward axis; viewport points are the same in [0, 1] over the camera's own rectangle.
class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, in degrees (perspective)
    float orthographicSize = 5.0f;  // half the view's height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int32_t cullingMask = -1;  // bit n set: objects on layer n are drawn
    Rect rect{0, 0, 1, 1};     // the viewport as a fraction of the screen
    Color backgroundColor{0.11f, 0.13f, 0.17f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0.0f;  // cameras draw in increasing depth, later ones over earlier ones

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("orthographic", s.orthographic);
        visit("fieldOfView", s.fieldOfView);
        visit("orthographicSize", s.orthographicSize);
        visit("nearClipPlane", s.nearClipPlane);
        visit("farClipPlane", s.farClipPlane);
        visit("cullingMask", s.cullingMask);
        visit("backgroundColor", s.backgroundColor);
        visit("clearFlags", s.clearFlags);
        visit("depth", s.depth);
        visit("rect", s.rect, FourNumbers<Rect>{});  // [x, y, width, height]
    }

    // The viewport in screen pixels (the normalised rectangle clamped to the screen).
    Rect pixelRect() const;
    void setPixelRect(Rect pixels);
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the viewport unless set explicitly.
    float aspect() const;
    void setAspect(float aspect) { aspectOverride_ = aspect > 0 ? aspect : 0.0f; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    // World to eye space in the OpenGL convention (the eye looks down -z), and the projection after it.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // The ray from the near plane through the screen point (z is ignored).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr without one.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras() { return cameras_; }
    static int allCamerasCount() { return int(cameras_.size()); }

    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Eye space with +z forward (no flip); the projections below are written in it.
    Vector3 ToEye(Vector3 world) const;
    Vector3 FromEye(Vector3 eye) const;
    Vector3 EyeToViewport(Vector3 eye) const;
    Vector3 ViewportToEye(Vector3 viewport) const;
    Vector3 ViewportToScreen(Vector3 viewport) const;
    Vector3 ScreenToViewport(Vector3 screen) const;
    float HalfHeightAtUnitDepth() const;

    float aspectOverride_ = 0.0f;
    static inline std::vector<Camera*> cameras_;
};

}  // namespace engine
