#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
}
class RurozSquadCreationManager;

// One of the sixteen face buttons of a recruitment soldier panel: a press gives the recruit being edited
// (or, while the fallen are replaced, the stored soldier) this face and marks the chosen button.
class RurozSquadCreationPortrait : public engine::Component {
public:
    static constexpr float kChosen[3] = {0.97265625f, 0.5f, 0.f};
    static constexpr float kOther[3] = {74.f / 255.f, 73.f / 255.f, 71.f / 255.f};

    int portraitIndex = 0;
    // The plate behind the face: orange on the chosen button, dark grey on the others.
    engine::Ref<engine::Sprite> background;
    engine::Ref<RurozSquadCreationManager> squadCreationManager;

    void OnPress();
    // Marks this button as the chosen one or not.
    void ShowChosen(bool chosen);

protected:
    void Awake() override;
};
