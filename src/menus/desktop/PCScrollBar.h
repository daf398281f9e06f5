#pragma once
#include "engine/core/Component.h"

// A draggable scroll handle that list pages read as a fraction: 0 at the top (`upperRange`, with
// `topToBottom`) to 1 at the bottom. The wheel moves it too; a drag turns the gun preview off meanwhile.
class PCScrollBar : public engine::Component {
public:
    bool grabbed = false;
    float lowerRange = -170;
    float upperRange = 170;
    bool topToBottom = true;
    float mWheelSpeed = 30;
    float currPos = 0;
    bool usesXAxis = false;

    float ScrollPoint() const;
    void ScrollPoint(float v);
    void ResetToTop();
    void becomeGrabbed();
    // The mouse press on the handle.
    void OnPress(bool pressed);
    static void Register();

protected:
    void Awake() override;
    void Update() override;

private:
    float Along() const;
    void SetAlong(float value);
};
