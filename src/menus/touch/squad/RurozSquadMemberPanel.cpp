/*
 * Shows one soldier's loadout as saved. Refresh finds his custom gun and the catalogue gun behind
 * it, fills the item slots, the weapon icon and the name, and has the stat rows worked out before
 * it redraws the card. RecalcStats builds a temporary gun from the model, fits the saved parts,
 * reads the resulting values and gives them one by one to AddStat, which reuses or creates the
 * rows. The links are renewed at each Refresh, so a squad change moves the panel to the new
 * squad's soldier.
 */
#include "menus/touch/squad/RurozSquadMemberPanel.h"

#include <cctype>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/equipment/EquipmentModels.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "menus/touch/squad/RurozStatBlocks.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

using engine::Object;
using Type = EquipmentPiece::EquipmentType;

namespace {
RurozSoldierPreview* Card(const Object* panel) {
    return RurozHelper::GetComponent<RurozSoldierPreview>(panel, "Soldier");
}

void SetText(const Object* root, const std::string& child, const std::string& text) {
    if (auto* label = RurozHelper::GetComponent<engine::Label>(root, child)) label->text = text;
}

std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The search restarts at the beginning after each removal, so a match formed by the removal goes
// too: "_bl_blackack" becomes "_black" and then "". The part must not be empty, since an empty one
// is found forever.
void EraseAll(std::string& s, const std::string& part) {
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part)) s.erase(at, part.size());
}

// Gives null when no saved gun matches the record's gunId. Refresh uses the pointer at once and
// doesn't keep it.
const RurozGunSaveInfo* CustomGun(const RurozSaveDataSquaddie& record) {
    RurozSaveDataGuns::Initialize();
    return RurozSaveDataGuns::GunSave().Find(record.gunId);
}
}  // namespace

// For example, "kit_black_flashy" becomes "kit"; a name with neither part comes back unchanged.
std::string RurozSquadMemberPanel::PlainIcon(std::string icon) {
    EraseAll(icon, "_black");
    EraseAll(icon, "_flashy");
    return icon;
}

void RurozSquadMemberPanel::Awake() {
    if (RurozSoldierPreview* card = Card(gameObject())) card->soldierID = soldierIndex;
}

void RurozSquadMemberPanel::Start() {
    Watch(true);
    // From here on OnEnable redraws too; an enable before Start is passed over because the first
    // draw happens here.
    started_ = true;
    Refresh();
}

void RurozSquadMemberPanel::OnEnable() {
    if (started_) Refresh();
}

void RurozSquadMemberPanel::OnDestroy() {
    Watch(false);
}

// Registers with "SelectedSquad" and with the soldier record of the squad selected now, leaving the record
// of the squad selected before: after a squad change the panel follows the soldier shown.
void RurozSquadMemberPanel::Watch(bool on) {
    link_.FollowSelection(this, on);
    link_.Follow(this, soldierIndex, on);
}

// The number is text because it is part of the child names: "1" addresses "Slot1Icon" and
// "Slot1Label".
void RurozSquadMemberPanel::ShowSlot(const std::string& id, const std::string& number) {
    Object* iconObject = RurozHelper::GetChild(gameObject(), "Slot" + number + "Icon");
    if (!iconObject) return;
    auto* icon = iconObject->GetComponent<engine::Sprite>();
    // An empty id skips the lookup, so an ordinary free slot logs nothing, while an id unknown to
    // the catalogue is reported below.
    RurozListDataItem* entry = id.empty() ? nullptr : RurozData::Instance()->Get("Consumables", id, false);
    if (!entry || !icon) {
        // A free slot (or one whose consumable the catalogue no longer holds) reads as free.
        if (!id.empty()) engine::Log::Warning("item slot " + number + ": no consumable \"" + id + "\"");
        SetText(gameObject(), "Slot" + number + "Label", "SLOT " + number);
        iconObject->SetActive(false);
        return;
    }
    SetText(gameObject(), "Slot" + number + "Label", "");
    // An earlier refresh may have hidden the icon when the slot was free.
    iconObject->SetActive(true);
    icon->atlas = entry->getIconAtlas();
    icon->spriteName = PlainIcon(entry->icon);
    // The icon keeps its height and takes the width of the sprite's proportions.
    const engine::Vector2 size = icon->spritePixelSize();
    engine::Vector3 scale = iconObject->transform().localScale();
    // A 128 by 64 sprite at height 80 gets width 160. A sprite size without height leaves the
    // width alone, which avoids dividing by zero. The atlas and sprite name must be set before the
    // size is read.
    if (size.y > 0) scale.x = size.x / size.y * scale.y;
    iconObject->transform().setLocalScale(scale);
}

