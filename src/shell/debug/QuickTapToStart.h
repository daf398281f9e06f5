#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

// The one-screen quick-start demo menu: a tap (after 1.25 s) reveals the two factions, and a faction
// button starts the demo level "SCN_OFF_RM06" through the scene's state machine.
class QuickTapToStart : public engine::Component {
public:
    static constexpr const char* kDemoLevel = "SCN_OFF_RM06";
    static constexpr float kTapDelay = 1.25f;

    float startTime = 0;
    engine::Ref<engine::Label> tapToStart;
    engine::Ref<engine::Object> vykLogo;
    engine::Ref<engine::Object> squadsPanel;

    virtual void ButtonPressed(const std::string& buttonId);

protected:
    void Start() override;
    void Update() override;
    // Shows the faction panel.
    void Reveal();
    // The faction values, the level and the hand-over.
    void StartLevel(const std::string& buttonId);
};
