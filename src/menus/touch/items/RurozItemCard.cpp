/*
 * Binds an entry or a custom gun to a card's widgets and to its two press handlers. The setters
 * store their value at once but touch the name, count and icon widgets only when `ready_` is set;
 * Start finds those widgets and then replays the stored values. SetData can therefore run before
 * or after Start. The soldier number decides which of the two handlers is enabled.
 */
#include "menus/touch/items/RurozItemCard.h"

#include <cctype>

#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/equip/RurozEquipEvent.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "shell/LocStrings.h"
#include "shell/LocalizedUILabel.h"

namespace {
// Accepts one leading minus, so "-2" passes while "-" and the empty text do not.
bool IsWholeNumber(const std::string& text) {
    if (text.empty()) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}
}  // namespace

// `nameColor` is read here, so a changed colour shows only once the name is set again.
void RurozItemCard::Name(const std::string& value) {
    name_ = value;
    if (!ready_ || !labelName) return;
    labelName->text =
        "<color='#" + LocalizedUILabel::ColorToHex(nameColor.ToColor32()) + "'>" + value + "</color>";
}

void RurozItemCard::Count(int value) {
    count_ = value;
    if (!ready_ || !labelCount) return;
    const std::string& text = labelCount->text;
    if (value > 0) {
        // Other text in the label, such as a wearer's name, stays whatever the count; `count_`
        // still takes the new value.
        if (text.empty() || IsWholeNumber(text)) labelCount->text = std::to_string(value);
    } else if (IsWholeNumber(text)) {
        labelCount->text.clear();
    }
}

void RurozItemCard::Icon(const std::string& value) {
    icon_ = value;
    if (!ready_ || !spriteIcon) return;
    if (atlas_) spriteIcon->atlas = atlas_;
    spriteIcon->spriteName = value;
    // An entry without an icon (a list's "None") shows its name alone, not a bare plate.
    spriteIcon->gameObject()->SetActive(!value.empty());
    // Measured after the atlas and sprite name are set, so that the proportions are the new
    // icon's. An inner rect of 256 x 128 gives a = 2 and a width of 228, over the limit, so the
    // icon becomes 200 x 100.
    engine::UiRect inner = spriteIcon->innerRect();
    const float a = inner.height() > 0 ? inner.width() / inner.height() : 1.f;
    float w = 114 * a, h = 114;
    if (w > 200) {
        w = 200;
        h = 200 / a;
    }
    spriteIcon->width = w;
    spriteIcon->height = h;
}

void RurozItemCard::Atlas(engine::UiAtlas* value) {
    atlas_ = value;
    if (ready_ && spriteIcon) spriteIcon->atlas = value;
}

void RurozItemCard::JumpPanel(const std::string& value) {
    jumpPanel_ = value;
    if (ready_ && jumpToEvent) jumpToEvent->panelName = value;
}

void RurozItemCard::SelectSoldierID(int value) {
    selectSoldierID_ = value;
    // Looked up here as well as in Start, because SetData may call this before the card's first
    // frame.
    if (!jumpToEvent) jumpToEvent = GetComponent<RurozJumpToEvent>();
    if (!equipEvent) equipEvent = GetComponent<RurozEquipEvent>();
    if (jumpToEvent) jumpToEvent->setEnabled(value <= 0);
    if (equipEvent) {
        equipEvent->setEnabled(value > 0);
        equipEvent->soldierID = value;
    }
}

void RurozItemCard::SyncEquipEvent() {
    if (!equipEvent) equipEvent = GetComponent<RurozEquipEvent>();
    if (!equipEvent) return;
    equipEvent->workbench = workbench;
    equipEvent->consumableSlot = consumableSlot;
}

void RurozItemCard::SetData(const std::string& panelName, RurozListDataItem* entry, int soldierID) {
    if (!entry) return;
    Name(EntryTitle(entry->name));
    // The atlas goes first because Icon applies the stored one; an entry without its own leaves
    // the card's atlas as it was.
    if (entry->hasIconAtlas()) Atlas(entry->getIconAtlas());
    Icon(entry->icon);
    // The inventory is asked by the name of the entry's object, which may differ from the entry's
    // own name; that one serves only when there is no object.
    const std::string objectName = entry->gameObject() ? entry->gameObject()->name() : entry->name;
    if (objectName != "None") {
        RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
        Count(inventory ? inventory->HasItem(objectName) : 0);
    }
    JumpPanel(panelName);
    SelectSoldierID(soldierID);
    SyncEquipEvent();
    if (equipEvent) {
        equipEvent->data = entry;
        // One of `data` and `gunData` is set and the other cleared, so a reused card keeps nothing
        // of its former entry.
        equipEvent->gunData = std::nullopt;
    }
    ShowWrench(false);
}

