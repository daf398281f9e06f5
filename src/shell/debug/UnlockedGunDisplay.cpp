/*
 * Turns an item record into a caption and a sprite: Setup resolves the name through the string
 * tables, picks the "_Trans" picture if the atlas has it, and lets FittedSize write the sprite's
 * size.
 */
#include "shell/debug/UnlockedGunDisplay.h"

#include <algorithm>
#include <cctype>

#include "campaign/RurozListDataItem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "shell/LocStrings.h"

void UnlockedGunDisplay::FittedSize(const std::string& spriteName, float w, float h, float& width,
                                    float& height) {
    if (w > 185 || h > 90) {
        // 2.0555 is about 185 / 90, the box's own ratio, and decides which side limits the
        // picture. 400 x 100 becomes 185 x 46.25, while 200 x 200 becomes 90 x 90. Pictures
        // already inside the box are not enlarged, apart from the two names below with fixed
        // sizes.
        if (w >= h * 2.0555f) {
            width = 185;
            height = 185 / w * h;
        } else {
            height = 90;
            width = 90 / h * w;
        }
    } else if (spriteName == "Suppressor_Knights_Short_Trans") {
        width = 101;
        height = 46;
    } else if (spriteName == "IR_PEQ_15_Trans") {
        width = 120;
        height = 69;
    } else {
        width = w;
        height = h;
    }
}

void UnlockedGunDisplay::Setup(const RurozListDataItem& data) {
    std::string caption = data.name;
    if (auto abbrev = LocStrings::strings.Find(data.name + "_abbrev"))
        caption = *abbrev;
    else if (auto full = LocStrings::strings.Find(data.name))
        caption = *full;
    // toupper is undefined for negative values, hence the unsigned char parameter.
    std::transform(caption.begin(), caption.end(), caption.begin(),
                   [](unsigned char ch) { return char(std::toupper(ch)); });
    if (engine::Label* label = unlockedText.get()) label->text = caption + " UNLOCKED!";

    engine::Sprite* sprite = gunSprite.get();
    if (!sprite) return;
    const std::string trans = data.icon + "_Trans";
    // Without a "_Trans" picture the plain icon is shown and the sprite keeps its current size, as
    // FittedSize is not run.
    if (!sprite->currentAtlas().HasSprite(trans)) {
        sprite->spriteName = data.icon;
        return;
    }
    sprite->spriteName = trans;
    const engine::UiSpriteData& shape = sprite->currentAtlas().GetSprite(trans);
    FittedSize(trans, float(shape.width), float(shape.height), sprite->width, sprite->height);
}
