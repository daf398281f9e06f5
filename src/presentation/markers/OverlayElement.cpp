/*
 * Turns a marker's world point into a local position on the overlay canvas and applies the motion
 * of its movement type. Each tick checks expiry first, then projects, then adds any hover or orbit
 * in canvas units.
 */
#include "presentation/markers/OverlayElement.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "presentation/markers/OverlayManager.h"
#include "shell/VykTimer.h"

// Leaves x and y untouched when it returns false. On a 1920x1080 screen the canvas is 1365 units
// wide, so the top right corner (1920, 1080) becomes (682.5, 384).
bool OverlayElement::CanvasPoint(engine::Vector3 world, engine::Vector3 screenOffset, float rise, float& x,
                                 float& y) {
    engine::Camera* camera = OverlayManager::ProjectingCamera();
    if (!camera) return false;
    engine::Vector3 s = camera->WorldToScreenPoint(world) + screenOffset;
    s.y += rise;
    const float w = float(engine::Screen::width());
    const float h = float(engine::Screen::height());
    if (w <= 0 || h <= 0) return false;
    const float canvasWidth = std::nearbyint(w / h * 768.0f);
    x = (s.x - std::floor(w / 2)) * canvasWidth / w;
    y = (s.y - std::floor(h / 2)) * 768.0f / h;
    return true;
}

void OverlayElement::Tick() {
    Place();
}

void OverlayElement::Place() {
    const float now = engine::Time::realtimeSinceStartup();
    // Expired markers are still placed this frame; the manager hands them back at its next pass.
    if (lifetime != 0 && spawnTime < now - lifetime) isActive = false;
    if (movementType == StayInPlace || movementType == BloomInPlace) return;
    engine::Vector3 point = worldPosition;
    if (engine::Object* parent = worldParent.get()) point = parent->transform().position() + worldPosition;
    // Grows linearly with age: 0.75 s into a 1.5 s life gives 20 pixels. The lifetime test also
    // avoids dividing by zero.
    const float rise =
        movementType == BloomOnWorld && lifetime != 0 ? (now - spawnTime) / lifetime * 40.0f : 0;
    float x = 0, y = 0;
    if (!CanvasPoint(point, screenDifference, rise, x, y)) return;
    const float t = VykTimer::time;
    if (movementType == Hover) {
        // A triangle wave: r of 0.5, 1 and 1.5 lifts the marker 15, 30 and 15 units.
        const float r = std::fmod(t, 2.0f);
        y += 30.0f * (r < 1 ? r : 2 - r);
    } else if (movementType == Orbit) {
        x += 50.0f * std::cos(2 * t);
        y += 50.0f * std::sin(2 * t);
    }
    transform().setLocalPosition(engine::Vector3(x, y, zDepth));
}
