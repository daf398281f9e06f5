/*
 * Queues the starting push and clears it when taken.
 */
#include "combat/Junk.h"

void Junk::Start() {
    pendingForce_ += kPush;
}

engine::Vector3 Junk::TakePendingForce() {
    engine::Vector3 force = pendingForce_;
    pendingForce_ = engine::Vector3::zero();
    return force;
}
