#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "shell/HoldRepeat.h"

class AfterActionReport;

// A plus or minus button of the report's skill-point screen that repeats while held: a tap steps once on
// release; a hold steps first after 0.25 s and then after waits each 10 % shorter, with no step on release.
class AARStatsMinPlusButton : public engine::Component, private HoldRepeat {
public:
    int statIndex = 0;
    bool isPlus = true;
    engine::Ref<AfterActionReport> aar;

    // The toolkit's press notification (registered as "OnPress").
    void OnPress(bool pressed);
    bool holding() const { return HoldRepeat::holding; }

protected:
    void Update() override;

private:
    void Step();
};
