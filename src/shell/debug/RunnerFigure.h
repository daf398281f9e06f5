#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}

// A box figure for the path runner: it swings its legs and arms while its legacy clip "Run" plays.
class RunnerFigure : public engine::Component {
public:
    engine::Ref<engine::Object> leftLeg, rightLeg, leftArm, rightArm;

    // Builds the figure's parts, its clip player and this component under a new object.
    static engine::Object* Build(const char* name);

protected:
    void LateUpdate() override;
};
