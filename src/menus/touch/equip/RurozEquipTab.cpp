/*
 * Carries out one equip request held in the handler's public fields. A caller such as the equip
 * button writes the fields first and then runs DoEquip, which picks a route by what is set:
 * workbench, item slot, exchange, single entry, empty slot or custom gun. The soldier routes look
 * the records up in the selected squad, change and save them, and step the menu back. Fill and
 * StartTab work the other way: they copy request data onto detail panels, so that each panel knows
 * its soldier, the present holder and the gun.
 */
#include "menus/touch/equip/RurozEquipTab.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailPanelColors.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "platform_sdk/Hublane.h"
#include "shell/PlayerValues.h"

using engine::Log;

namespace {

// A function-local static, so the handle is built on first use, whatever the order in which files
// are initialised. Awake fills it and the Scene reset empties it, so callers of Instance() must be
// ready for null.
engine::Ref<RurozEquipTab>& instance() {
    static engine::Ref<RurozEquipTab> ref;
    return ref;
}
const engine::ResetRegistration kReset{"Equip handler", engine::ResetScope::Scene,
                                       [] { instance().reset(); }};

// Without a slider this does nothing, so the equip routes can still change the records when there
// is no menu to move.
void Back() {
    if (RurozUISlider* root = RurozUISlider::Instance()) root->TabBack();
}
void BackTwice() {
    if (RurozUISlider* root = RurozUISlider::Instance()) root->TabBackTwice();
}

enum class CheckOut { Gear, Rifle, Shotgun };

// The soldier cards of that soldier try the new item on.
void StartCheckOut(int soldier, CheckOut kind) {
    // The loop does not stop at the first match, because one soldier can be shown by more than one
    // preview.
    for (RurozSoldierPreview* preview : engine::World::FindObjectsOfType<RurozSoldierPreview>()) {
        if (preview->soldierID != soldier) continue;
        if (kind == CheckOut::Gear) preview->startCheckingOutGear();
        if (kind == CheckOut::Rifle) preview->startCheckingOutRifle();
        if (kind == CheckOut::Shotgun) preview->startCheckingOutShotgun();
    }
}

// Facegear has no case of its own and takes the default, so a new gear type would be reported as
// facegear until it gets a case here.
const char* GearTag(RurozListDataGear::GearType type) {
    switch (type) {
        case RurozListDataGear::Helmet:
            return "{hublane:event.changehelmet:player changes the helmet of a soldier}";
        case RurozListDataGear::Uniform:
            return "{hublane:event.changeuniform:player changes the uniform of a soldier}";
        case RurozListDataGear::Vest:
            return "{hublane:event.changearmor:player changes the armor of a soldier}";
        default:
            return "{hublane:event.changefacegear:player changes the facegear of a soldier}";
    }
}

}  // namespace

RurozEquipTab* RurozEquipTab::Instance() {
    return instance().get();
}

void RurozEquipTab::Awake() {
    // The last handler to wake wins: a second one would replace the first for callers of
    // Instance().
    instance() = this;
}

// The squad index is read on each call, so the number means a soldier of the squad selected at
// that moment. Callers test the result for null before they write to it.
RurozSaveDataSquaddie* RurozEquipTab::Soldier(int number) const {
    return RurozData::Instance()->GetSquaddie(PlayerValues::CurrentlySelectedSquadIndex(), number);
}

// Gives "" unless the entry is gear with alternate variants and the request's panel has colour
// options. The equip routes store that "" as well, which clears the variant left over from the
// piece worn before.
std::string RurozEquipTab::ChosenVariant() const {
    auto* gear = dynamic_cast<RurozListDataGear*>(data.get());
    RurozDetailPanel* panel = details.get();
    if (!gear || !gear->hasAlternateVariants || !panel || !panel->colorOptions) return "";
    return panel->colorOptions->getSelectedPrefab();
}

