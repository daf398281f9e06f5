#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateField.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Object;
class ParticleSystem;
class Transform;
}  // namespace engine

// The battle's catalogue of named particle effects. Each play copies the effect's particle system
// object to the given place, where it removes itself once its particles are gone, and may play the
// effect's sound with it.
class ParticlePlayer : public engine::Component {
public:
    struct ParticleEffect {
        std::string particleName;
        // The system to copy: usually on a template, so the copies start from a fresh state.
        engine::Ref<engine::ParticleSystem> partSystem;
        int numParticles = 0;
        std::string sfxId;  // audio item played with it; empty for none
        float chanceToPlaySound = 0;

        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("particleName", s.particleName);
            // The template holding the system.
            visit("partSystem", s.partSystem,
                  engine::TemplateByPath<engine::ParticleSystem>{"particle system", true});
            visit("numParticles", s.numParticles);
            visit("sfxId", s.sfxId);
            visit("chanceToPlaySound", s.chanceToPlaySound);
        }
    };
    std::vector<ParticleEffect> particles;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("particles", s.particles, engine::ObjectList<ParticleEffect>{});
    }

    engine::Object* playParticleEffect(const std::string& pName, engine::Vector3 location);
    // With a pre-warm other than 0 the copy starts as the effect looks that many seconds in.
    // None when no effect has the name (or its system is gone).
    engine::Object* playParticleEffect(const std::string& pName, engine::Vector3 location,
                                       float preWarmAmount);
    // At the transform's position and rotation; the sound follows the transform.
    engine::Object* playParticleEffect(const std::string& pName, engine::Transform& location,
                                       float preWarmAmount);

private:
    const ParticleEffect* Find(const std::string& pName) const;
    engine::Object* Spawn(const ParticleEffect& effect, engine::Vector3 position, engine::Quaternion rotation,
                          float preWarmAmount);
    // Draws whether the effect's sound plays this time.
    static bool RollSound(const ParticleEffect& effect);
};
