#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Object;
}

// The level editor's top-down camera: a drag with the right button pans, the wheel zooms. Over the
// palette the wheel scrolls the palette instead.
class LevelEditorCamera : public engine::Component {
public:
    static constexpr float kLeast = 3, kMost = 400;
    engine::Ref<engine::Object> palette;

    template <class S, class V>
    static void VisitFields(S&, V&) {}

protected:
    void Update() override;

private:
    engine::Vector3 lastMouse_;
    float paletteTop_ = 0;
    bool paletteKnown_ = false;
};
