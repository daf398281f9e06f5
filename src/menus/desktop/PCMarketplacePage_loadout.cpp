// The loadout page's soldier view and gun workbench: the soldier's model and labels, his gun's slots,
// part icons and stat rows, his worn gear, the gun preview, the colour picker and the gun's name.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/GunLoading.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "menus/desktop/PCColorPicker.h"
#include "menus/desktop/PCCustomizeRenderCam.h"
#include "menus/desktop/PCGunCamera.h"
#include "menus/desktop/PCMarketplaceItemCard.h"
#include "menus/desktop/PCMarketplacePage.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/desktop/PCMenuSoldierMeshes.h"
#include "menus/desktop/PCMenuStatDisplay.h"
#include "menus/desktop/PCNameGunButton.h"
#include "menus/desktop/PCSmokeWorld.h"
#include "menus/desktop/PCSquadPage.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"

using engine::Object;
using Type = EquipmentPiece::EquipmentType;

namespace {
// Shows one soldier of the viewed squad and lets the player inspect, recolour and rename his gun.
// The squad index and currentSoldier select the soldier record, and that record's gunId selects
// the gun record; both are looked up afresh, so the methods follow a change of soldier at once.
// ReloadMan refreshes the model first, and the slot buttons, stats and preview then read from it
// or from the records. A preview parks the page out of view, and ExitPreviewPressed brings it back
// and stores a chosen colour. UpdateSoldierView slides and turns the model with each time step.
std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, so the lambda takes unsigned char;
    // the conversion works byte by byte.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// Where the page waits, out of view, while the preview shows.
constexpr float kPreviewY = -1550;

// The held gun's piece an equipment type recolours, and the record's id of that part (none for the gun).
GunAttachment* PieceOf(Gun& gun, Type type) {
    switch (type) {
        case Type::Grip:
            return gun.gripAttachment.get();
        case Type::SightsOptics:
            return gun.sightsAttachment.get();
        case Type::UpperRail:
            return gun.upperRailAttachment.get();
        case Type::Muzzle:
            return gun.muzzleAttachment.get();
        case Type::SideRail:
            return gun.sideRailAttachment.get();
        default:
            return nullptr;
    }
}
// Covers the same types as PieceOf, since ColorPickerPressed uses the two as a pair: the id from
// the record, the piece from the live gun. The pointer refers into the record and lives no longer
// than it.
const std::string* PartIdOf(const RurozGunSaveInfo& g, Type type) {
    switch (type) {
        case Type::Grip:
            return &g.gripId;
        case Type::SightsOptics:
            return &g.sightsId;
        case Type::UpperRail:
            return &g.irId;
        case Type::Muzzle:
            return &g.suppId;
        case Type::SideRail:
            return &g.lightId;
        default:
            return nullptr;
    }
}
}  // namespace

// Looks the record up on each call instead of keeping it, so it follows currentSoldier; callers
// test it for null.
RurozSaveDataSquaddie* PCMarketplacePage::Soldier() const {
    return RurozData::Instance()->GetSquaddie(PCSquadPage::squadViewingIndex, currentSoldier);
}

// Returns a pointer to the stored record, not a copy, so a colour or name written through it is
// what the next save sees. It is null without a soldier or, with a warning, when gunId has no
// record.
RurozGunSaveInfo* PCMarketplacePage::SoldiersGun() const {
    RurozSaveDataSquaddie* r = Soldier();
    if (!r) return nullptr;
    RurozGunSaveInfo* g = RurozSaveDataGuns::GunSave().Find(r->gunId);
    if (!g) engine::Log::Warning("no gun record " + std::to_string(r->gunId) + " for the loadout's soldier");
    return g;
}

namespace {
PlayerCharacter* ModelOf(int soldier) {
    PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance();
    return meshes ? meshes->GetSoldier(soldier) : nullptr;
}
}  // namespace

