#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

// Keeps its camera's field of view equal to another camera's.
class CamFOV : public engine::Component {
public:
    engine::Ref<engine::Camera> ParentCamera;

protected:
    void LateUpdate() override;
};