void RurozEquipTab::Fill(const std::vector<Row>& rows, int aSoldierID, int aConsumableSlot,
                         RurozWorkbenchDetailsPanel* aWorkbench) {
    soldierID = aSoldierID;
    consumableSlot = aConsumableSlot;
    workbench = aWorkbench;
    auto* tab = GetComponent<RurozItemListTab>();
    if (!tab) {
        Log::Error("the equip handler has no detail tab to fill");
        return;
    }
    // Rows without an entry are dropped, and both lists grow together so that one index fits both.
    // With rows A, empty, C the tab gets A and C; panel 1 then reads kept[1], which is C, while
    // rows[1] would be the empty row.
    std::vector<Row> kept;
    std::vector<RurozListDataItem*> entries;
    for (const Row& row : rows)
        if (row.entry) {
            kept.push_back(row);
            entries.push_back(row.entry);
        }
    tab->showHidden = true;
    // Runs for a panel while SetData builds the tab, and gives it the per-row part of the request.
    // Soldier is the same for the whole list; holder and gun differ by row.
    tab->preparePanel = [this, &kept](RurozDetailPanel& panel, RurozListDataItem&, int number) {
        const Row& row = kept[size_t(number)];
        panel.equipTab = this;
        panel.equipToID = soldierID;
        panel.equippedBy = row.equippedBy;
        // Row uses 0 for "no custom gun" but the panel uses an empty optional, so 0 must be turned
        // into nullopt here. Otherwise a catalogue entry would look like custom gun number 0.
        panel.customGunId = row.gunIndex != 0 ? std::optional<int32_t>(row.gunIndex) : std::nullopt;
    };
    tab->SetData(entries);
    // The callback holds a reference to the local `kept`, so it must not outlive this call.
    tab->preparePanel = nullptr;
    if (RurozUISlider* root = RurozUISlider::Instance()) root->RefreshTab(gameObject()->name());
}

// The panel is switched on before the request is checked, so it is active even when there turns
// out to be nothing to show.
void RurozEquipTab::StartTab() {
    RurozDetailPanel* panel = equipPanel.get();
    if (panel) panel->gameObject()->SetActive(true);
    RurozListDataItem* entry = data.get();
    // A custom gun is shown through the catalogue gun it was built on, which replaces `data` for
    // display. If the gun has no record or no base id, the entry from `data` is kept.
    if (gunData)
        if (RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(*gunData);
            gun && !gun->baseGunId.empty())
            entry = RurozListDataWeapon::GetGunEntry(gun->baseGunId);
    if (!entry) {
        Log::Info("Equip tab enabled without data!");
        return;
    }
    if (!panel) return;
    // The request fields go onto the panel before SetData, so that they are already in place when
    // the panel takes the entry.
    panel->equipTab = this;
    panel->customGunId = gunData;
    panel->equippedBy = equippedBy;
    panel->equipToID = soldierID;
    panel->SetData(entry);
}

void RurozEquipTab::DoEquip() {
    RurozGunSaveInfo* gun = gunData ? RurozSaveDataGuns::GunSave().Find(*gunData) : nullptr;
    if (gunData && !gun) {
        // The gun was sold or the map reloaded since the request was made.
        Log::Warning("equip refused: there is no custom gun " + std::to_string(*gunData));
        return;
    }
    // The order of these tests decides the route. The workbench comes first, whatever else is set.
    // With an entry, slot 1 gives SlotRequest; slot 0 with holder 3 gives ExchangeGear; slot 0
    // with holder 0 gives EquipEntry. A gun number reaches EquipGun only when `data` is empty, and
    // with neither of them the request means an empty slot.
    if (RurozWorkbenchDetailsPanel* bench = workbench.get()) return WorkbenchRequest(*bench);
    RurozListDataItem* entry = data.get();
    if (consumableSlot != 0 && entry) return SlotRequest();
    if (entry && equippedBy != 0) return ExchangeGear();
    if (entry) return EquipEntry();
    if (!gun) return EmptySlot();
    EquipGun(*gun);
}

