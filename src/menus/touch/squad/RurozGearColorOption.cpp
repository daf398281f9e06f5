/*
 * Builds one colour swatch, an outline square behind a smaller picture, and passes its presses on.
 * OnClick does not light the swatch itself: it hands colorID to the row, which decides what is
 * selected and calls back. Create leaves the row and colorID unset, so its caller has to fill them
 * in.
 */
#include "menus/touch/squad/RurozGearColorOption.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozUISlider.h"
#include "shell/ShellSceneKit.h"

const engine::Color RurozGearColorOption::kSelectedColor(242.f / 255.f, 111.f / 255.f, 33.f / 255.f, 1.f);

void RurozGearColorOption::selectMe() {
    if (!outline) return;
    // The picture stays at 55, so the visible rim grows from (64 - 55) / 2 = 4.5 units to (78 -
    // 55) / 2 = 11.5.
    outline->gameObject()->transform().setLocalScale({78, 78, 78});
    outline->color = kSelectedColor;
}

void RurozGearColorOption::unselectMe() {
    if (!outline) return;
    outline->gameObject()->transform().setLocalScale({64, 64, 64});
    outline->color = engine::Color::black();
}

void RurozGearColorOption::setMySprite(const std::string& spriteName, engine::Color spriteColor) {
    if (!colorOptionSprite) return;
    colorOptionSprite->spriteName = spriteName;
    colorOptionSprite->color = spriteColor;
    colorOptionSprite->gameObject()->transform().setLocalScale({55, 55, 55});
}

void RurozGearColorOption::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (root && !root->NotScrolling()) return;
    // The handle is typed as a plain component, so the row is reached by a cast; with no row, or a
    // component of another kind, the press does nothing.
    if (auto* row = dynamic_cast<RurozSwatchRow*>(myDetailPanelColors.get())) row->selectSwatch(colorID);
}

RurozGearColorOption* RurozGearColorOption::Create(engine::Object* parent, const std::string& name) {
    engine::Object* o = ShellSceneKit::AddChild(parent, name);
    // The sprites are one unit wide: the scales above give their sizes.
    engine::Sprite* frame = ShellSceneKit::AddSprite(o, "Outline", "White", 1, 1, engine::Color::black(), {});
    frame->depth = 6;
    engine::Sprite* picture =
        ShellSceneKit::AddSprite(o, "ColorOption", "White", 1, 1, engine::Color::white(), {});
    picture->depth = 7;
    auto* option = o->AddComponent<RurozGearColorOption>();
    option->outline = engine::Ref<engine::Sprite>(frame);
    option->colorOptionSprite = engine::Ref<engine::Sprite>(picture);
    option->unselectMe();
    picture->gameObject()->transform().setLocalScale({55, 55, 55});
    auto* touch = o->AddComponent<engine::Widget>();
    touch->width = touch->height = 64;
    auto* button = o->AddComponent<engine::Button>();
    // The callback keeps a handle and tests it at press time instead of trusting a raw pointer.
    button->onClick.push_back([self = engine::Ref<RurozGearColorOption>(option)](engine::Button&) {
        if (self) self->OnClick();
    });
    return option;
}
