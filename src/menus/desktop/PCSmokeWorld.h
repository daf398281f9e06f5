#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
}

// The menu's smoke backdrop: its particles run slowed, the smoke glides between two places, and it
// switches itself off for the scene when the median of 30 frame rates, 4 s after it woke, is below 20.
class PCSmokeWorld : public engine::Component {
public:
    enum class SmokePosition { MainPos = 0, SemiHiddenPos = 1 };
    static constexpr int numFramesToRecord = 30;
    static constexpr float targetFramesPerSecond = 20;

    static PCSmokeWorld* instance();

    engine::Ref<engine::Object> smock;
    engine::Vector3 mainPos, semiHiddenPos;
    SmokePosition smokePosition = SmokePosition::MainPos;
    std::vector<engine::Ref<engine::ParticleSystem>> systems;
    float awakeTime = -666;
    std::vector<float> framerates;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};
