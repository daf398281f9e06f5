#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

// A menu camera that flies in to its place when first enabled, narrowing its view from 60 to 25 degrees.
class ZoomAndPinchCamera : public engine::Component {
public:
    engine::Ref<engine::Object> tweenHere;
    // The last three directions (x 10000 marks an empty entry).
    std::array<engine::Vector2, 3> lastDirections{};

    void ZoomIn(float fieldOfView);
    void AddLastDirection(engine::Vector2 last);
    engine::Vector2 GetAverageLastDirection() const;

protected:
    void Start() override;
};
