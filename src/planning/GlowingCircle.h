#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/render/MeshFilter.h"

// A ring whose vertex colour pulses between its unselected colour and white on the real-time clock:
// white 0.6 s after each dark point, whatever the game's time scale.
class GlowingCircle : public engine::Component {
public:
    static constexpr float pulseSeconds = 0.6f;

    engine::Ref<engine::MeshFilter> zadovMesh;
    engine::Color unselectedColor{0.5f, 0.5f, 0.5f, 1};

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<GlowingCircle>(*this);
    }

protected:
    // After every other update of the frame, so the pulse is what is drawn.
    void LateUpdate() override;
};
