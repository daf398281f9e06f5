#pragma once
#include "engine/core/Component.h"

// The splash page's card: it stays `showSeconds` of real time, or until the title has been answered, and
// then takes its page off the screen.
class PCSplashCard : public engine::Component {
public:
    float showSeconds = 2.5f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float shownAt_ = 0;
};
