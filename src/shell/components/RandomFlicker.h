#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
class Renderer;
}  // namespace engine

// Random bursts of darkness for lights and signs: every `minFrequency` to `maxFrequency` seconds of
// game time everything listed goes dark for a burst of flickers `flickerInterval` apart, then comes
// back. Game time nearly stops while planning, and so do the bursts.
class RandomFlicker : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::Ref<engine::Object>> sceneObjects;
    float minFrequency = 4.0f;
    float maxFrequency = 5.0f;
    float currFrequency = 0;
    float lastFlickerEnd = 0;
    int minFlickerCount = 2;
    int maxFlickerCount = 4;
    int flickersLeft = 0;
    float flickerInterval = 0.1f;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("minFrequency", s.minFrequency);
        visit("maxFrequency", s.maxFrequency);
        visit("minFlickerCount", s.minFlickerCount);
        visit("maxFlickerCount", s.maxFlickerCount);
        visit("flickerInterval", s.flickerInterval);
    }

    bool flickerMode = false;

    // Enables or disables every renderer and (de)activates every object of the lists.
    void ToggleRenderers(bool enable);

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void Start() override;
    void Update() override;

private:
    void DrawFrequency();
};
