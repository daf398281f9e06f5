/*
 * Lets the player pick a colour from a group of swatches and see it on the preview. Create builds
 * the children that Awake finds by name; a click then runs through SetSelected, which clears the
 * other swatches, outlines this one and tells the panel, and ends by tinting the preview. The
 * outline is shared by two states, owned and selected, told apart by its colour.
 */
#include "menus/touch/squad/RurozColorSwatch.h"

#include "campaign/RurozListDataItem.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMenuLayout.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/squad/RurozColorizer.h"
#include "shell/ShellSceneKit.h"

void RurozColorSwatch::Awake() {
    color =
        engine::Ref<engine::Sprite>(RurozHelper::GetComponent<engine::Sprite>(gameObject(), "Background"));
    outline = engine::Ref<engine::Sprite>(RurozHelper::GetComponent<engine::Sprite>(gameObject(), "Outline"));
    colorCount =
        engine::Ref<engine::Label>(RurozHelper::GetComponent<engine::Label>(gameObject(), "ColorCount"));
    if (outline) outline->gameObject()->SetActive(false);
}

void RurozColorSwatch::SetColor(int aColor, int aColorCount) {
    colorID = aColor;
    // An index outside the palette leaves the shown colour as it was, though colorID has already
    // taken it.
    if (color && aColor >= 0 && size_t(aColor) < RurozListDataItem::colors.size())
        color->color = RurozListDataItem::colors[size_t(aColor)];
    if (colorCount) colorCount->text = aColorCount > 0 ? std::to_string(aColorCount) : "";
}

void RurozColorSwatch::SetSelected(bool aSelected) {
    if (aSelected) {
        // The calls with false never reach this loop, so swatches that list each other do not
        // recurse without end.
        for (auto& other : otherSwatches)
            if (other && other.get() != this) other->SetSelected(false);
        if (outline) {
            outline->color = outlinedColor;
            outline->gameObject()->SetActive(true);
        }
        if (panel) panel->selectedColor(colorID);
        return;
    }
    // Losing the selection on an owned swatch goes back to the owned colour instead of hiding the
    // outline.
    if (owned)
        SetOwned();
    else if (outline)
        outline->gameObject()->SetActive(false);
}

void RurozColorSwatch::SetOwned() {
    owned = true;
    if (!outline) return;
    outline->color = ownedColor;
    outline->gameObject()->SetActive(true);
}

void RurozColorSwatch::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (root && !root->NotScrolling()) return;
    SetSelected(true);
    // Without a preview of its own the swatch tints its panel's, which the panel may have rebuilt since.
    engine::Object* preview = previewObj ? previewObj.get() : panel ? panel->previewObj.get() : nullptr;
    if (!preview) return;
    // A colorizer with no colours ignores every index, so one added here gets the palette first. A
    // preview set on the swatch itself is tinted only if it already has one.
    if (!previewObj && !preview->GetComponent<RurozColorizer>())
        preview->AddComponent<RurozColorizer>()->colors.assign(RurozListDataItem::colors.begin(),
                                                               RurozListDataItem::colors.end());
    if (auto* colorizer = preview->GetComponent<RurozColorizer>()) colorizer->SetColor(colorID);
}

RurozColorSwatch* RurozColorSwatch::Create(engine::Object* parent, const std::string& name) {
    engine::Object* o = ShellSceneKit::AddChild(parent, name);
    // Sizes 64, 58 and 50 stacked by depth leave a 3-unit outline band and a 4-unit rim around the
    // colour.
    ShellSceneKit::AddSprite(o, "Outline", "White", 64, 64, engine::Color::white(), {})->depth = 6;
    // A grey rim keeps a light palette colour (the last four are white) from reading as a blank plate.
    ShellSceneKit::AddSprite(o, "Rim", "White", 58, 58, engine::Color(0.36f, 0.4f, 0.44f, 1), {})->depth = 7;
    ShellSceneKit::AddSprite(o, "Background", "White", 50, 50, engine::Color::white(), {})->depth = 8;
    RurozMenuLayout::AddText(o, "ColorCount", "", 20, {0, 0, 0})->depth = 9;
    auto* touch = o->AddComponent<engine::Widget>();
    touch->width = touch->height = 64;
    // Added after the children, so that Awake can find them by name.
    auto* swatch = o->AddComponent<RurozColorSwatch>();
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.push_back([self = engine::Ref<RurozColorSwatch>(swatch)](engine::Button&) {
        if (self) self->OnClick();
    });
    return swatch;
}