void RurozSquadMemberPanel::Refresh() {
    Watch(true);
    RurozData* hub = RurozData::Instance();
    RurozSaveDataSquaddie* record =
        hub->GetSquaddie(PlayerValues::CurrentlySelectedSquadIndex(), soldierIndex);
    if (!record) return;
    const RurozGunSaveInfo* custom = CustomGun(*record);

    RurozListDataItem* weapon = nullptr;
    if (custom) {
        weapon = hub->Get("Guns", custom->baseGunId, false);
        if (!weapon) weapon = hub->Get("Premium", custom->baseGunId, false);
    }
    // "Slot1Icon" answers for both slots: a panel without it shows neither. The record counts its
    // slots from 0, the widgets from 1.
    if (RurozHelper::GetChild(gameObject(), "Slot1Icon")) {
        ShowSlot(record->invSlot0, "1");
        ShowSlot(record->invSlot1, "2");
    }
    // Reached without a weapon when the soldier has no custom gun or its baseGunId is in neither
    // "Guns" nor "Premium".
    if (!weapon) weapon = hub->Get("Guns", "1M4A1", false);

    auto* icon = RurozHelper::GetComponent<engine::Sprite>(gameObject(), "WeaponIcon");
    // Notes whether the rows were already worked out with the saved parts, so that the plain
    // calculation below doesn't overwrite them.
    bool computed = false;
    if (icon && weapon) {
        std::string iconName = weapon->icon;
        auto* original =
            custom ? dynamic_cast<RurozListDataWeapon*>(hub->Get("Guns", custom->originalGunId, false))
                   : nullptr;
        // The sprite name and the stats follow the gun the custom one was bought as. The cast
        // gives null if that entry is absent or isn't a weapon, and the chosen weapon's own icon
        // then stays.
        if (original) {
            iconName = original->icon;
            RecalcStats(*original, custom);
            computed = true;
        }
        icon->atlas = weapon->getIconAtlas();
        icon->spriteName = iconName;
        icon->gameObject()->transform().setLocalScale({180, 100, 0});
        // Without a custom gun record the label names the catalogue gun shown.
        std::string name = weapon->gameObject() ? weapon->gameObject()->name() : weapon->name;
        if (!custom && LocStrings::strings.ContainsKey(name)) name = LocStrings::strings[name];
        // A custom gun shows the name it was saved with, without a lookup in the string table.
        SetText(gameObject(), "WeaponNameLabel", custom ? custom->customName : name);
    }
    // Covers a soldier without a custom gun, an original the catalogue lacks and a panel without
    // the icon: the rows then show the chosen weapon with no saved parts applied.
    if (!computed)
        if (auto* w = dynamic_cast<RurozListDataWeapon*>(weapon)) RecalcStats(*w, nullptr);

    if (RurozSoldierPreview* card = Card(gameObject())) {
        card->soldierID = soldierIndex;
        card->Refresh();
    }
}

