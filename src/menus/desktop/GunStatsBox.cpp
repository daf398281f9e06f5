/*
 * Shows a gun's stats as five bars whose x scale is a fraction of a full width. Init must measure
 * that width before Animate first flattens the bars. Animate then grows them with staggered tweens
 * and books a delayed message; once that message has raised the live flag, Update keeps easing
 * them toward the gun's current values.
 */
#include "menus/desktop/GunStatsBox.h"

#include <algorithm>

#include "combat/equipment/Gun.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"

namespace {
constexpr GunStatsBox::Bar kValued[] = {GunStatsBox::accuracyBar, GunStatsBox::noiseBar, GunStatsBox::rofBar,
                                        GunStatsBox::weightBar, GunStatsBox::damageBar};
}  // namespace

void GunStatsBox::Register() {
    engine::Messages::Register<GunStatsBox>("AllowLiveUpdating", &GunStatsBox::AllowLiveUpdating);
}

// Each divisor is the value that fills its bar: 0.1 seconds between shots gives 10 shots a second,
// and 10 / 20 fills half. The clamp keeps a sliver of 0.001 at the low end and stops larger values
// at full width.
float GunStatsBox::Fraction(const Gun& gun, Bar bar) {
    float f = 0;
    switch (bar) {
        case accuracyBar:
            f = float(gun.ModifiedAccuracy());
            break;
        case noiseBar:
            f = gun.ModifiedNoise() / 20.f;
            break;
        case rofBar:
            f = (1.f / gun.ModifiedTimeBetweenShots()) / 20.f;
            break;
        case weightBar:
            f = gun.ModifiedWeight() / 25.f;
            break;
        case damageBar:
            f = gun.ModifiedPower() / 20.f;
            break;
        default:
            return 0.001f;
    }
    return std::clamp(f, 0.001f, 1.f);
}

// The accuracy bar's width serves as full width for all five.
void GunStatsBox::Init() {
    if (engine::Object* bar = bars[accuracyBar].get()) barScaleX = bar->transform().localScale().x;
}

void GunStatsBox::Animate(Gun* gun, float avgDelay) {
    gunToAnimate = gun;
    for (auto& b : bars)
        if (engine::Object* bar = b.get()) {
            const engine::Vector3 s = bar->transform().localScale();
            bar->transform().setLocalScale({0.001f, s.y, 1});
        }
    // A null gun leaves the bars flat, and Update then has nothing to follow.
    if (!gun) return;
    for (Bar which : kValued) {
        engine::Object* bar = bars[which].get();
        if (!bar) continue;
        const float y = bar->transform().localScale().y;
        // Only the look is staggered: the cosmetic stream.
        const float delay = avgDelay + engine::Random::Cosmetic().Range(0.f, 0.3f);
        engine::Tween::ScaleTo(*bar, {Fraction(*gun, which) * barScaleX, y, 1},
                               {.time = 0.3f, .delay = delay, .ease = engine::Ease::EaseInOutCubic});
    }
    // The tweens end at most avgDelay + 0.3 + 0.3 seconds from now, so 1.2 covers an avgDelay up
    // to 0.6. The name must match the one in Register.
    Invoke("AllowLiveUpdating", 1.2f);
}

void GunStatsBox::AllowLiveUpdating() {
    isLiveUpdating = true;
}

void GunStatsBox::Update() {
    Gun* gun = gunToAnimate.get();
    if (!isLiveUpdating || !gun) return;
    for (Bar which : kValued)
        if (engine::Object* bar = bars[which].get())
            engine::Tween::ScaleUpdate(
                *bar, {Fraction(*gun, which) * barScaleX, bar->transform().localScale().y, 1}, {.time = 1.f});
}
