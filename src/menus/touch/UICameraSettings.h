#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UiCamera;
}

// The menu's input settings on its UI camera: the menus take the pointer (a phone's touches reach them
// as the pointer), several fingers and keys, never raw touches or controllers. Applied when the
// component is created; without `uiCamera` set it takes the camera on its own object.
class UICameraSettings : public engine::Component {
public:
    engine::Ref<engine::UiCamera> uiCamera;

protected:
    void Awake() override;
};
