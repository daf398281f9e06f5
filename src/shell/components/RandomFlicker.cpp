/*
 * Runs a two-state timer on game time. While lit, Update waits until more than currFrequency
 * seconds have passed since lastFlickerEnd, then switches both lists off and sets flickersLeft.
 * During a burst it takes one from that count per flickerInterval, and at zero it switches the
 * lists on and draws the next wait. Both states share lastFlickerEnd, so Start must set it before
 * the first Update.
 */
#include "shell/components/RandomFlicker.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

void RandomFlicker::ToggleRenderers(bool enable) {
    for (auto& ref : renderers)
        if (engine::Renderer* r = ref.get()) r->setEnabled(enable);
    for (auto& ref : sceneObjects)
        if (engine::Object* o = ref.get()) o->SetActive(enable);
}

void RandomFlicker::OnCloned(const engine::CloneMap& map) {
    for (auto& ref : renderers) map.Remap(ref);
    for (auto& ref : sceneObjects) map.Remap(ref);
}

void RandomFlicker::Start() {
    lastFlickerEnd = engine::Time::time();
    DrawFrequency();
}

void RandomFlicker::Update() {
    float now = engine::Time::time();
    if (!flickerMode) {
        if (now - lastFlickerEnd > currFrequency) {
            flickerMode = true;
            lastFlickerEnd = now;
            flickersLeft = 2 * engine::Random::Cosmetic().Range(minFlickerCount, maxFlickerCount + 1);
            ToggleRenderers(false);
        }
        return;
    }
    if (now - lastFlickerEnd > flickerInterval) {
        --flickersLeft;
        ToggleRenderers(false);
        lastFlickerEnd = now;
    }
    // The step that brought the count to zero has just set lastFlickerEnd, so the next wait runs
    // from the end of the burst.
    if (flickersLeft <= 0) {
        flickerMode = false;
        DrawFrequency();
        ToggleRenderers(true);
    }
}

void RandomFlicker::DrawFrequency() {
    currFrequency = engine::Random::Cosmetic().Range(minFrequency, maxFrequency);
}