void RurozEquipTab::WorkbenchRequest(RurozWorkbenchDetailsPanel& bench) {
    RurozListDataItem* entry = data.get();
    // `entry` may be null here, as dynamic_cast passes null through. A catalogue weapon without a
    // custom gun number also ends in this branch and changes nothing, since the workbench is only
    // given numbered guns.
    if (dynamic_cast<RurozListDataWeapon*>(entry) || gunData) {
        auto* weapon = dynamic_cast<RurozListDataWeapon*>(entry);
        // A refused gun keeps the workbench on the gun it showed, so the menu stays where it is.
        if (gunData && bench.SetData(weapon, *gunData))
            if (RurozUISlider* root = RurozUISlider::Instance())
                root->ScrollTo(RurozWorkbenchDetailsPanel::kPanelName);
        return;
    }
    if (auto* part = dynamic_cast<RurozListDataAttachment*>(entry)) {
        // If the bench does not accept the part, the menu stays where it is.
        if (!bench.SetIcon(part->attachmentType, part->icon, part->internalAttachmentId)) return;
        // Single steps back to the workbench: two from a part's equip panel, one from the list's "None" card,
        // which takes the part off at once.
        Back();
        RurozUISlider* root = RurozUISlider::Instance();
        // The panel is read after the first step back, so the second step is taken only if that
        // one did not already reach the workbench.
        if (root && root->GetCurrPanel() != RurozWorkbenchDetailsPanel::kPanelName) Back();
        return;
    }
    Log::Info("EmPtInEsS");
}

// Slot numbers start at 1 while the fields start at 0: slot 1 is invSlot0, and every other number
// falls to invSlot1. Callers therefore let only 1 and 2 through.
void RurozEquipTab::ClearSlot(RurozSaveDataSquaddie& soldier) const {
    (consumableSlot == 1 ? soldier.invSlot0 : soldier.invSlot1) = "";
    soldier.RefreshLinks();
    soldier.Save();
}

void RurozEquipTab::SlotRequest() {
    RurozListDataItem* entry = data.get();
    if (entry->name == "None") {
        if (consumableSlot == 1 || consumableSlot == 2)
            if (RurozSaveDataSquaddie* soldier = Soldier(soldierID)) ClearSlot(*soldier);
        // "None" goes back three steps in all, one more than a real consumable below.
        Back();
        BackTwice();
        return;
    }
    entry->OnEquip(soldierID, consumableSlot, false, std::nullopt);
    BackTwice();
}

// Trades one piece of gear between the soldier `r` and its present holder `w`. Both records must
// exist before either is touched, so a refused exchange leaves no half-done swap, though the menu
// still steps back.
void RurozEquipTab::ExchangeGear() {
    auto* gear = dynamic_cast<RurozListDataGear*>(data.get());
    RurozSaveDataSquaddie* r = Soldier(soldierID);
    RurozSaveDataSquaddie* w = Soldier(equippedBy);
    if (!gear) {
        Log::Info("Can only swap gear!");
        BackTwice();
        return;
    }
    if (!r || !w) {
        Log::Warning("exchange refused: soldier " + std::to_string(soldierID) + " or " +
                     std::to_string(equippedBy) + " has no record");
        BackTwice();
        return;
    }
    // Both numbers can name the same soldier. Then nothing is swapped, and only the newly chosen
    // variant is written.
    bool differ = r != w;
    std::string variant = ChosenVariant();
    Hublane::Event(GearTag(gear->gearType));
    // The soldier's old values are copied first because they are overwritten next. Say `r` wears A
    // in red, `w` wears B in blue, and green was chosen: `r` ends with B in green and `w` with A
    // in red. The holder's blue is dropped, since the new choice replaces it.
    auto exchange = [&](std::string RurozSaveDataSquaddie::*piece, std::string RurozSaveDataSquaddie::*alt) {
        if (differ) {
            std::string rPiece = r->*piece;
            std::string rAlt = r->*alt;
            r->*piece = w->*piece;
            w->*piece = rPiece;
            w->*alt = rAlt;
        }
        r->*alt = variant;
    };
    switch (gear->gearType) {
        case RurozListDataGear::Helmet:
            exchange(&RurozSaveDataSquaddie::helmet, &RurozSaveDataSquaddie::alternateHelmet);
            break;
        case RurozListDataGear::Uniform:
            exchange(&RurozSaveDataSquaddie::uniform, &RurozSaveDataSquaddie::alternateUniform);
            break;
        case RurozListDataGear::Vest:
            // A vest has no variant field, so a bare swap is enough.
            if (differ) std::swap(r->vest, w->vest);
            break;
        case RurozListDataGear::Facegear:
            exchange(&RurozSaveDataSquaddie::facegear, &RurozSaveDataSquaddie::alternateFacegear);
            break;
    }
    StartCheckOut(soldierID, CheckOut::Gear);
    r->Save();
    if (differ) w->Save();
    r->RefreshLinks();
    if (differ) w->RefreshLinks();
    BackTwice();
}

