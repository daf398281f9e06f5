/*
 * Runs the dots of the campaign map. A click only marks the dot as selected and restarts its line;
 * Update then grows the line frame by frame and opens the box for currentMode. The enabled dots
 * share one static list, through which a click closes the others.
 */
#include "menus/touch/missions/RurozMapDot.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMessages.h"
#include "shell/PlayerValues.h"

namespace {
// The list and the mode are static and outlive any single dot, so a process reset has to clear
// them explicitly.
const engine::ResetRegistration kReset{"RurozMapDot", engine::ResetScope::Process, [] {
                                           RurozMapDot::allDots().clear();
                                           RurozMapDot::currentMode = 0;
                                       }};

void SetActive(const engine::Ref<engine::Object>& o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

std::vector<engine::Ref<RurozMapDot>>& RurozMapDot::allDots() {
    static std::vector<engine::Ref<RurozMapDot>> dots;
    return dots;
}

void RurozMapDot::Register() {
    engine::ComponentRegistry::Register<RurozMapDot>("RurozMapDot");
    engine::UiMessages::RegisterClick<RurozMapDot>(&RurozMapDot::OnClick);
}

void RurozMapDot::OnEnable() {
    allDots().push_back(this);
    TurnOff();
}

// Any dot going away empties the registry; the dots that stay add themselves again when next enabled.
void RurozMapDot::OnDisable() {
    allDots().clear();
}

void RurozMapDot::TurnOff() {
    isSelected = false;
    if (orangeLine) orangeLine->setEnabled(false);
    SetActive(missionBox, false);
    SetActive(bombMissionBox, false);
    SetActive(extractionMissionBox, false);
}

engine::Object* RurozMapDot::BoxOf(int mode) const {
    switch (mode) {
        case 0:
            return missionBox.get();
        case 1:
            return bombMissionBox.get();
        case 2:
            return extractionMissionBox.get();
        default:
            return nullptr;
    }
}

// The star lock isn't consulted, so a greyed dot opens too. Turning off all listed dots may
// include this one, which is why isSelected is set last.
void RurozMapDot::OnClick() {
    if (isSelected) return;
    for (const engine::Ref<RurozMapDot>& dot : allDots())
        if (dot) dot->TurnOff();
    if (orangeLine) {
        orangeLine->gameObject()->transform().setLocalScale({0.01f, 3, 1});
        orangeLine->setEnabled(true);
    }
    tempLength = 0.01f;
    isSelected = true;
}

void RurozMapDot::Update() {
    engine::Object* box = BoxOf(currentMode);
    // Also true when the mode changes on a selected dot: the line already has its full length, so
    // the new mode's box opens on the next update.
    if (isSelected && box && !box->activeSelf()) {
        // The line grows; its box opens once it has its full length.
        const float step = kLineGrowthPerSecond * engine::Time::deltaTime();
        // std::min and std::max return extendedLength itself at the end, so the exact float
        // comparison below does become true. A length of 60 at 350 per second takes about 0.17
        // seconds.
        tempLength = tempLength < extendedLength ? std::min(extendedLength, tempLength + step)
                                                 : std::max(extendedLength, tempLength - step);
        if (orangeLine) orangeLine->gameObject()->transform().setLocalScale({tempLength, 3, 1});
        if (tempLength == extendedLength) box->SetActive(true);
        if (pulsor) pulsor->setEnabled(false);
        return;
    }
    Pulse();
}

void RurozMapDot::Pulse() {
    engine::Sprite* ring = pulsor.get();
    if (PlayerValues::totalStars < starLock) {
        if (ring) {
            ring->setEnabled(false);
            ring->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
            ring->gameObject()->transform().setLocalScale({1, 1, 1});
        }
        if (auto* own = gameObject()->GetComponent<engine::Sprite>())
            own->color = engine::Color(0.75f, 0.75f, 0.75f, 1);
        return;
    }
    if (!ring) return;
    ring->setEnabled(true);
    // One pulse lasts two seconds. At time 3 the product is 1.5, reduced to 0.5, which gives a
    // scale of about 59.5 and half the glow's alpha.
    float t = engine::Time::time() * 0.5f;
    while (t > 1) t -= 1;
    const float scale = kRingSmallest + (kRingLargest - kRingSmallest) * t;
    ring->gameObject()->transform().setLocalScale({scale, scale, scale});
    engine::Color faded = glowColor;
    faded.a = 0;
    ring->color = engine::Color::Lerp(glowColor, faded, t);
}