void PCMarketplacePage::ReloadMan() {
    if (PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance()) {
        // The squad is changed before the model is asked for, so ModelOf looks among the viewed
        // squad's soldiers.
        meshes->ChangeSquad(PCSquadPage::squadViewingIndex, false);
        if (PlayerCharacter* model = ModelOf(currentSoldier); model && theManZone) {
            Object* o = model->gameObject();
            o->SetParent(theManZone.get(), false);
            // Position, rotation and scale are all set outright, so it does not matter where the
            // model hung before.
            o->transform().setLocalPosition({0, 0, 0});
            o->transform().setLocalRotation(engine::Quaternion::identity());
            o->transform().setLocalScale({90, 90, 90});
            o->SetActive(true);
        }
    }
    RurozSaveDataSquaddie* r = Soldier();
    if (!r) return;
    if (manLabel) manLabel->text = Upper(r->firstInitialLastName());
    if (manLabel2)
        manLabel2->text = Upper(r->mySpecializationString()) + "\nLEVEL " + std::to_string(r->level);
    if (nameGunButton)
        if (RurozGunSaveInfo* g = SoldiersGun()) nameGunButton->setName(g->customName);
}

void PCMarketplacePage::cycleSquadMembers(bool forward) {
    if (Object* zone = theManZone.get()) {
        engine::Vector3 at = zone->transform().localPosition();
        // Starts the zone off to one side; UpdateSoldierView then slides it home. Forward, the way
        // from -600 to -890 is 290 units, about a quarter of a second at 1200 units per second.
        at.x = forward ? -600.f : -1200.f;
        zone->transform().setLocalPosition(at);
    }
    currentSoldier += forward ? 1 : -1;
    // Soldiers run from 1 to 4 and wrap: 4 forward gives 5, then 1; 1 back gives 0, then 4.
    if (currentSoldier > 4) currentSoldier = 1;
    if (currentSoldier < 1) currentSoldier = 4;
    // Everything below reads the new soldier, so the number changes first and the model is
    // reloaded before the stats look at its gun.
    ReloadMan();
    if (RurozSaveDataSquaddie* r = Soldier())
        if (PCCustomizeRenderCam* cam = PCCustomizeRenderCam::instance()) cam->LoadStuff(r, this);
    toggleSlotButtons();
    if (currTab == MarketplaceTab::gear)
        showGearTab();
    else if (currTab == MarketplaceTab::weapons && !isMarketplace)
        checkTriggerAndGasIcons();
    else if (currTab == MarketplaceTab::consumables)
        showWornGear();  // the slot images show the new soldier's consumables
    showWeaponStats();
}

// Offers the slots the soldier's gun has. Each table row ties a button to the weapon's slot flag
// and the page's matching allowed flag through member pointers, so one loop serves all seven
// slots.
void PCMarketplacePage::toggleSlotButtons() {
    const RurozGunSaveInfo* g = SoldiersGun();
    RurozListDataWeapon* w =
        g ? dynamic_cast<RurozListDataWeapon*>(RurozData::Instance()->Get("Guns", g->baseGunId, false))
          : nullptr;
    struct Slot {
        Object* button;
        bool RurozListDataWeapon::*flag;
        bool PCMarketplacePage::*allowed;
        bool holder;  // the slot's holder carries the collider (the colour buttons' slots)
    };
    const Slot slots[] = {
        {cpOptics.get(), &RurozListDataWeapon::opticSlot, &PCMarketplacePage::opticAllowed, true},
        {cpIr.get(), &RurozListDataWeapon::irSlot, &PCMarketplacePage::irAllowed, true},
        {cpGrips.get(), &RurozListDataWeapon::gripSlot, &PCMarketplacePage::gripAllowed, true},
        {cpLights.get(), &RurozListDataWeapon::lightSlot, &PCMarketplacePage::lightAllowed, true},
        {cpSupps.get(), &RurozListDataWeapon::suppressorSlot, &PCMarketplacePage::suppressorAllowed, true},
        {buttonTriggers.get(), &RurozListDataWeapon::triggerSlot, &PCMarketplacePage::triggerAllowed, false},
        {buttonGas.get(), &RurozListDataWeapon::gasSystemSlot, &PCMarketplacePage::gasSystemAllowed, false}};
    for (const Slot& slot : slots) {
        // Without a known gun no slot is offered.
        const bool s = w && w->*slot.flag;
        // Stored before the null test, so the page's flag is updated even when the button is not
        // assigned.
        this->*slot.allowed = s;
        Object* x = slot.holder && slot.button ? slot.button->parent() : slot.button;
        if (!x) continue;
        if (Object* bg = x->FindChild("ButtonBackground")) {
            if (auto* sprite = bg->GetComponent<engine::Sprite>())
                sprite->color = s ? engine::Color(51 / 255.f, 51 / 255.f, 51 / 255.f, 1)
                                  : engine::Color(20 / 255.f, 20 / 255.f, 20 / 255.f, 1);
            if (Object* yeah = bg->FindChild("Yeah!")) yeah->SetActive(s);
        }
        if (Object* noSlot = x->FindChild("NoSlot")) noSlot->SetActive(!s);
        if (auto* collider = x->GetComponent<engine::Button>()) collider->setIsEnabled(s);
    }
}

