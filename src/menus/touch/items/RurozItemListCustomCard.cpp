/*
 * Shows one display record on a card and passes presses on to the list. The list sets display,
 * item and parentList, then calls Refresh; a later press goes through OnClick to the list's
 * onSelectItem.
 */
#include "menus/touch/items/RurozItemListCustomCard.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/items/RurozItemListCustom.h"
#include "shell/LocStrings.h"
#include "shell/LocalizedUILabel.h"

namespace {
// Null when either the descendant or the component is absent, which lets card layouts omit parts.
template <class T>
T* Part(engine::Object* card, const char* name) {
    engine::Object* o = card->FindDescendant(name);
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

// The handler holds a handle and tests it, so a press does nothing once the card is gone.
void RurozItemListCustomCard::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozItemListCustomCard>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozItemListCustomCard::Refresh() {
    engine::Object* o = gameObject();
    if (auto* label = Part<engine::Label>(o, "Name"))
        label->text = "<color='#" + LocalizedUILabel::ColorToHex(textColor.ToColor32()) + "'>" +
                      display.name + "</color>";
    if (auto* label = Part<engine::Label>(o, "Count")) label->text = display.subText;
    if (auto* label = Part<engine::Label>(o, "Description")) label->text = display.shortDescription;
    // A cost of zero blanks the text here and hides the coin icon below.
    if (auto* label = Part<engine::Label>(o, "SilverCost"))
        label->text = display.silverCost != 0
                          ? std::to_string(display.silverCost) + " " + LocStrings::strings["perUse"]
                          : "";
    if (auto* icon = Part<engine::Sprite>(o, "SilverIcon")) icon->setEnabled(display.silverCost != 0);
    if (auto* icon = Part<engine::Sprite>(o, "Icon")) {
        icon->atlas = display.atlas;
        icon->spriteName = display.iconName;
        // Kept in proportion within the card's icon box, as tall as the box allows.
        const float boxWidth = 150, boxHeight = 70;
        // Read after the atlas and sprite name are set, so that the proportions belong to the new
        // icon.
        engine::UiRect inner = icon->innerRect();
        // A 200 by 50 icon gives a ratio of 4, so its height is min(70, 37.5) = 37.5 and its width
        // 150; a square one becomes 70 by 70. A height of zero falls back to a ratio of 1 and
        // avoids the division.
        const float a = inner.height() > 0 ? inner.width() / inner.height() : 1.f;
        icon->height = std::min(boxHeight, boxWidth / a);
        icon->width = icon->height * a;
    }
    if (engine::Object* wrench = o->FindDescendant("Wrench")) wrench->SetActive(display.showWrench);
    if (unavailableText) unavailableText->text = display.unavailableString;
    if (darkness) darkness->SetActive(!display.unavailableString.empty());
}

// A press counts only while the menu is at rest, the card is enabled and the list is not sliding.
void RurozItemListCustomCard::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (!root || !root->NotScrolling() || !enabled() || !parentList || !parentList->onSelectItem ||
        parentList->slide)
        return;
    // The callback may rebuild the list, which remakes this card: keep the item.
    std::any chosen = item;
    // Copied as well, since the callback may assign a new onSelectItem, for example through
    // ShowEntries, and would otherwise destroy the function while it runs.
    auto select = parentList->onSelectItem;
    select(chosen);
}
