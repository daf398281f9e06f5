#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// Pulses the alpha of a UI label (or, without one, a sprite) up and down at `rate` per second of game
// time, starting with a fade up.
class FadeFlicker : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Sprite> sprite;
    bool l = false;
    bool s = false;
    bool fadeDown = false;
    float rate = 0.5f;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("fadeDown", s.fadeDown);
        visit("rate", s.rate);
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void Start() override;
    void Update() override;
};
