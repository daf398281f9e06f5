/*
 * Places the object at a random point of its box and walks it along one axis direction at a time.
 * Awake builds the list of allowed directions that every later pick draws from; Update counts
 * switchTime down, turns when it runs out or a wall is met, and otherwise moves one step. After
 * the first turn the list holds every allowed direction except the current one.
 */
#include "shell/components/RandomMover.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "shell/VykTimer.h"

RandomMover::direction RandomMover::pickRandomDirection() const {
    if (allowedDirections.empty()) return currDirection;
    return allowedDirections[size_t(engine::Random::Cosmetic().Range(0, int(allowedDirections.size())))];
}

void RandomMover::resetTimer() {
    switchTime = engine::Random::Cosmetic().Range(minTimeToSwitchDirection, maxTimeToSwitchDirection);
}

// With x and z allowed and posX current, the pick is from negX, posZ and negZ. If negX wins, the
// list becomes posZ, negZ, posX. On a single axis the pick has one entry left, so the object
// reverses.
void RandomMover::changeDirection() {
    // The current direction sits out the pick and goes back at the end, so a turn always turns.
    auto drop = [this](direction d) {
        auto it = std::find(allowedDirections.begin(), allowedDirections.end(), d);
        if (it != allowedDirections.end()) allowedDirections.erase(it);
    };
    direction previous = currDirection;
    drop(previous);
    direction next = pickRandomDirection();
    drop(next);
    allowedDirections.push_back(previous);
    currDirection = next;
    resetTimer();
}

void RandomMover::Awake() {
    allowedDirections.clear();
    if (allowX) allowedDirections.insert(allowedDirections.end(), {direction::posX, direction::negX});
    if (allowY) allowedDirections.insert(allowedDirections.end(), {direction::posY, direction::negY});
    if (allowZ) allowedDirections.insert(allowedDirections.end(), {direction::posZ, direction::negZ});
    // An axis that is not allowed keeps the coordinate the object was placed with.
    engine::Vector3 start = transform().position();
    if (allowX) start.x = engine::Random::Cosmetic().Range(minX, maxX);
    if (allowY) start.y = engine::Random::Cosmetic().Range(minY, maxY);
    if (allowZ) start.z = engine::Random::Cosmetic().Range(minZ, maxZ);
    transform().setPosition(start);
    currDirection = pickRandomDirection();
    resetTimer();
}

void RandomMover::Update() {
    // Without this, a turn on an empty list would push currDirection into it and the object would
    // start to move.
    if (allowedDirections.empty()) return;
    switchTime -= VykTimer::deltaTime();
    if (switchTime <= 0.0f) changeDirection();
    float step = moveSpeed * VykTimer::deltaTime();
    engine::Vector3 p = transform().position();
    // posX moves first and tests after; the others test the current position first.
    switch (currDirection) {
        case direction::posX:
            p.x += step;
            // Returning here skips setPosition, so the step is dropped: from 49.99 a step of 0.04
            // would give 50.03, and with maxX 50 the object stays at 49.99 for this frame.
            if (p.x > maxX) return changeDirection();
            break;
        case direction::negX:
            // Testing first lets the object end up to one step outside: from 0.01 a step of 0.04
            // stores -0.03, and with minX 0 the next frame turns without moving.
            if (p.x < minX) return changeDirection();
            p.x -= step;
            break;
        case direction::posY:
            if (p.y > maxY) return changeDirection();
            p.y += step;
            break;
        case direction::negY:
            if (p.y < minY) return changeDirection();
            p.y -= step;
            break;
        case direction::posZ:
            if (p.z > maxZ) return changeDirection();
            p.z += step;
            break;
        case direction::negZ:
            if (p.z < minZ) return changeDirection();
            p.z -= step;
            break;
    }
    transform().setPosition(p);
}