void RurozItemCard::SetData(const std::string& panelName, const RurozGunSaveInfo& gun, int soldierID) {
    Name(gun.customName);
    RurozListDataWeapon* model = RurozListDataWeapon::GetGunEntry(gun.originalGunId);
    // The base gun lends its icon when the original id is not in the catalogue. IsModifiedGun does
    // not fall back this way, so such a gun shows no wrench.
    if (!model) model = RurozListDataWeapon::GetGunEntry(gun.baseGunId);
    if (model && model->hasIconAtlas()) Atlas(model->getIconAtlas());
    Icon(model ? model->icon : "");
    JumpPanel(panelName);
    SelectSoldierID(soldierID);
    SyncEquipEvent();
    if (equipEvent) {
        equipEvent->data = nullptr;
        equipEvent->gunData = gun.gunIndex;
    }
    ShowWrench(IsModifiedGun(gun));
}

bool RurozItemCard::IsModifiedGun(const RurozGunSaveInfo& gun) {
    RurozListDataWeapon* model = RurozListDataWeapon::GetGunEntry(gun.originalGunId);
    if (!model) {
        engine::Log::Warning("custom gun " + std::to_string(gun.gunIndex) + " (" + gun.customName +
                             ") names no catalogue gun \"" + gun.originalGunId + "\"");
        return false;
    }
    const RurozGunSaveInfo& p = model->includedParts;
    // A single differing id is enough, including a part that was removed or added.
    return p.suppId != gun.suppId || p.triggerId != gun.triggerId || p.gripId != gun.gripId ||
           p.sightsId != gun.sightsId || p.irId != gun.irId || p.lightId != gun.lightId ||
           p.gasId != gun.gasId;
}

std::string RurozItemCard::EntryTitle(const std::string& entryName) {
    if (auto text = LocStrings::strings.Find(entryName + "_abbrev")) return *text;
    if (auto text = LocStrings::strings.Find(entryName)) return *text;
    return entryName;
}

void RurozItemCard::Awake() {
    if (!GetComponent<RurozEquipEvent>()) gameObject()->AddComponent<RurozEquipEvent>();
    equipEvent = GetComponent<RurozEquipEvent>();
    // Enables just one press handler from the start: for soldier 0 the jump, for 1 and up the
    // equip event.
    SelectSoldierID(selectSoldierID_);
}

void RurozItemCard::Start() {
    engine::Object* o = gameObject();
    engine::Object* nameObject = o->FindDescendant("Name");
    engine::Object* countObject = o->FindDescendant("Count");
    engine::Object* iconObject = o->FindDescendant("Icon");
    labelName = nameObject ? nameObject->GetComponent<engine::Label>() : nullptr;
    labelCount = countObject ? countObject->GetComponent<engine::Label>() : nullptr;
    spriteIcon = iconObject ? iconObject->GetComponent<engine::Sprite>() : nullptr;
    jumpToEvent = GetComponent<RurozJumpToEvent>();
    equipEvent = GetComponent<RurozEquipEvent>();
    SyncEquipEvent();
    // The name and icon are required, and without them the component removes itself with `ready_`
    // still false. A missing count label is tolerated.
    if (!labelName || !spriteIcon) {
        engine::Log::Warning("One or more UI elements missing from child objects!");
        engine::Object::Destroy(this);
        return;
    }
    // Must come before the calls below, which would otherwise only store their values again. The
    // atlas needs no call of its own, as Icon applies it.
    ready_ = true;
    Name(name_);
    Icon(icon_);
    Count(count_);
    JumpPanel(jumpPanel_);
    SelectSoldierID(selectSoldierID_);
}

void RurozItemCard::ShowWrench(bool shown) {
    // A card without a "Wrench" descendant is left as it is.
    if (engine::Object* wrench = gameObject()->FindDescendant("Wrench")) wrench->SetActive(shown);
}
