#pragma once
#include <vector>

#include "engine/core/Component.h"

// A prop that wanders inside a box along the world axes on the real-time clock, turning at the box's
// walls and at random intervals, never keeping its direction at a turn. With no axis allowed it stays.
class RandomMover : public engine::Component {
public:
    enum class direction { posX = 0, negX = 1, posY = 2, negY = 3, posZ = 4, negZ = 5 };

    bool allowX = true;
    bool allowY = false;
    bool allowZ = true;
    float minX = 0, maxX = 50;
    float minY = 0, maxY = 50;
    float minZ = 0, maxZ = 50;
    float moveSpeed = 2.0f;
    float minTimeToSwitchDirection = 0.5f;
    float maxTimeToSwitchDirection = 2.0f;
    float switchTime = 1.0f;  // seconds left before the next turn

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("allowX", s.allowX);
        visit("allowY", s.allowY);
        visit("allowZ", s.allowZ);
        visit("minX", s.minX);
        visit("maxX", s.maxX);
        visit("minY", s.minY);
        visit("maxY", s.maxY);
        visit("minZ", s.minZ);
        visit("maxZ", s.maxZ);
        visit("moveSpeed", s.moveSpeed);
        visit("minTimeToSwitchDirection", s.minTimeToSwitchDirection);
        visit("maxTimeToSwitchDirection", s.maxTimeToSwitchDirection);
        visit("switchTime", s.switchTime);
    }

    direction currDirection = direction::posX;
    std::vector<direction> allowedDirections;

    // A uniformly random entry of allowedDirections (the current direction when there is none).
    direction pickRandomDirection() const;
    void resetTimer();
    void changeDirection();

protected:
    void Awake() override;
    void Update() override;
};
