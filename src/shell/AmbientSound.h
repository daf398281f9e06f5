#pragma once
#include <string>

#include "engine/audio/AudioObject.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// A scene sound that starts with its scene and falls silent while the game is paused (time scale below
// 0.05, as during battle planning). It stops when its object goes, so it never outlives its scene.
class AmbientSound : public engine::Component {
public:
    std::string sfxName;
    float volume = 1.0f;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("sfxName", s.sfxName);
        visit("volume", s.volume);
    }

    engine::Ref<engine::AudioObject> piss;  // the playing sound

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
