#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "combat/DeathAction.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class Character;

// The heartbeat ring shown around a character who is down; the character's `fakeEkg` holds it.
class DownRing : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DownRing>(*this); }
};

// How a character's going down and death show, started from what playback recorded for him: the down ring,
// and the death (after the kill camera's short wait when it has one) that clears his ring, confusion, name
// label and outline and plays the fall: the figure topples about its feet over `kFallSeconds` of the frame
// clock (slowed with the kill camera's slow motion), kept out of the wall it would fall into, and lies
// still. Lives on the character's object.
class DeathVisuals : public engine::Component {
public:
    // Seconds of scaled time the death waits when a kill camera shows it.
    static constexpr float kKillcamDelay = 0.1f;
    static constexpr float kFallSeconds = 0.7f;

    // The figure's pose `seconds` into the fall: its tilt about the x axis (degrees; negative falls on the
    // back) and its place in the character's space. Upright at 0, lying from kFallSeconds on.
    struct FallPose {
        float pitch = 0;
        engine::Vector3 at{0, 0, 0};
    };
    // Even death animations fall on the back, odd ones forward.
    static FallPose Fall(float seconds, int32_t deathAnim);
    // How far beyond the feet the body reaches along the character's facing in that pose (negative: behind).
    static float Reach(const FallPose& pose);

    // Gives the character his down ring once; a second call finds it and does nothing.
    static void dbnoVisual(Character& c);
    // Starts the death look; runs at once unless the death waits for the kill camera.
    static void defeatVisual(Character& c, const DeathAction& death);
    // Back on his feet, after an instant replay or a revival.
    static void unDefeatVisual(Character& c);

    bool shown() const { return shown_; }
    bool pending() const { return waitUntil_.has_value(); }

protected:
    void Update() override;

private:
    void Show(Character& c);
    void Pose(Character& c, const FallPose& pose);
    // Moves a falling body back from the first wall its reach meets.
    void AvoidClipping(Character& c, FallPose& pose);
    std::optional<float> waitUntil_;
    bool shown_ = false;
    // The frame clock when the fall began, while it plays.
    std::optional<float> fallStart_;
    int32_t deathAnim_ = 0;
    bool wallMet_ = false;
};
