#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

class Gun;

// The weapon screen's four stat bars (accuracy, rate of fire, weight, damage): each bar's x scale is its
// share of the full length, from the shown gun's modified values. The bars grow in with staggered starts;
// from 1.2 s later they follow the gun every frame.
class MainMenu_GunStatsBox : public engine::Component {
public:
    engine::Ref<engine::Object> accuracyBar, rofBar, weightBar, damageBar;
    engine::Ref<Gun> gunToAnimate;
    float barScaleX = 1;  // the full length of the first three bars
    float dmgScale = 1;   // the full length of the damage bar
    bool isLiveUpdating = false;
    bool initialized = false;

    void Init();
    void Animate(Gun* gun, float avgDelay);
    void AllowLiveUpdating();

    // The bars' shares of their full length, each within [0.001, 1]: accuracy, rate of fire, weight, damage.
    static std::array<float, 4> Fractions(const Gun& gun);

protected:
    void Update() override;

private:
    std::array<engine::Object*, 4> Bars() const;
    engine::Vector3 Target(size_t bar, const engine::Object& o) const;
};
