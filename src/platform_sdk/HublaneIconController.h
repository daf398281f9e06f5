#pragma once
#include "engine/core/Component.h"

// Makes the platform's overlay icon large while it exists.
class HublaneIconController : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;
};
