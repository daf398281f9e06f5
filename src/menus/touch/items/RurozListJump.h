#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RurozCardPager;

// A previous-page (`up`) or next-page card of the catalogue item list and the custom-gun list. A press,
// or the vertical axis held while the card rests in view (at most every half second), changes the page.
class RurozListJump : public engine::Component {
public:
    engine::Ref<RurozCardPager> list;
    bool up = false;
    // Shared by every card of this kind; the first jump of a process acts at once.
    static float lastJump;

    void OnClick();

protected:
    void Awake() override;
    void Update() override;
};
