#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/Rect.h"

namespace engine {
class Camera;
}  // namespace engine

// The legacy menu's soldier viewport: a camera whose pixel rectangle spans two markers of the UI, so the
// squad's models show in a window of the layout, and which eases up to the soldier being looked at.
class MainMenu_3DCamera : public engine::Component {
public:
    static engine::Ref<MainMenu_3DCamera> camera3d;

    engine::Ref<engine::Camera> manCamera;
    engine::Ref<engine::Object> manCameraLowerLeft, manCameraUpperRight;
    std::vector<engine::Ref<engine::Object>> manSlots;  // where the four soldier models stand
    engine::Ref<engine::Object> focalPoint;
    engine::Rect oldRect, newRect;
    int32_t curIndex = 0;

    // -1 clears the focal point; otherwise the camera eases toward soldier slot manIndex.
    void FocusOnMan(int32_t manIndex);
    // Animates the viewport from where it is to the markers' rectangle over `time` seconds.
    void ChangeCameraRect(float time);
    // The viewport between oldRect (0) and newRect (1).
    void UpdateCameraRect(float val);
    // The pixel rectangle between the two markers' screen points (the markers are widgets of the UI, which
    // maps them to the screen as the UI camera would).
    engine::Rect MarkerRect() const;

protected:
    void Awake() override;
    void Update() override;

private:
    static engine::Vector2 ScreenPoint(const engine::Object* marker);
    bool animating_ = false;
};
