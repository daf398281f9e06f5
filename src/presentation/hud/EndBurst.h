#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Widget;
}

// The flash behind a star of the mission's end as it lands: on "Init" (the end sequence sends it as the
// star pops) the glow widget on its object swells and fades over `duration` seconds of real time, and
// then stays as a faint halo. Real time, since the end slows the game's clock nearly to a stop.
class EndBurst : public engine::Component {
public:
    float duration = 0.45f;
    float startScale = 0.3f, endScale = 1.6f;
    float startAlpha = 0.9f, endAlpha = 0.25f;
    // Seconds since the last Init; below zero before the first.
    float elapsed = -1;

    // Restarts the burst (a second Init replays it).
    void Init();
    bool playing() const { return elapsed >= 0 && elapsed < duration; }
    // Registers "Init" for the messages sent by name.
    static void RegisterMessages();

protected:
    void Update() override;

private:
    void apply(float t);
};
