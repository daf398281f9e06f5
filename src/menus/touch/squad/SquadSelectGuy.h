#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
}
class RurozSquadSelect;

// One squad's figure on the squad selection screen. A tap highlights it; the highlighted figure steps
// forward (depth -100), takes no more taps, and blends from a dim half-transparent grey to full colour while
// it grows a little; the others blend back.
class SquadSelectGuy : public engine::Component {
public:
    int mySquadID = 1;
    engine::Ref<RurozSquadSelect> squadSelect;
    // The figure's picture.
    engine::Ref<engine::Sprite> myTexture;
    bool selected = false;
    // The highlight blend, 0 (resting) to 1 (highlighted).
    float lerpy = 0;
    float oldZ = 0;
    bool initialized = false;

    void showSelected();
    void showUnselected();
    // The figure's scale at the highlight blend `t`: 360 to 380, or 380 to 400 for the taller figures.
    float ScaleAt(float t) const;
    void OnPress();

protected:
    void Awake() override;
    void Update() override;

private:
    void RememberRestingDepth();
    void SetDepth(float z);
    void SetTappable(bool on);
};
