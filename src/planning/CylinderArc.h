#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

// A decorative marker of three arcs: the top and bottom one turn one way, the middle one the other, each
// at a rate drawn when the marker is made. They follow the game's scaled time, so they nearly stop while
// planning holds the game.
class CylinderArc : public engine::Component {
public:
    engine::Ref<engine::Object> topArc, middleArc, bottomArc;
    // Degrees per second about each arc's own z axis.
    float topBottomRate = 0;
    float middleRate = 0;
    float speed = 1;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CylinderArc>(*this); }

protected:
    void Awake() override;
    void Update() override;
};
