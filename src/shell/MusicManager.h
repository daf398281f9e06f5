#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The persistent background-music player: one audio source on an object that survives scene changes.
// The first manager to wake becomes `mm` and plays the menu music; a later one removes its object.
class MusicManager : public engine::Component {
public:
    static inline engine::Ref<MusicManager> mm;

    std::shared_ptr<const engine::AudioClip> mainMenu;
    std::shared_ptr<const engine::AudioClip> actionCam;
    std::shared_ptr<const engine::AudioClip> afterActionReport;
    std::shared_ptr<const engine::AudioClip> gameOver;
    std::shared_ptr<const engine::AudioClip> planningMarketplace;
    std::shared_ptr<const engine::AudioClip> credits;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        const engine::AudioClips::ByName music{true};
        visit("mainMenu", s.mainMenu, music);
        visit("actionCam", s.actionCam, music);
        visit("afterActionReport", s.afterActionReport, music);
        visit("gameOver", s.gameOver, music);
        visit("planningMarketplace", s.planningMarketplace, music);
        visit("credits", s.credits, music);
    }

    // Replaces what the source plays; no clip just stops it.
    void PlayClip(std::shared_ptr<const engine::AudioClip> clip);

protected:
    void Awake() override;
};
