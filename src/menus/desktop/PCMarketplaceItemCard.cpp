/*
 * Builds a marketplace card as a small tree of sprites and labels, then fills it from a list entry
 * according to the state of the page that owns it. The builder hands its child widgets to the card
 * component, and later calls change those same widgets in place. Filling reads the page, gun id
 * and blank flag from the card without setting them, so they must be in place beforehand. A click
 * goes back to the page, which receives the card itself as the selection.
 */
#include "menus/desktop/PCMarketplaceItemCard.h"

#include <algorithm>
#include <cctype>

#include "campaign/PCTooltipObject.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoverScale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiMessages.h"
#include "menus/desktop/PCMarketplacePage.h"
#include "menus/desktop/PCMenuWidgets.h"
#include "menus/touch/items/RurozItemCard.h"
#include "shell/PlayerValues.h"
#include "shell/ShellSceneKit.h"

using namespace PCMenuWidgets;

namespace {
std::string Upper(std::string s) {
    // Going through unsigned char matters: std::toupper is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}
}  // namespace

void PCMarketplaceItemCard::Register() {
    engine::UiMessages::RegisterClick<PCMarketplaceItemCard>(&PCMarketplaceItemCard::OnClick);
}

PCMarketplaceItemCard* PCMarketplaceItemCard::Create(engine::Object* parent) {
    engine::Sprite* plate = Plate(parent, "PCMarketplaceItemCard", 200, 110, kPlate, {}, 2);
    engine::Object* o = plate->gameObject();
    // HoverScale is attached ahead of the card component, so it already exists whenever Awake
    // looks it up.
    o->AddComponent<engine::Button>()->stateColors = false;
    o->AddComponent<engine::HoverScale>();
    // Six units larger than the plate in both directions and one depth lower, so a 3-unit orange
    // rim shows around it. It stays hidden until highlight().
    engine::Sprite* frame = Plate(o, "Highlight", 206, 116, kOrange, {}, 1);
    frame->gameObject()->SetActive(false);
    engine::Sprite* icon =
        ShellSceneKit::AddSprite(o, "Icon", "Blank", 150, 60, engine::Color::white(), {0, 12, 0});
    icon->depth = 3;
    engine::Label* name = Text(o, "Name", "", 15, {0, -38, 0});
    engine::Label* locked = Text(o, "Locked", "", 18, {-30, 0, 0}, kOrange);
    engine::Label* count = Text(o, "LockedStars", "", 18, {40, 0, 0});
    engine::Sprite* star = ShellSceneKit::AddSprite(o, "LockedStar", "IconStar", 26, 26, kOrange, {70, 0, 0});
    star->depth = 4;
    engine::Sprite* wrench =
        ShellSceneKit::AddSprite(o, "Wrench", "UI_ICON_wrench", 24, 24, kOrange, {80, 38, 0});
    wrench->depth = 4;
    auto* card = o->AddComponent<PCMarketplaceItemCard>();
    card->sprite = icon;
    card->label = name;
    card->myHighlight = frame->gameObject();
    card->lockedLabel = locked;
    card->lockedStarsCountLabel = count;
    card->lockedStar = star;
    card->wrench = wrench;
    card->toolTip = o->AddComponent<PCTooltipObject>();
    plate->receivesInput = true;
    return card;
}

void PCMarketplaceItemCard::Awake() {
    scaley = gameObject()->GetComponent<engine::HoverScale>();
}

void PCMarketplaceItemCard::OnClick() {
    if (PCMarketplacePage* page = marketPage.get()) page->selectCard(this);
}

// Takes the atlas size in w and h and overwrites both with the size to draw. The first named
// sprite gets its fixed size whatever its dimensions; the other two are reached only when the icon
// already fits 185 by 90. Any other fitting icon keeps its size and is not enlarged.
void PCMarketplaceItemCard::IconSize(const std::string& spriteName, float& w, float& h) {
    if (spriteName == "Light_Surefire_M300a_Trans") {
        w = 153;
        h = 72;
    } else if (w > 185 || h > 90) {
        // 2.0555 is about 185 / 90, the shape of the box, so this picks the side that limits the
        // scale. 370x100 is limited by width and becomes 185x50; 200x180 is limited by height and
        // becomes 100x90. In both branches the dependent side is computed first, because it needs
        // the old value of the other.
        if (w >= h * 2.0555f) {
            h = 185 / w * h;
            w = 185;
        } else {
            w = 90 / h * w;
            h = 90;
        }
    } else if (spriteName == "Suppressor_Knights_Short_Trans") {
        w = 101;
        h = 46;
    } else if (spriteName == "IR_PEQ_15_Trans") {
        w = 120;
        h = 69;
    }
}

// Each widget is checked before use, so a card lacking some of them can still be filled.
void PCMarketplaceItemCard::setData(RurozListDataItem* _data) {
    if (wrench) wrench->gameObject()->SetActive(false);
    auto clearLock = [this] {
        if (lockedLabel) lockedLabel->text = "";
        if (lockedStarsCountLabel) lockedStarsCountLabel->text = "";
        if (lockedStar) lockedStar->gameObject()->SetActive(false);
    };
    // A blank card ignores its argument and leaves the data field as it was.
    if (isBlank) {
        if (label) label->text = "NONE";
        if (sprite) sprite->spriteName = "Blank";
        clearLock();
        return;
    }
    data = _data;
    if (!data) return;
    if (label) label->text = Upper(RurozItemCard::EntryTitle(data->name));
    if (engine::Sprite* s = sprite.get()) {
        engine::UiAtlas& atlas = s->currentAtlas();
        const std::string trans = data->icon + "_Trans";
        // The "_Trans" variant is preferred and sized from the atlas. Without it the plain icon is
        // used at whatever size the sprite already has.
        if (atlas.HasSprite(trans)) {
            s->spriteName = trans;
            const engine::UiSpriteData& d = atlas.GetSprite(trans);
            float w = float(d.width), h = float(d.height);
            IconSize(trans, w, h);
            s->width = w;
            s->height = h;
        } else {
            s->spriteName = data->icon;
        }
    }
    PCMarketplacePage* page = marketPage.get();
    // Star locks apply only when buying; a card with no page, or one on a sellback page, takes the
    // unlocked path.
    const bool marketplace = page && page->isMarketplace && !page->isSellback;
    // The comparison is strict: with 10 stars required, a total of 10 unlocks the item and 9 does
    // not.
    if (marketplace && PlayerValues::totalStars < data->starsRequired) {
        if (lockedLabel) lockedLabel->text = "LOCKED";
        if (lockedStarsCountLabel) lockedStarsCountLabel->text = std::to_string(data->starsRequired);
        if (lockedStar) lockedStar->gameObject()->SetActive(true);
        if (sprite) sprite->color = engine::Color(0, 0, 0, 1);
        if (label) label->text = "";
        if (auto* button = GetComponent<engine::Button>()) button->setIsEnabled(false);
        if (scaley) scaley->setEnabled(false);
    } else {
        clearLock();
    }
    // The condition groups as (page && data->isGun), so a missing page yields an empty tooltip
    // instead of a null dereference.
    if (toolTip) toolTip->bodyText = page && data->isGun ? page->getAttachmentsList(gunId) : "";
    // Runs after the title was set from the list entry, so a found record's custom name replaces
    // it, without upper-casing. If no record matches gunId, the list title stays and the wrench
    // remains hidden.
    if (page && (!page->isMarketplace || page->isSellback) && dynamic_cast<RurozListDataWeapon*>(data)) {
        // A stored gun's card: its record names it and tells whether its parts were changed.
        if (const RurozGunSaveInfo* record = RurozSaveDataGuns::GunSave().Find(gunId)) {
            if (wrench) wrench->gameObject()->SetActive(RurozItemCard::IsModifiedGun(*record));
            if (label) label->text = record->customName;
        }
    }
}

void PCMarketplaceItemCard::highlight() {
    if (myHighlight) myHighlight->SetActive(true);
    // The selected card keeps its hovered look when the pointer leaves.
    if (scaley) scaley->setLocked(true);
}

// Releases the hover lock taken by highlight(), so the two calls should be paired when the
// selection moves to another card.
void PCMarketplaceItemCard::unhighlight() {
    if (myHighlight) myHighlight->SetActive(false);
    if (scaley) scaley->setLocked(false);
}
