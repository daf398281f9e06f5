/*
 * Keeps the list of enabled cameras and converts points between world, eye, viewport and screen
 * space. World points go to the eye, then to viewport coordinates from 0 to 1, then to pixels, and
 * the reverse functions undo these steps in opposite order. The z component carries the depth in
 * front of the eye throughout, and the way back needs it. Orthographic and perspective cameras
 * differ in how the half height of the view is found.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Screen.h"

namespace engine {

Camera::~Camera() {
    // Erasing an absent entry does nothing, so this is harmless after OnDisable and leaves no
    // dangling pointer without it.
    std::erase(cameras_, this);
}

void Camera::OnEnable() {
    // A camera is listed once at most. The order of enabling decides which one main() picks.
    if (std::find(cameras_.begin(), cameras_.end(), this) == cameras_.end()) cameras_.push_back(this);
}

void Camera::OnDisable() {
    std::erase(cameras_, this);
}

Camera* Camera::main() {
    for (Camera* c : cameras_)
        if (c->gameObject()->tag == "MainCamera") return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

Rect Camera::pixelRect() const {
    float w = float(Screen::width()), h = float(Screen::height());
    // The edges are clamped, not the width: x = -0.25 with width 0.5 leaves the strip from 0 to
    // 0.25.
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
    float y0 = std::clamp(rect.y, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

void Camera::setPixelRect(Rect p) {
    float w = float(Screen::width()), h = float(Screen::height());
    rect = {p.x / w, p.y / h, p.width / w, p.height / h};
}

int Camera::pixelWidth() const {
    return int(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return int(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    Rect p = pixelRect();
    return p.height > 0.0f && p.width > 0.0f ? p.width / p.height : 1.0f;
}

float Camera::HalfHeightAtUnitDepth() const {
    // Degrees to radians, then half the angle: a field of view of 90 gives 1.
    return std::tan(fieldOfView * 0.017453292f * 0.5f);
}

Vector3 Camera::ToEye(Vector3 world) const {
    const Transform& t = gameObject()->transform();
    // Only rotation and position are undone; the object's scale plays no part.
    return Quaternion::Inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::FromEye(Vector3 eye) const {
    const Transform& t = gameObject()->transform();
    return t.position() + t.rotation() * eye;
}

// In perspective the half sizes grow with depth. Behind the eye they are negative and the point
// comes out mirrored, so a caller must look at the sign of z before using x and y.
Vector3 Camera::EyeToViewport(Vector3 eye) const {
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
        halfW = orthographicSize * aspect();
    } else {
        // Points exactly in the eye plane would divide by zero; nudge them just in front or behind.
        float z = eye.z;
        if (std::fabs(z) < 1e-7f) z = z < 0.0f ? -1e-7f : 1e-7f;
        halfH = HalfHeightAtUnitDepth() * z;
        halfW = halfH * aspect();
    }
    return {(eye.x / halfW + 1.0f) * 0.5f, (eye.y / halfH + 1.0f) * 0.5f, eye.z};
}

Vector3 Camera::ViewportToEye(Vector3 v) const {
    // In perspective a depth of 0 gives the eye itself, whatever x and y are.
    float halfH = orthographic ? orthographicSize : HalfHeightAtUnitDepth() * v.z;
    float halfW = halfH * aspect();
    return {(v.x * 2.0f - 1.0f) * halfW, (v.y * 2.0f - 1.0f) * halfH, v.z};
}

Vector3 Camera::ViewportToScreen(Vector3 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewport(Vector3 s) const {
    Rect p = pixelRect();
    // An empty rectangle divides by 1 instead of 0.
    float w = p.width > 0.0f ? p.width : 1.0f, h = p.height > 0.0f ? p.height : 1.0f;
    return {(s.x - p.x) / w, (s.y - p.y) / h, s.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return EyeToViewport(ToEye(world));
}
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    return FromEye(ViewportToEye(v));
}
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreen(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewport(s));
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    // The ray starts on the near plane, not at the camera. In perspective its direction is the
    // line from the camera through that point.
    Vector3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(onNear, gameObject()->transform().forward());
    return Ray(onNear, onNear - gameObject()->transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 s) const {
    return ViewportPointToRay(ScreenToViewport(s));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = gameObject()->transform();
    // ToEye has depth growing along +z, while this matrix looks down -z. The flip stands leftmost
    // because it is applied last, after the move and the rotation.
    Matrix4x4 flipZ = Matrix4x4::Scale({1, 1, -1});
    return flipZ * Matrix4x4::Rotate(Quaternion::Inverse(t.rotation())) * Matrix4x4::Translate(-t.position());
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

}  // namespace engine
