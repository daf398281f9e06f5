#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {
class Camera;
}

// Maps the screen's safe area (clear of notches and rounded corners) into the world units of an
// orthographic camera, for the backgrounds of the loading and splash screens. One exists at a time.
class SafeAreaAdjuster : public engine::Component {
public:
    static engine::Ref<SafeAreaAdjuster> Instance;
    // The safe area's corners relative to the camera's centre, in world units.
    engine::Vector3 mLowerLeft{0, 0, 0}, mUpperRight{0, 0, 0};
    engine::Ref<engine::Camera> mCamera;

    static engine::Vector2 ReferenceResolution() { return {1080, 1920}; }
    engine::Rect SafeArea() const;
    void SetBounds();
    engine::Rect AdjustedRect() const;
    float Width() const { return mUpperRight.x - mLowerLeft.x; }
    float Height() const { return mUpperRight.y - mLowerLeft.y; }
    // The safe area over the camera's pixel rectangle, in 0 to 1.
    engine::Rect GetAdjustedViewportRect() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
