#include "combat/Character.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"

void Character::tossGrenade(engine::Object& grenade, engine::Vector3 force, engine::Vector3 torque,
                            engine::Vector3 releaseLoc) {
    tossGrenade(grenade, force, torque);
    myGrenadeReleaseLoc = releaseLoc;
    useCustomLoc = true;
}

void Character::tossGrenade(engine::Object& grenade, engine::Vector3 force, engine::Vector3 torque) {
    // The message table keeps its registrations across resets.
    static const bool registered = [] {
        engine::Messages::Register<Character>("releaseGrenade", &Character::releaseGrenade);
        return true;
    }();
    (void)registered;
    myGrenade = engine::Ref<engine::Object>(&grenade);
    myGrenadeForce = force;
    myGrenadeTorque = torque;
    useCustomLoc = false;
    Invoke("releaseGrenade", kGrenadeReleaseDelay);
}

void Character::releaseGrenade() {
    engine::Object* grenade = myGrenade.get();
    if (!grenade) return;
    grenade->SetParent(nullptr, true);
    if (useCustomLoc) {
        engine::Vector3 at = grenade->transform().position();
        at.x = myGrenadeReleaseLoc.x;
        at.z = myGrenadeReleaseLoc.z;
        grenade->transform().setPosition(at);
    }
    // Released from rest; the force waits for the physics step that takes it.
    pendingGrenadeForce += myGrenadeForce;
}

engine::Vector3 Character::TakePendingGrenadeForce() {
    const engine::Vector3 force = pendingGrenadeForce;
    pendingGrenadeForce = engine::Vector3::zero();
    return force;
}