void PCMarketplacePage::checkTriggerAndGasIcons() {
    const RurozGunSaveInfo* g = SoldiersGun();
    if (equippedGasSystemSprite) equippedGasSystemSprite->gameObject()->SetActive(g && !g->gasId.empty());
    if (equippedTriggerSprite) equippedTriggerSprite->gameObject()->SetActive(g && !g->triggerId.empty());
}

// Reads the gun on the live model instead of its record. The first five rows are used, with the
// row index doubling as the stat number, and any others are hidden. Without a gun the labels are
// blank and the bars are given 0.
void PCMarketplacePage::showWeaponStats() {
    engine::Log::Info("trace");
    for (size_t i = 0; i < marketplaceStats.size(); ++i)
        if (marketplaceStats[i]) marketplaceStats[i]->gameObject()->SetActive(i < 5);
    PlayerCharacter* model = ModelOf(currentSoldier);
    Gun* gun = model ? model->gear.myGun.get() : nullptr;
    const char* captions[] = {"Accuracy", "Noise", "Damage", "ROF", "Range"};
    for (int i = 0; i < 5 && i < int(marketplaceStats.size()); ++i) {
        PCMenuStatDisplay* row = marketplaceStats[size_t(i)].get();
        if (!row) continue;
        row->setName(captions[i]);
        // Only the range, index 4, gets a unit, so 300 shows as 300m.
        row->setValueLabel(gun ? gun->GetStatDesc(i) + (i == 4 ? "m" : "") : "");
        row->showPerc(gun ? gun->GetStatValue(i) : 0);
    }
}

void PCMarketplacePage::showWornGear() {
    RurozSaveDataSquaddie* r = Soldier();
    if (!r) return;
    struct Image {
        engine::Sprite* sprite;
        const std::string& value;
        const char* category;
    };
    // The names are one apart: invSlot1Image shows invSlot0 and invSlot2Image shows invSlot1.
    const Image images[] = {
        {clothesImage.get(), r->uniform, "GearUniforms"},  {facegearImage.get(), r->facegear, "GearFacegear"},
        {headgearImage.get(), r->helmet, "GearHelmets"},   {vestsImage.get(), r->vest, "GearVests"},
        {invSlot1Image.get(), r->invSlot0, "Consumables"}, {invSlot2Image.get(), r->invSlot1, "Consumables"}};
    for (const Image& image : images) {
        if (!image.sprite) continue;
        if (image.sprite == invSlot1Image.get()) engine::Log::Info(r->invSlot0 + " !!!!");
        // Empty and None both mean nothing is worn, and they skip the lookup.
        RurozListDataItem* entry = image.value.empty() || image.value == "None"
                                       ? nullptr
                                       : RurozData::Instance()->Get(image.category, image.value, false);
        // An unknown id shows no image, as an empty one does (the lookup logged it).
        image.sprite->setEnabled(entry != nullptr);
        if (!entry) continue;
        // A _Trans variant is preferred when the atlas has one, and the name must be set before
        // ResizeSprite, which measures the sprite it names.
        const std::string trans = entry->icon + "_Trans";
        image.sprite->spriteName = image.sprite->currentAtlas().HasSprite(trans) ? trans : entry->icon;
        ResizeSprite(*image.sprite);
    }
}

// Fits the image into 185 by 90, keeping its proportions and never enlarging. 2.0555 is about 185
// / 90, so it tells which side binds: 400 by 100 becomes 185 by 46.25, while 100 by 180 becomes 50
// by 90. In each branch the other side is scaled first, because it needs the old size.
void PCMarketplacePage::ResizeSprite(engine::Sprite& sprite) {
    const engine::UiSpriteData& d = sprite.currentAtlas().GetSprite(sprite.spriteName);
    float w = float(d.width), h = float(d.height);
    if (w > 185 || h > 90) {
        if (w >= h * 2.0555f) {
            h = 185 / w * h;
            w = 185;
        } else {
            w = 90 / h * w;
            h = 90;
        }
    }
    sprite.width = w;
    sprite.height = h;
}

void PCMarketplacePage::PreviewPressed() {
    PreviewPressed(false);
}

