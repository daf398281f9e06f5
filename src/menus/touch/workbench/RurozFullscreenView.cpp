/*
 * Eases a backdrop object and the model in front of it between a panel pose and a full-screen
 * pose, and lets gestures move, turn and zoom the model while it is large. SetFullscreen only
 * flips the state, the gesture handlers and what is visible; Update does the moving, frame by
 * frame, toward whichever pose the state asks for. Start and SetFocus record the panel poses that
 * the way back returns to. One shared handle names the view that is full screen, and other views
 * read it to hide or restore their texts.
 */
#include "menus/touch/workbench/RurozFullscreenView.h"

#include <algorithm>

#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"
#include "menus/touch/workbench/RurozFullScreenButton.h"

using engine::Object;
using engine::Vector3;

namespace {
// Shared by all views. Being a function-local static, it is built on first use, whatever the order
// in which other statics are set up.
engine::Ref<RurozFullscreenView>& Active() {
    static engine::Ref<RurozFullscreenView> active;
    return active;
}
const engine::ResetRegistration kReset{"RurozFullscreenView.ActiveInstance", engine::ResetScope::Process,
                                       [] { Active() = {}; }};

// Local z that the focused model eases to in full screen.
constexpr float kFullDepth = -1200.f;

// Limits t to 0..1 because a long frame can push it past 1: at scaleSpeed 8, a frame of 0.2 s
// gives 1.6, which would overshoot the target.
float Ease(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.f, 1.f);
}
}  // namespace

RurozFullscreenView* RurozFullscreenView::ActiveInstance() {
    return Active().get();
}

bool RurozFullscreenView::PickerOpen() {
    return RurozColorpicker::IsActive() || RurozEquipmentpicker::IsActive();
}

// The backdrop's current pose becomes the one to return to, so it must be in its panel layout by
// now. The text objects are looked up by name one and two levels up; one that is not found stays
// empty and is skipped later.
void RurozFullscreenView::Start() {
    engine::Transform& t = gameObject()->transform();
    oldPos = t.localPosition();
    oldScale = t.localScale();
    fullScale = oldScale * 4.f;
    // This is a world position, while oldPos is local, so Update pairs each with its own setter.
    fullPos = {0, 0, 5.9f};
    SetFocus(focus.get());
    Object* parent = gameObject()->parent();
    if (Object* grand = parent ? parent->parent() : nullptr) {
        stats = engine::Ref<Object>(RurozHelper::GetChild(grand, "Stats"));
        activateButton = engine::Ref<Object>(RurozHelper::GetChild(grand, "ActivateButton"));
    }
    if (parent) {
        title = engine::Ref<Object>(RurozHelper::GetChild(parent, "Title"));
        description = engine::Ref<Object>(RurozHelper::GetChild(parent, "Description"));
    }
    started_ = true;
}

// Records the model's present pose as the one to ease back to, so the caller has to place and
// scale the model first. A null model leaves the recorded pose as it was.
void RurozFullscreenView::SetFocus(Object* aFocus) {
    if (!aFocus) return;
    focus = engine::Ref<Object>(aFocus);
    engine::Transform& t = aFocus->transform();
    startPos = t.localPosition();
    startScale = t.localScale();
    startRotation = t.rotation();
    float x = startPos.x;
    // Without a detail panel the full-screen x is at least 550: a model at 200 goes to 550, one at
    // 700 stays. With a panel its own x is kept.
    if (x < 550.f && !myDetailPanel) x = 550.f;
    viewPos = {x, 0.f, kFullDepth};
}

// Both directions pass the same two checks: the slider must stand on this view's detail panel, if
// it has one, and a focused model must be a gun. A refused call changes neither the state nor the
// subscriptions.
void RurozFullscreenView::SetFullscreen(bool aFullscreen) {
    // Until the next drag, Update holds the model at viewPos.x.
    hasMoved = false;
    RurozUISlider* root = RurozUISlider::Instance();
    if (myDetailPanel && (!root || root->GetCurrPanel() != myDetailPanel->name())) return;
    // Of the models, only guns go full screen.
    if (focus && !focus->GetComponent<Gun>()) return;
    if (onButton) onButton->gameObject()->SetActive(!aFullscreen);
    if (offButton) offButton->gameObject()->SetActive(aFullscreen);
    Subscribe(aFullscreen);
    isFullscreen = aFullscreen;
    if (aFullscreen) {
        if (stats) setActiveTextStuff(false);
        for (auto& o : stuffToDeactivate)
            if (o) o->SetActive(false);
        if (root) root->enableSliding = false;
        Active() = this;
        return;
    }
    if (stats) setActiveTextStuff(true);
    for (auto& o : stuffToDeactivate)
        if (o) o->SetActive(true);
    if (root) root->enableSliding = true;
    // Another view may have taken the handle since, so it is cleared only by its holder.
    if (Active().get() == this) Active() = {};
    if (RurozColorpicker::IsActive()) RurozColorpicker::Hide();
    if (RurozEquipmentpicker::IsActive()) RurozEquipmentpicker::Show(false, nullptr, nullptr);
}

void RurozFullscreenView::setActiveTextStuff(bool isActive) {
    for (engine::Ref<Object>* o : {&stats, &activateButton, &title, &description})
        if (*o) (*o)->SetActive(isActive);
}

