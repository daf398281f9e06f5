#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "shell/PooledObject.h"

namespace engine {
class LineRenderer;
class Object;
}  // namespace engine

// The streak that flies from a muzzle: a line from its tail to its head, moving at 124 units a second
// until its head is 0.75 lengths short of the first surface ahead (at most 120 units), then back to its
// pool. The surfaces are the colliders of layers 9 and 13 and the level's walls and cover (GridRay).
// A frame-clock tracer hangs while the game is slowed (planning); a real-time one flies on.
class TracerBullet : public PooledObject {
public:
    static constexpr int32_t kSurfaceMask = 8704;  // layers 9 and 13
    static constexpr float kReach = 120.0f;

    engine::Ref<engine::Object> startPoint;
    engine::Ref<engine::Object> lineDrawPoint;
    engine::Ref<engine::LineRenderer> myLine;
    float length = 1;
    float distanceToTravel = 0;
    float speed = 124;
    bool useDeltaTime = true;
    // The crossover tracer's tail stays where it was launched: it grows from the muzzle.
    bool isNightvane = false;

    void InitializeBullet(engine::Vector3 pos, engine::Vector3 dir, float length);
    void InitializeBullet(engine::Vector3 pos, engine::Vector3 dir, float length, bool useDeltaTime);

    void WakeUp() override;
    void ReturnToPool() override;
    void Tick() override;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        PooledObject::VisitFields(s, visit);
        visit("speed", s.speed);
        visit("isNightvane", s.isNightvane);
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;
};
