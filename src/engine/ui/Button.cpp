/*
 * Turns pointer events and the enabled flag into a tint on the target widget and into calls to
 * handlers and messages. A press or hover event sets its flag, repaints through ApplyStateColor
 * and then calls Fire, so handlers see the new state; a click only fires. ApplyStateColor
 * remembers the colour it last wrote, to tell its own tint from a recolouring by the game.
 */
#include "engine/ui/Button.h"

#include "engine/core/Object.h"
#include "engine/ui/UiReference.h"
#include "engine/ui/Widget.h"

namespace engine {

void Button::AddMessage(Trigger trigger, Object* target, std::string function,
                        std::optional<std::string> argument) {
    messages.push_back(Message{trigger, Ref<Object>(target), {}, std::move(function), std::move(argument)});
}

void Button::setIsEnabled(bool enabled) {
    if (enabled == isEnabled_) return;
    isEnabled_ = enabled;
    // Cleared so that enabling the button later starts from Normal, not from a press or hover cut
    // off here.
    if (!enabled) pressed_ = hovered_ = false;
    ApplyStateColor();
}

Button::State Button::state() const {
    if (!isEnabled_) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Hover;
    return State::Normal;
}

Widget* Button::Target() {
    if (Widget* w = UiReference::Resolve(tweenTarget, tweenTargetPath, *this)) return w;
    return GetComponent<Widget>();
}

void Button::ApplyStateColor() {
    if (!stateColors || !started()) return;
    Widget* target = Target();
    if (!target) return;
    // The game may recolour the widget meanwhile: the colour shown in the normal state is the base, and so
    // is a colour set while tinted, without its tint.
    if (tintedState_ == State::Normal) {
        baseColor_ = target->color;
    } else if (target->color != applied_) {
        const Color tint = TintOf(tintedState_);
        // A shown 0.45 under a tint of 0.9 gives a base of 0.5. A tint of 0 cannot be divided out,
        // so the shown value is kept.
        auto untinted = [](float shown, float by) { return by > 0 ? shown / by : shown; };
        baseColor_ = Color(untinted(target->color.r, tint.r), untinted(target->color.g, tint.g),
                           untinted(target->color.b, tint.b), untinted(target->color.a, tint.a));
    }
    tintedState_ = state();
    target->color = applied_ = baseColor_ * TintOf(tintedState_);
}

Color Button::TintOf(State s) const {
    switch (s) {
        case State::Hover:
            return hoverTint;
        case State::Pressed:
            return pressedTint;
        case State::Disabled:
            return disabledTint;
        case State::Normal:
            break;
    }
    return Color::white();
}

void Button::Start() {
    // ApplyStateColor returns early until started(), so a button disabled before that has not been
    // tinted yet.
    if (!isEnabled_) ApplyStateColor();
}

void Button::OnDisable() {
    pressed_ = hovered_ = false;
    ApplyStateColor();
}

void Button::Fire(Trigger trigger, const std::vector<Handler>& handlers) {
    // Tested before each call below, because the handler or message before it may have destroyed
    // the button.
    Ref<Button> self(this);
    // Copies: a handler may add handlers or destroy the button.
    std::vector<Handler> toCall = handlers;
    std::vector<Message> toSend;
    for (const Message& m : messages)
        if (m.trigger == trigger) toSend.push_back(m);
    for (auto& handler : toCall) {
        if (!self) return;
        handler(*this);
    }
    for (const Message& m : toSend) {
        if (!self) return;
        Object* target = m.target.get();
        if (!target && !m.targetName.empty()) target = Object::Find(m.targetName);
        // The button's own object is used only when there is neither a name nor a nonzero index in
        // the target's id; a target that had one but no longer resolves is skipped.
        if (!target && m.targetName.empty() && !m.target.id().index) target = gameObject();
        if (!target) continue;
        if (m.argument)
            target->SendMessage(m.function, *m.argument);
        else
            target->SendMessage(m.function);
    }
}

void Button::OnUiPress(bool pressed) {
    pressed_ = pressed;
    ApplyStateColor();
    Fire(pressed ? Trigger::OnPress : Trigger::OnRelease, pressed ? onPress : onRelease);
}

void Button::OnUiClick() {
    Fire(Trigger::OnClick, onClick);
}

void Button::OnUiHover(bool over) {
    hovered_ = over;
    ApplyStateColor();
    Fire(over ? Trigger::OnHover : Trigger::OnLeave, over ? onHover : onLeave);
}

}  // namespace engine