void RurozEquipTab::EquipEntry() {
    RurozListDataItem* entry = data.get();
    // The variant is read before OnEquip and written after it, so the player's choice has the last
    // word over the record. That is why the record is saved again below.
    std::string variant = ChosenVariant();
    entry->OnEquip(soldierID, 0, false, std::nullopt);
    if (auto* gear = dynamic_cast<RurozListDataGear*>(entry)) {
        Hublane::Event(GearTag(gear->gearType));
        if (gear->gearType != RurozListDataGear::Vest)
            if (RurozSaveDataSquaddie* s = Soldier(soldierID)) {
                if (gear->gearType == RurozListDataGear::Helmet) s->alternateHelmet = variant;
                if (gear->gearType == RurozListDataGear::Uniform) s->alternateUniform = variant;
                if (gear->gearType == RurozListDataGear::Facegear) s->alternateFacegear = variant;
                s->Save();
            }
        StartCheckOut(soldierID, CheckOut::Gear);
    }
    // Taking gear off with "None" goes back one step; a real item goes back two.
    if (dynamic_cast<RurozListDataGear*>(entry) && entry->name == "None")
        Back();
    else
        BackTwice();
}

void RurozEquipTab::EmptySlot() {
    // With slot 0 there is nothing to empty, so the request ends here without moving the menu.
    if (consumableSlot != 1 && consumableSlot != 2) return;
    // An empty slot stays empty: no item, and never one without a name, goes to the inventory.
    if (RurozSaveDataSquaddie* soldier = Soldier(soldierID)) ClearSlot(*soldier);
    Back();
}

void RurozEquipTab::EquipGun(RurozGunSaveInfo& gun) {
    Hublane::Event("{hublane:event.changeweapon:player changes the weapon of a soldier}");
    RurozSaveDataSquaddie* r = Soldier(soldierID);
    if (!r) {
        Log::Warning("equip refused: soldier " + std::to_string(soldierID) + " has no record");
        return;
    }
    RurozSaveDataSquaddie* w = equippedBy != 0 ? Soldier(equippedBy) : nullptr;
    // When the holder has a record, the two soldiers trade gun numbers, so the holder gets the
    // other's old gun instead of being left without one. If `equippedBy` is 0 or has no record,
    // the gun is simply assigned below, and the equip sound plays only then.
    if (w) {
        std::swap(r->gunId, w->gunId);
        r->Save();
        w->Save();
        r->RefreshLinks();
        w->RefreshLinks();
    } else {
        r->gunId = gun.gunIndex;
        r->Save();
        r->RefreshLinks();
        engine::AudioController::Play("EquipWeapon");
    }
    // Other gun types start no check-out; the menu still goes back.
    if (gun.myType == Gun::shotgun) StartCheckOut(soldierID, CheckOut::Shotgun);
    if (gun.myType == Gun::assault || gun.myType == Gun::sniper) StartCheckOut(soldierID, CheckOut::Rifle);
    BackTwice();
}
