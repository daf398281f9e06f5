/*
 * Finds an effect by name, spawns a copy of its particle system and may play its sound. The
 * overloads share Find, Spawn and RollSound; they differ in where the rotation comes from and in
 * whether the sound gets a point or a transform. A null result means that nothing was spawned and
 * no sound was started.
 */
#include "shell/ParticlePlayer.h"

#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "shell/components/ParticleAutoDestruct.h"

engine::Object* ParticlePlayer::playParticleEffect(const std::string& pName, engine::Vector3 location) {
    return playParticleEffect(pName, location, 0.0f);
}

engine::Object* ParticlePlayer::playParticleEffect(const std::string& pName, engine::Vector3 location,
                                                   float preWarmAmount) {
    const ParticleEffect* effect = Find(pName);
    if (!effect) return nullptr;
    // A bare point has no rotation, so the copy keeps that of the system it is made from.
    engine::Object* copy =
        Spawn(*effect, location, effect->partSystem->transform().rotation(), preWarmAmount);
    if (copy && RollSound(*effect)) engine::AudioController::Play(effect->sfxId, location);
    return copy;
}

engine::Object* ParticlePlayer::playParticleEffect(const std::string& pName, engine::Transform& location,
                                                   float preWarmAmount) {
    const ParticleEffect* effect = Find(pName);
    if (!effect) return nullptr;
    engine::Object* copy = Spawn(*effect, location.position(), location.rotation(), preWarmAmount);
    if (copy && RollSound(*effect)) engine::AudioController::Play(effect->sfxId, location);
    return copy;
}

const ParticlePlayer::ParticleEffect* ParticlePlayer::Find(const std::string& pName) const {
    for (const ParticleEffect& effect : particles) {
        if (effect.particleName != pName) continue;
        // The first entry with the name decides: if it has no system, a later entry of the same
        // name is not tried. An unknown name gives null without a message.
        if (!effect.partSystem) {
            engine::Log::Warning("ParticlePlayer: effect " + pName + " has no particle system");
            return nullptr;
        }
        return &effect;
    }
    return nullptr;
}

engine::Object* ParticlePlayer::Spawn(const ParticleEffect& effect, engine::Vector3 position,
                                      engine::Quaternion rotation, float preWarmAmount) {
    engine::Object* copy = engine::Object::Instantiate(*effect.partSystem->gameObject(), position, rotation);
    if (!copy) return nullptr;
    // Added before the system is looked up, so a copy without one on its top object gets it too.
    copy->AddComponent<ParticleAutoDestruct>();
    auto* system = copy->GetComponent<engine::ParticleSystem>();
    if (!system) return copy;
    if (preWarmAmount != 0.0f) {
        // Simulate leaves the systems paused; the second Play resumes them from the warmed state.
        system->Play();
        system->Simulate(preWarmAmount, true, true);
    }
    system->Play();
    return copy;
}

bool ParticlePlayer::RollSound(const ParticleEffect& effect) {
    // The id is tested first, so a silent effect uses up no random number. For an even draw
    // between 0 and 1, a chance of 0.25 plays the sound about one time in four.
    return !effect.sfxId.empty() && engine::Random::Cosmetic().value() < effect.chanceToPlaySound;
}
