#pragma once

#include "engine/core/Component.h"

// Timed fades of its object's panel alpha: a fade runs at `speed` per second until it reaches
// `targetAlph` (it may pass it by one frame's step), and the alpha stays within 0..1.
class UIPanelAlpha : public engine::Component {
public:
    float alpha = 1;
    bool fUp = false, fDown = false;
    float targetAlph = 1;
    float speed = 1;

    void fadeUp(float targAlph, float rate);
    void fadeDown(float targAlph, float rate);

protected:
    void Update() override;

private:
    float applied_ = -1;
};