// There are two ways in. With no card selected the soldier's own gun goes to the camera and has to
// be hung back later; with a weapon card a separate copy is loaded, dressed from the stored record
// if there is one.
void PCMarketplacePage::PreviewPressed(bool isColorPicker) {
    engine::Log::Info("preview pressed");
    PCGunCamera* camera = PCGunCamera::instance();
    if (!camera) return;
    if (PCMenuManager* pages = PCMenuManager::instance()) pages->toggleFunLines(false);
    // Shared ending of both ways, called only once there is a gun to show, so a failed preview
    // leaves the page in place.
    auto leave = [this, camera] {
        transform().setLocalPosition({initialXPosition_, kPreviewY, 0});
        if (PCMenuListManager* list = PCMenuListManager::instance()) list->sideMenuHidden = true;
        engine::AudioController::Play("UI_Swoosh");
        camera->page = this;
    };
    PCMarketplaceItemCard* card = SelectedCard();
    if (!card) {
        PlayerCharacter* model = ModelOf(currentSoldier);
        Gun* held = model ? model->gear.myGun.get() : nullptr;
        if (!held) {
            engine::Log::Warning("the soldier holds no gun to preview");
            return;
        }
        // Noted before the camera gets the gun, for ExitPreviewPressed to return it to; the flag
        // marks that there is something to return.
        tempGunParent = held->gameObject()->parent();
        heldGunInPreview_ = true;
        camera->Activate(held->gameObject(), true);
        if (!isColorPicker)
            if (RurozGunSaveInfo* g = SoldiersGun(); g && previewItemName)
                previewItemName->text = LocStrings::strings[g->baseGunId];
        leave();
        return;
    }
    if (!dynamic_cast<RurozListDataWeapon*>(card->data)) return;
    GunLoading::Loaded copy = GunLoading::LoadGun(card->data->name, nullptr, nullptr, nullptr);
    if (!copy.gun) return;
    camera->Activate(copy.gun->gameObject(), false);
    if (previewItemName) previewItemName->text = LocStrings::strings[card->data->name];
    leave();
    // Id 0 counts as no stored gun, so the copy stays as loaded, without recorded parts or
    // colours.
    if (card->gunId == 0) return;
    const RurozGunSaveInfo* record = RurozSaveDataGuns::GunSave().Find(card->gunId);
    if (!record) return;
    const std::pair<const std::string*, int> parts[] = {{&record->gripId, record->gripColor},
                                                        {&record->irId, record->irColor},
                                                        {&record->lightId, record->lightColor},
                                                        {&record->sightsId, record->sightsColor},
                                                        {&record->suppId, record->suppColor}};
    for (const auto& [id, color] : parts) {
        if (id->empty() || *id == "none") continue;
        // The pointer is compared, not the text, to recognise the grip's row.
        if (id == &record->gripId) engine::Log::Info("grip " + *id);
        copy.gun->AttachPart(*id, color, false);
    }
    copy.gun->SetColor(Type::Gun, record->baseGunColor);
}

void PCMarketplacePage::ColorPickerPressed(Type equipmentType) {
    // Remembered because the colour is only stored on leaving: ExitPreviewPressed picks the
    // record's field from this type.
    typeWasEditing = equipmentType;
    PreviewPressed(false);
    RurozGunSaveInfo* g = SoldiersGun();
    PlayerCharacter* model = ModelOf(currentSoldier);
    Gun* held = model ? model->gear.myGun.get() : nullptr;
    PCColorPicker* picker = PCColorPicker::instance();
    if (!g || !held || !picker) return;
    if (equipmentType == Type::Gun) {
        if (RurozListDataItem* w = RurozData::Instance()->Get("Guns", g->baseGunId, false);
            w && previewItemName)
            previewItemName->text = LocStrings::strings[w->name];
        // A stored colour of 0 counts as none chosen, so the picker starts from the default
        // colour.
        picker->Initialize(
            held, g->baseGunColor != 0 ? g->baseGunColor : RurozColorpicker::ColorToInt(held->defaultColor));
        return;
    }
    const std::string* id = PartIdOf(*g, equipmentType);
    if (!id || id->empty()) return;
    GunAttachment* piece = PieceOf(*held, equipmentType);
    if (!piece) return;
    // The record keeps internal ids, while the string table is keyed by the part's name, so the
    // title needs the catalogue entry.
    RurozListData* parts = RurozData::Instance()->GetRurozListData("Attachments");
    if (RurozListDataAttachment* part = parts ? parts->GetAttachmentByInternalId(*id) : nullptr;
        part && previewItemName)
        previewItemName->text = LocStrings::strings[part->name];
    const int32_t* stored = RurozWorkbenchDetailsPanel::ColorField(*g, equipmentType);
    picker->Initialize(piece,
                       stored && *stored != 0 ? *stored : RurozColorpicker::ColorToInt(piece->defaultColor));
}

