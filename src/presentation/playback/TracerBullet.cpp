/*
 * Flies a pooled streak by moving two child objects, its tail and head, and copying their
 * positions into a line. InitializeBullet works out how far the streak may go and adds it to the
 * pool manager's tickingObjects. Tick then uses up that distance and calls ReturnToPool when none
 * is left.
 */
#include "presentation/playback/TracerBullet.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "presentation/playback/GridRay.h"
#include "shell/PoolManager.h"
#include "shell/VykTimer.h"

// Points a copy's references at its own children and line; otherwise copies would go on moving
// those of the object they were cloned from.
void TracerBullet::OnCloned(const engine::CloneMap& map) {
    PooledObject::OnCloned(map);
    map.Remap(startPoint);
    map.Remap(lineDrawPoint);
    map.Remap(myLine);
}

void TracerBullet::WakeUp() {
    // Hidden until InitializeBullet sets new points, so the last flight's line does not show.
    if (engine::LineRenderer* line = myLine.get()) line->setEnabled(false);
    PooledObject::WakeUp();
}

void TracerBullet::ReturnToPool() {
    if (PoolManager* pools = PoolManager::p.get()) gameObject()->SetParent(pools->gameObject(), true);
    if (engine::LineRenderer* line = myLine.get()) line->setEnabled(false);
    PooledObject::ReturnToPool();
}

void TracerBullet::InitializeBullet(engine::Vector3 pos, engine::Vector3 dir, float len) {
    InitializeBullet(pos, dir, len, true);
}

void TracerBullet::InitializeBullet(engine::Vector3 pos, engine::Vector3 dir, float len, bool frameClock) {
    gameObject()->SetParent(nullptr, true);
    length = len;
    engine::LineRenderer* line = myLine.get();
    if (line) line->setEnabled(true);
    // A zero vector has no direction to normalize, so the streak then flies along the world's
    // forward axis.
    const engine::Vector3 forward = dir.sqrMagnitude() > 0 ? dir.normalized() : engine::Vector3::forward();
    const engine::Quaternion facing = engine::Quaternion::LookRotation(forward);
    if (engine::Object* tail = startPoint.get()) {
        tail->transform().setPosition(pos);
        tail->transform().setRotation(facing);
    }
    if (engine::Object* head = lineDrawPoint.get()) {
        head->transform().setPosition(pos + forward * length);
        head->transform().setRotation(facing);
    }
    inPlay = true;
    useDeltaTime = frameClock;
    engine::RaycastHit hit;
    float reach = engine::Physics::Raycast(pos, forward, kReach, kSurfaceMask, hit) ? hit.distance : kReach;
    reach = GridRay::Reach(pos, forward, reach);
    // With a surface at 20 and a length of 4 the flight is 17 units, which would take a moving
    // tail to 17 and the head from 4 to 21. A surface nearer than 0.75 lengths gives a negative
    // distance, and the first Tick that gets past its guards ends the flight.
    distanceToTravel = reach - 0.75f * length;
    // Sets the line at once, so it does not show old points before the first Tick.
    if (line && startPoint && lineDrawPoint) {
        line->setPositionCount(2);
        line->SetPosition(0, startPoint->transform().position());
        line->SetPosition(1, lineDrawPoint->transform().position());
    }
    if (PoolManager* pools = PoolManager::p.get()) pools->tickingObjects.emplace_back(this);
}

void TracerBullet::Tick() {
    if (useDeltaTime && engine::Time::timeScale() < 0.1f) return;
    if (!inPlay) return;
    const float dt = useDeltaTime ? engine::Time::deltaTime() : VykTimer::deltaTime();
    // At speed 124 a step of 1/60 second uses about 2.07 units. The distance is checked before
    // anything moves, so the last step is not drawn.
    distanceToTravel -= dt * speed;
    if (distanceToTravel <= 0) {
        ReturnToPool();
        return;
    }
    engine::Object* tail = startPoint.get();
    engine::Object* head = lineDrawPoint.get();
    if (tail && !isNightvane)
        tail->transform().setPosition(tail->transform().position() +
                                      tail->transform().forward() * (dt * speed));
    if (head)
        head->transform().setPosition(head->transform().position() +
                                      head->transform().forward() * (dt * speed));
    if (engine::LineRenderer* line = myLine.get(); line && tail && head) {
        line->setPositionCount(2);
        line->SetPosition(0, tail->transform().position());
        line->SetPosition(1, head->transform().position());
    }
}
