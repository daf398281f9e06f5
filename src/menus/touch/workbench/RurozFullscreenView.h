#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/GestureEvent.h"
#include "engine/input/GestureTypes.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class RurozFullScreenButton;

// Blows a panel's 3D model up to a full-screen view: one finger moves it, two fingers (or the right mouse
// button) turn it, a pinch (or the mouse wheel) zooms it. The view's own object is the backdrop that
// grows; the panel's texts and listed objects hide while full screen, and the menu does not slide.
class RurozFullscreenView : public engine::Component {
public:
    // The view that is full screen now, or none.
    static RurozFullscreenView* ActiveInstance();

    engine::Ref<engine::Object> focus;
    float scaleSpeed = 8.f;
    bool rotate = true;
    float minX = -20.f, maxX = 1000.f;
    float minY = -700.f, maxY = -100.f;
    float minScale = 900.f, maxScale = 3000.f;
    bool dragAllowed = true;
    bool hasMoved = false;
    bool isFullscreen = false;
    engine::Ref<RurozFullScreenButton> onButton, offButton;
    engine::Ref<engine::Object> myDetailPanel;
    std::vector<engine::Ref<engine::Object>> stuffToDeactivate;
    engine::Ref<engine::Object> stats, activateButton, title, description;
    engine::Vector3 oldPos, oldScale, fullScale, fullPos{0, 0, 5.9f};
    engine::Vector3 startPos, startScale;
    engine::Quaternion startRotation;
    engine::Vector3 viewPos;

    void SetFocus(engine::Object* aFocus);
    void SetFullscreen(bool aFullscreen);
    void ToggleFullscreen() { SetFullscreen(!isFullscreen); }
    void OnDoubleClick() { SetFullscreen(!isFullscreen); }
    void fullScreenUpButtonPressed() { SetFullscreen(true); }
    void fullScreenDownButtonPressed() { SetFullscreen(false); }
    void setActiveTextStuff(bool isActive);

    void OnDraggingStart(engine::DragGesture& g);
    void OnDragging(engine::DragGesture& g);
    void OnMFDragging(engine::DragGesture& g);
    void OnPinch(engine::PinchGesture& g);

    // A view with its on and off buttons under `parent` (the backdrop), in the panel layout.
    static RurozFullscreenView* Create(engine::Object* parent, engine::Object* detailPanel);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    static bool PickerOpen();

    engine::GestureHandlerId drag_ = 0, multi_ = 0, pinch_ = 0;
    bool started_ = false;
};
