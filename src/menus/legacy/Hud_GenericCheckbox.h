#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class MainMenu_MapGroup;
class MainMenu_TeamCreate;

// A check box of the legacy menu: ticking it reports its number to the mission map (a room) or to team
// creation (a class choice, 0 to 5). Unticking reports nothing.
class Hud_GenericCheckbox : public engine::Component {
public:
    // The last class choice of team creation: one per class, six in all.
    static constexpr int32_t kLastClassChoice = 5;

    engine::Ref<MainMenu_TeamCreate> teamCreate;
    engine::Ref<MainMenu_MapGroup> answerTo;
    int32_t numberToReport = 0;

    void OnActivate(bool state);

protected:
    void Start() override;

private:
    bool hooked_ = false;
};
