#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Camera;
class Light;
class ParticleSystem;
class Renderer;
}  // namespace engine

// A component base that caches the lookups of the engine components on its own object. Each property
// returns its cache while that holds a live component; otherwise it looks again (so a component added
// later is found) and caches the answer. Kinds the engine has no class for yet (character controller,
// animation controller, legacy animation, collider, rigid body) are looked up by their registered type
// names, so they are found as soon as such a component exists.
class DeadBehaviour : public engine::Component {
public:
    engine::Renderer* dRenderer();
    engine::Component* dCC();
    engine::Component* dAnimator();
    engine::Component* dAnimation();
    engine::Component* dCollider();
    engine::Light* dLight();
    engine::Component* dRigidBody();
    engine::AudioSource* dAudio();
    engine::ParticleSystem* dParticleSystem();
    engine::Camera* dCamera();

protected:
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Component> _cc;
    engine::Ref<engine::Component> _animator;
    engine::Ref<engine::Component> _animation;
    engine::Ref<engine::Component> _col;
    engine::Ref<engine::Light> _light;
    engine::Ref<engine::Component> _rigidBody;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::Camera> _camera;

private:
    template <class T>
    T* Cached(engine::Ref<T>& cache);
    engine::Component* CachedByName(engine::Ref<engine::Component>& cache, const char* typeName);
};
