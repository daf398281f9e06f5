#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}

// A tester's switch on the squad selection screen: flips the battle's UAV option, or the legacy menu's
// faction flag, and names the new state on its label.
class RurozToggleActiveSquadTemp : public engine::Component {
public:
    enum class TogType { SwapSquad = 0, Uav = 1 };
    TogType togType = TogType::SwapSquad;
    engine::Ref<engine::Label> currentSquadText;

    void OnPress();

protected:
    void Awake() override;
};