// drag_ stands for all three handlers: 0 means none is registered. Repeated calls with the same
// value therefore neither register twice nor unsubscribe twice.
void RurozFullscreenView::Subscribe(bool on) {
    engine::GestureRecognizer& g = engine::GestureRecognizer::Instance();
    if (on && !drag_) {
        drag_ = g.onDrag.Subscribe(this, [this](engine::DragGesture& e) {
            // The start check has to run first, as OnDragging reads the dragAllowed it sets.
            if (e.phase == engine::GesturePhase::Started) OnDraggingStart(e);
            OnDragging(e);
        });
        multi_ = g.onMultiFingerDrag.Subscribe(this, [this](engine::DragGesture& e) { OnMFDragging(e); });
        pinch_ = g.onPinch.Subscribe(this, [this](engine::PinchGesture& e) { OnPinch(e); });
    } else if (!on && drag_) {
        g.onDrag.Unsubscribe(drag_);
        g.onMultiFingerDrag.Unsubscribe(multi_);
        g.onPinch.Unsubscribe(pinch_);
        drag_ = multi_ = pinch_ = 0;
    }
}

// With a picker open, a drag that starts below 35% of the height is left to the picker: on a
// screen 1000 high, a start at y 300 is ignored and one at 350 moves the model. The answer holds
// for the whole drag.
void RurozFullscreenView::OnDraggingStart(engine::DragGesture& g) {
    dragAllowed = !(PickerOpen() && g.startPosition.y < 0.35f * float(engine::Screen::height()));
}

void RurozFullscreenView::OnDragging(engine::DragGesture& g) {
    if (!isFullscreen || !focus || !dragAllowed) return;
    hasMoved = true;
    // The right mouse button turns the model, as two fingers do.
    if (g.isMouse && g.index == 1) {
        OnMFDragging(g);
        return;
    }
    engine::Transform& t = focus->transform();
    Vector3 p = t.localPosition();
    // An open picker raises the lower limit by 300, from -700 to -400 with the default range.
    const float lower = PickerOpen() ? minY + 300.f : minY;
    p.x = std::clamp(p.x + g.delta.x, minX, maxX);
    p.y = std::clamp(p.y + 0.6f * g.delta.y, lower, maxY);
    t.setLocalPosition(p);
}

void RurozFullscreenView::OnMFDragging(engine::DragGesture& g) {
    if (!isFullscreen || !focus) return;
    engine::Transform& t = focus->transform();
    t.Rotate({0.15f * g.delta.y, -0.4f * g.delta.x, 0.f}, engine::Space::World);
    // Turning about two world axes builds up roll, so the z angle is put back to zero after each
    // step.
    Vector3 e = t.localEulerAngles();
    t.setLocalEulerAngles({e.x, e.y, 0.f});
}

void RurozFullscreenView::OnPinch(engine::PinchGesture& g) {
    if (!isFullscreen || !focus) return;
    // The limit keeps one event from changing the scale by more than 1000. A positive magnitude
    // shrinks: scale 1500 with magnitude 20 becomes 1300.
    const float magnitude = std::clamp(g.magnitude, -100.f, 100.f);
    engine::Transform& t = focus->transform();
    const float s = std::clamp(t.localScale().x - 10.f * magnitude, minScale, maxScale);
    t.setLocalScale({s, s, s});
}

void RurozFullscreenView::Update() {
    const float t = scaleSpeed * engine::Time::deltaTime();
    engine::Transform& self = gameObject()->transform();
    if (isFullscreen) {
        self.setLocalScale(Vector3::Lerp(self.localScale(), fullScale, t));
        self.setPosition(Vector3::Lerp(self.position(), fullPos, t));
        if (focus) {
            engine::Transform& m = focus->transform();
            Vector3 p = m.localPosition();
            p.z = Ease(p.z, kFullDepth, t);
            // The x snaps instead of easing, and only until the player has dragged; after that the
            // position is the player's.
            if (!hasMoved) p.x = viewPos.x;
            m.setLocalPosition(p);
            // The flag governs just the wheel zoom here. The clamp applies even when the wheel is
            // still, so a model smaller than minScale is raised to it on the first full-screen
            // frame.
            if (rotate) {
                const float s = std::clamp(m.localScale().x + 500.f * engine::Input::mouseScrollDelta().y,
                                           minScale, maxScale);
                m.setLocalScale({s, s, s});
            }
        }
        return;
    }
    // This runs on every frame outside full screen, so a model moved by other code is drawn back
    // to the pose SetFocus recorded.
    self.setLocalScale(Vector3::Lerp(self.localScale(), oldScale, t));
    self.setLocalPosition(Vector3::Lerp(self.localPosition(), oldPos, t));
    if (focus) {
        engine::Transform& m = focus->transform();
        m.setLocalPosition(Vector3::Lerp(m.localPosition(), startPos, t));
        m.setLocalScale(Vector3::Lerp(m.localScale(), startScale, t));
        m.setRotation(engine::Quaternion::Slerp(m.rotation(), startRotation, std::clamp(t, 0.f, 1.f)));
    }
    // A view that is not full screen hides its texts while another one is, and shows them again
    // once none is.
    RurozFullscreenView* active = ActiveInstance();
    if (stats) {
        if (!active && !stats->activeSelf()) setActiveTextStuff(true);
        if (active && active != this && stats->activeSelf()) setActiveTextStuff(false);
    }
}

void RurozFullscreenView::OnDestroy() {
    // The gesture handlers capture this object and must not outlive it.
    Subscribe(false);
    if (Active().get() == this) Active() = {};
}
