#pragma once
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
}

// The target of a test scene: a body entering it bursts the hit effect there in a random colour, and a
// frame later the target jumps to a random point of its rectangle (x in [minX, maxX], y in [minY, maxY],
// z 0). Nothing in the battle or the menus refers to it. The engine has no physics bodies to enter it, so
// the entry is the call OnTriggerEnter, as Junk holds its push.
class Target : public engine::Component {
public:
    static constexpr int kParticles = 30;

    float minX = -5, maxX = 8, minY = -4, maxY = 4;
    engine::Ref<engine::ParticleSystem> hitEffect;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("minX", s.minX);
        visit("maxX", s.maxX);
        visit("minY", s.minY);
        visit("maxY", s.maxY);
    }

    // A body entered the target: the hit routine starts.
    void OnTriggerEnter();

private:
    engine::Coroutine hitRoutine();
};
