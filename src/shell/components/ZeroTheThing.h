#pragma once
#include "engine/core/Component.h"

// After every frame's updates puts its object back at its parent's origin with no local rotation,
// undoing what animation or parenting moved during the frame.
class ZeroTheThing : public engine::Component {
protected:
    void LateUpdate() override;
};
