/*
 * Builds a side-menu entry from child sprites and labels and lets the menu restyle it afterwards.
 * Create makes the parts and stores them in the component's handles, which the other methods test
 * before use, so a missing part is skipped. The star lock is worked out only when setStarStuff is
 * called and doesn't follow later changes of the star total.
 */
#include "menus/desktop/PCBackgroundyLabel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "shell/PlayerValues.h"
#include "shell/ShellSceneKit.h"

std::string PCBackgroundyLabel::text() const {
    return myLabel ? myLabel->text : "";
}

void PCBackgroundyLabel::text(const std::string& value) {
    if (myLabel) myLabel->text = value;
}

std::string PCBackgroundyLabel::font() const {
    return myLabel ? myLabel->font : "";
}

void PCBackgroundyLabel::font(const std::string& value) {
    if (myLabel) myLabel->font = value;
}

engine::Color PCBackgroundyLabel::color() const {
    return myLabel ? myLabel->color : engine::Color::white();
}

void PCBackgroundyLabel::color(engine::Color value) {
    if (myLabel) myLabel->color = value;
}

void PCBackgroundyLabel::backgroundScale(float value) {
    // Only the x scale changes, and the click area's width follows it: a value of 6 makes both 6 *
    // 30 = 180 units wide.
    if (!backgroundButton) return;
    engine::Transform& t = backgroundButton->transform();
    engine::Vector3 s = t.localScale();
    t.setLocalScale({value, s.y, s.z});
    if (area) area->width = value * kBarUnit;
}

void PCBackgroundyLabel::setStarStuff(int starsRequired) {
    // Meeting the requirement exactly opens the entry. The count shows the whole requirement, not
    // the shortfall: with 7 stars of 10 it reads 10.
    const bool open = PlayerValues::totalStars >= starsRequired;
    if (starIcon) starIcon->setEnabled(!open);
    if (starCountLabel) starCountLabel->text = open ? "" : std::to_string(starsRequired);
    if (button) button->setIsEnabled(open);
}

PCBackgroundyLabel* PCBackgroundyLabel::Create(engine::Object* parent, const std::string& name,
                                               int fontSize) {
    engine::Object* o = ShellSceneKit::AddChild(parent, name);
    auto* label = o->AddComponent<PCBackgroundyLabel>();
    // The bar is one unit wide at scale 1 and grows to the right of the caption's start.
    engine::Sprite* bar = ShellSceneKit::AddSprite(o, "Background", "White", kBarUnit, fontSize + 12.f,
                                                   engine::Color(1, 1, 1, 0.06f), {-12, 0, 0});
    bar->pivot = {0, 0.5f};
    bar->depth = -1;
    label->backgroundButton = bar;
    // The click area is the entry's own widget, as wide as the bar; the button makes it one, so a locked
    // entry (its button off) lets clicks through.
    auto* area = o->AddComponent<engine::Widget>();
    // The same left-centre pivot as the bar's, so both extend to the right when backgroundScale
    // widens them.
    area->pivot = {0, 0.5f};
    area->width = kBarUnit;
    area->height = fontSize + 12.f;
    label->area = area;
    label->button = o->AddComponent<engine::Button>();
    label->button->stateColors = false;
    engine::Label* caption = ShellSceneKit::AddLabel(o, "Caption", "", fontSize, engine::Color::white());
    caption->pivot = {0, 0.5f};
    label->myLabel = caption;
    engine::Sprite* star = ShellSceneKit::AddSprite(o, "StarIcon", "IconStar", fontSize, fontSize,
                                                    engine::Color::white(), {-30, 0, 0});
    // The star starts hidden and its count empty, so an entry that never gets a setStarStuff call
    // looks open.
    star->setEnabled(false);
    label->starIcon = star;
    engine::Label* count = ShellSceneKit::AddLabel(o, "StarCount", "", fontSize - 6,
                                                   engine::Color(1, 0.85f, 0.3f, 1), {-52, 0, 0});
    // Pivoted on its right edge, so a longer number grows to the left, away from the star.
    count->pivot = {1, 0.5f};
    label->starCountLabel = count;
    return label;
}
