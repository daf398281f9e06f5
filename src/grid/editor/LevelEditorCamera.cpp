/*
 * Turns right-button drags and wheel steps into changes of one copy of the camera's position,
 * written back at the end.
 */
#include "grid/editor/LevelEditorCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

void LevelEditorCamera::Update() {
    using engine::Input;
    const engine::Vector3 mouse = Input::mousePosition();
    engine::Vector3 p = transform().position();
    // The frame of the press does not pan; the drag starts with the next one.
    if (Input::GetMouseButton(1) && !Input::GetMouseButtonDown(1)) {
        // World units per pixel at the floor under a straight-down perspective view.
        const auto* camera = GetComponent<engine::Camera>();
        const float fov = camera ? camera->fieldOfView : 60.f;
        // At height 10, 60 degrees and 768 pixels this is 11.55 / 768, about 0.015 units a pixel.
        const float perPixel = 2.f * p.y * std::tan(fov * 0.5f * 3.14159265f / 180.f) /
                               float(std::max(1, engine::Screen::height()));
        p.x -= (mouse.x - lastMouse_.x) * perPixel;
        p.z -= (mouse.y - lastMouse_.y) * perPixel;
    }
    lastMouse_ = mouse;
    const float wheel = Input::mouseScrollDelta().y;
    if (wheel != 0) {
        engine::Object* list = palette.get();
        if (Input::IsPointerOverUi() && list) {
            engine::Vector3 at = list->transform().localPosition();
            if (!paletteKnown_) paletteTop_ = at.y, paletteKnown_ = true;
            // Two entries share a row of 140 units: 13 entries make 7 rows, so the list can rise
            // by 980 - 560 = 420.
            const float rows = float((list->childCount() + 1) / 2);
            at.y = std::clamp(at.y - wheel * 70.f, paletteTop_,
                              paletteTop_ + std::max(0.f, rows * 140.f - 560.f));
            list->transform().setLocalPosition(at);
        } else {
            // Zoom is proportional: one step in from height 20 gives 18.
            p.y = std::clamp(p.y * (1.f - 0.1f * wheel), kLeast, kMost);
        }
    }
    transform().setPosition(p);
}