void PCMarketplacePage::ExitPreviewPressed() {
    if (PCColorPicker::isActive) {
        // Finish is called before the gun record is looked up, so it runs even if there is nowhere
        // to store the colour.
        const int c = PCColorPicker::instance() ? PCColorPicker::instance()->Finish() : 0;
        if (RurozGunSaveInfo* g = SoldiersGun()) {
            if (int32_t* field = RurozWorkbenchDetailsPanel::ColorField(*g, typeWasEditing)) {
                *field = c;
                if (RurozSaveDataItem* guns = RurozData::Instance()->GetSave("GunDatabase")) guns->Save();
                ZiruvOrava::SaveToDisk();
            }
        }
        if (PCCustomizeRenderCam* cam = PCCustomizeRenderCam::instance()) cam->UpdateColors();
    }
    if (PCMenuManager* pages = PCMenuManager::instance()) pages->toggleFunLines(true);
    if (PCGunCamera* camera = PCGunCamera::instance()) camera->Deactivate();
    transform().setLocalPosition({initialXPosition_, initialYPosition, 0});
    if (PCSmokeWorld* smoke = PCSmokeWorld::instance())
        smoke->smokePosition = PCSmokeWorld::SmokePosition::MainPos;
    // A previewed copy has no place to go back to; only the soldier's own gun is put back, at the
    // origin of its old parent and at its own wrist scale.
    if (heldGunInPreview_) {
        Object* parent = tempGunParent.get();
        PlayerCharacter* model = ModelOf(currentSoldier);
        if (Gun* held = model ? model->gear.myGun.get() : nullptr) {
            Object* o = held->gameObject();
            o->SetParent(parent, false);
            o->transform().setLocalPosition({0, 0, 0});
            o->transform().setLocalRotation(engine::Quaternion::identity());
            const float s = held->scaleOnWrist;
            o->transform().setLocalScale({s, s, s});
        }
    }
    // Cleared on each exit so that leaving a later preview of a copy does not move the soldier's
    // gun.
    tempGunParent = {};
    heldGunInPreview_ = false;
    if (isMarketplace) {
        if (PCMenuListManager* list = PCMenuListManager::instance()) list->sideMenuHidden = false;
        engine::AudioController::Play("UI_Swoosh");
    }
}

void PCMarketplacePage::renameCurrentGun(const std::string& newName) {
    RurozGunSaveInfo* g = SoldiersGun();
    if (!g) return;  // no record: the name is not stored anywhere
    g->customName = newName;
    RurozData::Instance()->SaveAll();
}

void PCMarketplacePage::UpdateSoldierView(float dt) {
    Object* zone = theManZone.get();
    // Long steps are skipped: at 0.15 s the slide would jump 180 units in one go.
    if (!zone || dt >= 0.15f) return;
    PlayerCharacter* model = ModelOf(currentSoldier);
    Gun* gun = model ? model->gear.myGun.get() : nullptr;
    const std::string name = gun ? gun->gameObject()->name() : "";
    const bool compact = name == "Prefab_PDW" || name == "Prefab_CTAR-21";
    const engine::Quaternion target =
        compact ? engine::Quaternion::Euler(0, 270, 0) : engine::Quaternion::identity();
    // A share of the remaining turn, so it eases out: at dt 0.02 it covers 12 percent.
    const float t = std::clamp(dt * 6, 0.f, 1.f);
    zone->transform().setLocalRotation(
        engine::Quaternion::Lerp(zone->transform().localRotation(), target, t));
    engine::Vector3 at = zone->transform().localPosition();
    const float goal = compact ? -933.f : -890.f;
    const float step = dt * 1200;
    // Snapping once within a step stops the zone from swinging around its goal. At dt 0.02 the
    // step is 24, so -600 becomes -624 on the way to -890, and from -880 it lands on -890.
    at.x = std::abs(goal - at.x) <= step ? goal : at.x + (goal > at.x ? step : -step);
    zone->transform().setLocalPosition(at);
}
