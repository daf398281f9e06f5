#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

// Chooses a leg animation from the angle between where the soldier looks and where he moves: four
// animations by angle range, the chosen angle approached smoothly. With `controllerMode` the gamepad's
// sticks give both directions.
class AnimationDemo3 : public engine::Component {
public:
    struct MoveAnimation {
        float angle = 0;
        std::string name;
    };

    engine::Ref<engine::Object> myCam;
    engine::Ref<engine::Animator> animator;
    bool hoofinIt = false;
    float directionOfView = 0, directionOfMove = 0;
    bool tweeningBackForward = false;
    int directionLastFrame = 0;
    float tweenMoveRotation = 0, initialMoveRotation = 0, initialMoveTime = 0;
    bool controllerMode = false;
    float targetAngle = 666;  // none yet
    engine::Vector3 lastPosition;
    engine::Vector2 velocity;
    engine::Vector3 localVelocity;
    float abAngle = 0;
    std::vector<MoveAnimation> allTheAnims;

    float FindBestAngle(float angle);
    static float HorizontalAngle(engine::Vector3 direction);
    // The entry of `allTheAnims` the angle falls in (0 to 3).
    static int RangeOf(float angle);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
};
