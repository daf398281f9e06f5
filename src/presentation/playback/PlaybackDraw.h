#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "mission/PlaybackShow.h"

namespace engine {
class Object;
}
class OverlayElement;
class TracerBullet;

// Draws what the playback of recorded events has shown (PlaybackShow): each new effect once, in the
// order it was shown (particles, sounds and voices, damage and heal tickers, muzzle flashes, tracers,
// the impacts of shots that missed), and every frame the shown looks (marksmen's sight lines, the
// confused marker). An instant replay removes what it drew of the effects a replay clears, and the
// replay's effects are drawn anew, so a replay shows the same. Only the cosmetic stream is drawn from.
class PlaybackDraw : public engine::Component {
public:
    // Impacts and ricochets are looked for on these layers (the level's walls and props).
    static constexpr int32_t kImpactMask = 8704;
    static constexpr int32_t kSightLineFallbackMask = 4096;

    // One drawn effect.
    struct Drawn {
        PlaybackShow::Cue cue = PlaybackShow::Cue::Particle;
        std::string name;
        engine::Vector3 at{0, 0, 0};
        // What shows it, where it has a scene object: the effect's object, the ticker, the tracer.
        engine::Ref<engine::Object> object;
        engine::Ref<OverlayElement> marker;
        engine::Ref<TracerBullet> tracer;
        bool destroyOnReplay = false;
        // A shot's cast found a surface (the impact is drawn at `at`).
        bool hit = false;
    };
    // Everything drawn this battle, in order (the effects a replay clears are removed with it).
    std::vector<Drawn> drawn;

    // Draws the effects shown since the last call, then the looks; the per-frame pass calls it.
    void Draw();

protected:
    void LateUpdate() override;

private:
    struct Pending {
        PlaybackShow::Effect effect;
        float due = 0;
    };
    void DrawEffect(const PlaybackShow::Effect& e);
    void DrawNow(const PlaybackShow::Effect& e);
    void DrawLooks();
    void ForgetReplayed();
    engine::Object* Burst(const std::string& name, engine::Vector3 at);

    size_t shownEffects_ = 0;
    int32_t replaysSeen_ = 0;
    int32_t actionPhasesSeen_ = 0;
    std::vector<Pending> pending_;
};
