/*
 * Throws a grenade in two delayed stages. tossGrenade stores the throw and schedules
 * releaseGrenade, which lets go of the grenade and queues its force. TakePendingGrenadeForce then
 * hands that force over once.
 */
#include "combat/Character.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"

void Character::tossGrenade(engine::Object& grenade, engine::Vector3 force, engine::Vector3 torque,
                            engine::Vector3 releaseLoc) {
    // Must run first: it clears useCustomLoc, which is set below.
    tossGrenade(grenade, force, torque);
    toss.myGrenadeReleaseLoc = releaseLoc;
    toss.useCustomLoc = true;
}

void Character::tossGrenade(engine::Object& grenade, engine::Vector3 force, engine::Vector3 torque) {
    // The message table keeps its registrations across resets.
    static const bool registered = [] {
        engine::Messages::Register<Character>("releaseGrenade", &Character::releaseGrenade);
        return true;
    }();
    (void)registered;
    // One throw is held at a time; another before the release replaces it.
    toss.myGrenade = engine::Ref<engine::Object>(&grenade);
    toss.myGrenadeForce = force;
    toss.myGrenadeTorque = torque;
    toss.useCustomLoc = false;
    Invoke("releaseGrenade", kGrenadeReleaseDelay);
}

void Character::releaseGrenade() {
    engine::Object* grenade = toss.myGrenade.get();
    // The grenade may be gone by the time the delay ends.
    if (!grenade) return;
    grenade->SetParent(nullptr, true);
    if (toss.useCustomLoc) {
        engine::Vector3 at = grenade->transform().position();
        // Only x and z are replaced; the height stays that of the grenade when released.
        at.x = toss.myGrenadeReleaseLoc.x;
        at.z = toss.myGrenadeReleaseLoc.z;
        grenade->transform().setPosition(at);
    }
    // Released from rest; the force waits for the physics step that takes it.
    toss.pendingGrenadeForce += toss.myGrenadeForce;
}

engine::Vector3 Character::TakePendingGrenadeForce() {
    const engine::Vector3 force = toss.pendingGrenadeForce;
    // Cleared on reading, so the same force is not applied twice.
    toss.pendingGrenadeForce = engine::Vector3::zero();
    return force;
}
