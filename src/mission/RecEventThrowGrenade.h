#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "mission/RecEvent.h"

class Character;
class Grenade;
class GridCell;

// A grenade throw: the wind-up, the flight from the hand to the target cell and the blast. The throw
// controllers fill the fields after construction; times are playback seconds within the turn.
class RecEventThrowGrenade : public RecTimerEvent {
public:
    const char* kind() const override { return "RecEventThrowGrenade"; }
    RecEventThrowGrenade();
    void start() override;
    void tick() override;
    engine::Ref<Character> thrower;
    engine::Ref<Grenade> thrownGrenade;
    float distanceToTarget = 0.0f;
    float tossStartTime = 0.0f;
    float timeToExplode = 0.0f;
    float maxHeight = 0.0f;
    bool canActuallyThrowGrenade = false;
    bool grenadeSpawned = false;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    GridCell* targetCell = nullptr;
    bool hasAudio = true;
    engine::Vector3 randRotation;
    float releaseTime = 1.0f;
    int32_t animateOnThisFrame = -1;
    engine::Ref<engine::Object> myParticles;

private:
    // The grenade's flight trail: begun at the release, one point more every frame of the flight.
    void startTrail(Grenade& grenade);
    void extendTrail(Grenade& grenade, engine::Vector3 at);
};