void RurozSquadMemberPanel::RecalcStats(const RurozListDataWeapon& aWeapon,
                                        const RurozGunSaveInfo* customGun) {
    const Object* model = aWeapon.previewResourceString.empty()
                              ? nullptr
                              : EquipmentModels::Load(aWeapon.previewResourceString);
    // Values and parts are set on a copy, so the loaded model keeps its own. The copy has no
    // parent, and each way out of this method has to destroy it.
    Object* copy = model ? Object::Instantiate(*model, nullptr, false) : nullptr;
    Gun* gun = copy ? copy->GetComponent<Gun>() : nullptr;
    if (!gun) {
        // Without a model to fit parts to, the rows show the catalogue gun's own values.
        engine::Log::Warning("loadout: no gun model at \"" + aWeapon.previewResourceString + "\"");
        if (copy) Object::DestroyImmediate(copy);
        for (int i = 0; i < aWeapon.GetStatCount(); ++i)
            AddStat(i, Upper(aWeapon.GetStatName(i)), aWeapon.GetStatValue(i, false), aWeapon.GetStatDesc(i),
                    aWeapon.GetAttribute(i));
        return;
    }
    // The catalogue's values, as the soldier's own gun is loaded with them.
    gun->accuracy = aWeapon.accuracy;
    // These values are in place before any part is fitted and before the gun is read back below.
    gun->power = aWeapon.damage;
    gun->noise = aWeapon.noise;
    gun->range = aWeapon.range;
    gun->timeBetweenShots = aWeapon.fireDelay;
    gun->statBonuses = aWeapon.statBonuses;
    if (customGun) {
        gun->SetColor(Type::Gun, customGun->baseGunColor);
        // The table refers to the strings of customGun without copying them, so it is good only
        // while that record exists, as it does throughout this call.
        const struct {
            const std::string& id;
            int color;
            Type slot;
        } coloured[] = {{customGun->gripId, customGun->gripColor, Type::Grip},
                        {customGun->suppId, customGun->suppColor, Type::Muzzle},
                        {customGun->sightsId, customGun->sightsColor, Type::SightsOptics},
                        {customGun->irId, customGun->irColor, Type::UpperRail},
                        {customGun->lightId, customGun->lightColor, Type::SideRail}};
        // An empty id is a choice too: it takes off whatever the model carries in that slot. Other
        // ids get the prefix, so "A" is attached as "MK_A".
        for (const auto& part : coloured) {
            if (part.id.empty())
                gun->DetachPart(part.slot);
            else
                gun->AttachPart("MK_" + part.id, part.color, false);
        }
        // These two parts have no saved colour here and are attached under their plain ids, with
        // -1 in the colour's place.
        const std::pair<const std::string&, Type> bare[] = {{customGun->triggerId, Type::Trigger},
                                                            {customGun->gasId, Type::GasSystem}};
        for (const auto& [id, slot] : bare) {
            if (id.empty())
                gun->DetachPart(slot);
            else
                gun->AttachPart(id, -1, false);
        }
    }
    // Reading the gun back as weapon data lets these rows use the same names, descriptions and
    // attributes as the rows made without a model.
    const RurozListDataWeapon values = RurozListDataWeapon::ValuesOf(*gun);
    for (int i = 0; i < values.GetStatCount(); ++i)
        AddStat(i, Upper(values.GetStatName(i)), values.GetStatValue(i, false), values.GetStatDesc(i),
                values.GetAttribute(i));
    // Removed at once, after the last value is read, so the parentless copy doesn't linger in the
    // scene.
    Object::DestroyImmediate(copy);
}

void RurozSquadMemberPanel::AddStat(int aIndex, const std::string& aName, float aValue,
                                    const std::string& desc, const std::string& attribute) {
    Object* parent = RurozHelper::GetChild(gameObject(), "PrimaryWeapon");
    if (!parent) return;
    const std::string rowName = "Stat" + std::to_string(aIndex);
    Object* row = RurozHelper::GetChild(parent, rowName);
    if (!row) {
        // With neither an existing row nor a row maker this stat is skipped.
        if (!statTemplate) return;
        row = statTemplate(parent);
        if (!row) return;
    }
    // The name is what lets the next refresh find this row and refill it instead of making
    // another.
    row->setName(rowName);
    row->SetParent(parent, false);
    // Columns hold three rows, and the first place of the first column stays free because the
    // index is shifted by one. Index 0 lands at x 30, y -165, index 1 at x 30, y -250, and index 2
    // opens the next column at x 266, y -80.
    row->transform().setLocalPosition(
        {float((aIndex + 1) / 3) * 236.f + 30.f, float((aIndex + 1) % 3) * -85.f - 80.f, 0});
    row->transform().setLocalScale({1, 1, 1});
    SetText(row, "Name", aName);
    SetText(row, "Description", desc);
    if (auto* bar = RurozHelper::GetComponent<RurozStatBlocks>(row, "StatBlocks")) {
        bar->setPercent(aValue);
        bar->setSpriteIcon(attribute);
    }
}
