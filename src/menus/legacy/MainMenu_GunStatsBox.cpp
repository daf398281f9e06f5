/*
 * Turns a gun's modified values into x scales for four bars. Animate shrinks the bars and tweens
 * them out, then a delayed call lets Update keep easing them towards targets computed afresh.
 * Fractions and Bars must keep the same order, since Target pairs them by index.
 */
#include "menus/legacy/MainMenu_GunStatsBox.h"

#include <algorithm>

#include "combat/equipment/Gun.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"

// Time between shots is inverted into a rate: 0.1 gives 10, and 10 / 20 fills half the bar. A
// weight of 5 gives 5 / 25 = 0.2. The clamp keeps a bar from reaching zero scale or outgrowing its
// full length.
std::array<float, 4> MainMenu_GunStatsBox::Fractions(const Gun& gun) {
    auto share = [](float v) { return std::clamp(v, 0.001f, 1.0f); };
    return {share(float(gun.ModifiedAccuracy())), share(1.0f / gun.ModifiedTimeBetweenShots() / 20.0f),
            share(gun.ModifiedWeight() / 25.0f), share(gun.ModifiedPower() / 20.0f)};
}

std::array<engine::Object*, 4> MainMenu_GunStatsBox::Bars() const {
    return {accuracyBar.get(), rofBar.get(), weightBar.get(), damageBar.get()};
}

// Has to read the scales before Animate first shrinks the bars; run later, it would take 0.001 for
// the full length. The rate and weight bars borrow the accuracy bar's length.
void MainMenu_GunStatsBox::Init() {
    if (engine::Object* bar = accuracyBar.get()) barScaleX = bar->transform().localScale().x;
    if (engine::Object* bar = damageBar.get()) dmgScale = bar->transform().localScale().x;
    initialized = true;
}

engine::Vector3 MainMenu_GunStatsBox::Target(size_t bar, const engine::Object& o) const {
    const Gun* gun = gunToAnimate.get();
    const float share = gun ? Fractions(*gun)[bar] : 0.001f;
    return {share * (bar == 3 ? dmgScale : barScaleX), o.transform().localScale().y, 1};
}

void MainMenu_GunStatsBox::Animate(Gun* gun, float avgDelay) {
    if (!initialized) Init();
    gunToAnimate = gun;
    const std::array<engine::Object*, 4> bars = Bars();
    for (engine::Object* bar : bars)
        if (bar) bar->transform().setLocalScale({0.001f, bar->transform().localScale().y, 1});
    for (size_t i = 0; i < bars.size(); ++i) {
        if (!bars[i]) continue;
        // Only a look: the stagger draws from the cosmetic stream.
        const float delay = avgDelay + engine::Random::Cosmetic().Range(0.0f, 0.3f);
        engine::Tween::ScaleTo(*bars[i], Target(i, *bars[i]),
                               {.time = 0.3f, .delay = delay, .ease = engine::Ease::EaseInOutCubic});
    }
    // A repeated call restarts the wait, so one pending call remains, counted from the latest gun.
    CancelInvoke("AllowLiveUpdating");
    Invoke("AllowLiveUpdating", 1.2f);
}

void MainMenu_GunStatsBox::AllowLiveUpdating() {
    isLiveUpdating = true;
}

void MainMenu_GunStatsBox::Update() {
    if (!isLiveUpdating) return;
    const std::array<engine::Object*, 4> bars = Bars();
    for (size_t i = 0; i < bars.size(); ++i)
        if (bars[i]) engine::Tween::ScaleUpdate(*bars[i], Target(i, *bars[i]), {.time = 1});
}
