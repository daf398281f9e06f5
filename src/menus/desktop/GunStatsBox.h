#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}
class Gun;

// A box of bars for a gun's ratings (accuracy, noise, rate of fire, clip size, weight, damage, reaction
// time) that grow in, staggered, and then follow the gun's modified values as its parts change. A page
// hands it a gun with Animate; clip size and reaction time have no value and stay collapsed.
class GunStatsBox : public engine::Component {
public:
    enum Bar { accuracyBar, noiseBar, rofBar, clipSizeBar, weightBar, damageBar, reactionTimeBar, kBars };

    std::array<engine::Ref<engine::Object>, kBars> bars;
    engine::Ref<Gun> gunToAnimate;
    float barScaleX = 0;
    bool isLiveUpdating = false;

    // The full bar's length: the accuracy bar's x scale as laid out.
    void Init();
    void Animate(Gun* _gunToAnimate, float avgDelay);
    void AllowLiveUpdating();

    // The bar's share of a full one for the gun, 0.001..1; none for the bars without a value.
    static float Fraction(const Gun& gun, Bar bar);
    static void Register();

protected:
    void Update() override;
};
