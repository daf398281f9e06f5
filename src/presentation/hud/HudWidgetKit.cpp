/*
 * Makes the plain widgets the HUD's panels are put together from, and changes them afterwards. The
 * makers build on one another: a sprite or label is a component on a new node, and a button is a
 * sprite with a click message added. They return the component, and its object is reached through
 * gameObject(). The helpers that take a pointer accept null and then do nothing or answer false.
 */
#include "presentation/hud/HudWidgetKit.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

engine::Object& HudWidgetKit::node(const std::string& name, engine::Object& parent,
                                   engine::Vector3 localPos) {
    engine::Object* o = engine::Object::Create(name, &parent);
    o->transform().setLocalPosition(localPos);
    return *o;
}

engine::Sprite& HudWidgetKit::sprite(const std::string& name, engine::Object& parent,
                                     engine::Vector3 localPos, float width, float height,
                                     const std::string& spriteName) {
    engine::Sprite* s = node(name, parent, localPos).AddComponent<engine::Sprite>();
    s->width = width;
    s->height = height;
    s->spriteName = spriteName;
    return *s;
}

// The text is centred on the given position; a caller that wants another alignment changes it on
// the returned label.
engine::Label& HudWidgetKit::label(const std::string& name, engine::Object& parent, engine::Vector3 localPos,
                                   int fontSize, const std::string& text) {
    engine::Label* l = node(name, parent, localPos).AddComponent<engine::Label>();
    l->fontSize = fontSize;
    l->text = text;
    l->alignment = engine::UiTextAlignment::Center;
    return *l;
}

engine::Sprite& HudWidgetKit::button(const std::string& name, engine::Object& parent,
                                     engine::Vector3 localPos, float width, float height,
                                     const std::string& spriteName, engine::Object& dispatchTarget) {
    engine::Sprite& s = sprite(name, parent, localPos, width, height, spriteName);
    engine::Button* b = s.gameObject()->AddComponent<engine::Button>();
    // The one name is both the object's name and the message's argument, so it has to be an id
    // that the target's ButtonPressed knows.
    b->AddMessage(engine::Button::Trigger::OnClick, &dispatchTarget, "ButtonPressed", name);
    return s;
}

float HudWidgetKit::canvasWidth(const engine::Object& o) {
    const engine::UiRoot* r = o.GetComponentInParent<engine::UiRoot>();
    // With the canvas height of 768, the fallback of 1024 is a 4:3 screen.
    return r ? r->canvasWidth() : 1024;
}

void HudWidgetKit::setDisabled(engine::Object* button, bool disabled) {
    if (!button) return;
    if (engine::Button* b = button->GetComponent<engine::Button>()) b->setIsEnabled(!disabled);
}

// An object without a button, or no object, counts as not disabled.
bool HudWidgetKit::isDisabled(const engine::Object* button) {
    const engine::Button* b = button ? button->GetComponent<engine::Button>() : nullptr;
    return b && !b->isEnabled();
}

void HudWidgetKit::setBackground(engine::Object* button, const std::string& spriteName) {
    if (!button) return;
    if (engine::Sprite* s = button->GetComponent<engine::Sprite>()) s->spriteName = spriteName;
}

void HudWidgetKit::show(engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Answers for the object's own flag, so it can be true while a parent is hidden.
bool HudWidgetKit::shown(const engine::Object* o) {
    return o && o->activeSelf();
}

void HudWidgetKit::moveLocal(engine::Object& o, engine::Vector3 target, float time, bool easeOutQuad,
                             std::function<void()> onComplete) {
    engine::TweenOptions options;
    options.time = time;
    // Without the flag the ease stays at the default of TweenOptions.
    if (easeOutQuad) options.ease = engine::Ease::EaseOutQuad;
    // Keeps the panels sliding at their normal pace while game time is slowed or stopped.
    options.ignoreTimeScale = true;
    options.isLocal = true;
    options.onComplete = std::move(onComplete);
    engine::Tween::MoveTo(o, target, options);
}
