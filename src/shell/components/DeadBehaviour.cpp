/*
 * Answers each lookup from a cached reference and searches the object again once that is empty or
 * its component is awaiting destruction. Kinds with a C++ class go through Cached, the others
 * through CachedByName with their registered name. A search that finds nothing leaves the cache
 * empty, so the next call searches again.
 */
#include "shell/components/DeadBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

template <class T>
T* DeadBehaviour::Cached(engine::Ref<T>& cache) {
    if (T* live = cache.get(); live && !live->destroyPending()) return live;
    cache = GetComponent<T>();
    return cache.get();
}

engine::Component* DeadBehaviour::CachedByName(engine::Ref<engine::Component>& cache, const char* typeName) {
    if (engine::Component* live = cache.get(); live && !live->destroyPending()) return live;
    // Cleared first, so a search without a match returns null and not the component about to be
    // destroyed.
    cache.reset();
    // The first match in the object's component order wins, and the name has to match in full.
    for (auto& c : gameObject()->components())
        if (!c->destroyPending() && engine::ComponentRegistry::TypeName(*c) == typeName) {
            cache = c.get();
            break;
        }
    return cache.get();
}

engine::Renderer* DeadBehaviour::dRenderer() {
    return Cached(_renderer);
}
engine::Component* DeadBehaviour::dCC() {
    return CachedByName(_cc, "CharacterController");
}
engine::Component* DeadBehaviour::dAnimator() {
    return CachedByName(_animator, "Animator");
}
engine::Component* DeadBehaviour::dAnimation() {
    return CachedByName(_animation, "Animation");
}
engine::Component* DeadBehaviour::dCollider() {
    return CachedByName(_col, "Collider");
}
engine::Light* DeadBehaviour::dLight() {
    return Cached(_light);
}
engine::Component* DeadBehaviour::dRigidBody() {
    return CachedByName(_rigidBody, "Rigidbody");
}
engine::AudioSource* DeadBehaviour::dAudio() {
    return Cached(_audio);
}
engine::ParticleSystem* DeadBehaviour::dParticleSystem() {
    return Cached(_particleSystem);
}
engine::Camera* DeadBehaviour::dCamera() {
    return Cached(_camera);
}
