/*
 * Converts a soldier's gun, part and consumable ids to and from text, finds their catalogue
 * records and moves the store's equipped counts when a gun or part is swapped. One table of member
 * pointers sets the order for Load, Save and RestoreEquippedItemsToPool. The constructors and Load
 * set ids without touching the counts; only the swaps and the restore change them.
 */
#include "combat/equipment/Loadout.h"

#include "combat/equipment/Inventory.h"
#include "engine/log/Log.h"

#include <iterator>

namespace {

// An empty id is an ordinary empty slot and gives nullptr without a warning. The catalogue owns
// the record, so the pointer must not be kept across a rebuild of the tables.
EquipmentPiece* CatalogueRecord(const std::string& id) {
    if (id.empty()) return nullptr;
    EquipmentPiece* piece = Inventory::allEquipment.find(id);
    if (!piece) engine::Log::Warning("the equipment store lists no item \"" + id + "\"");
    return piece;
}

// The 13 ids of the text form, in its order (side rail before upper rail).
constexpr std::string Loadout::*kTextForm[] = {
    &Loadout::gunId,       &Loadout::stockId,  &Loadout::triggerId,    &Loadout::magazineId,
    &Loadout::opticsId,    &Loadout::barrelId, &Loadout::railSystemId, &Loadout::sideRailId,
    &Loadout::upperRailId, &Loadout::gripId,   &Loadout::muzzleId,     &Loadout::invSlot0,
    &Loadout::invSlot1};
// The text form identifies an id only by its position, so moving or inserting an entry above would
// make texts already saved fill the wrong slots.
constexpr size_t kTextFormIds = std::size(kTextForm);

// "none" marks an empty item slot.
EquipmentPiece* ItemSlotRecord(const std::string& id) {
    return id == "none" ? nullptr : CatalogueRecord(id);
}

}  // namespace

Loadout::Loadout(bool defaultLoadout) {
    if (!defaultLoadout) return;
    // Side rail, upper rail and grip are not set here and stay empty.
    gunId = "gunM4";
    triggerId = "triggerMILSPEC";
    stockId = "stockLE6";
    magazineId = "magazineUSGI30";
    opticsId = "opticsCarryHandle";
    barrelId = "barrel145";
    muzzleId = "muzzleA2Birdcage";
    railSystemId = "railSystemM4Grips";
    invSlot0 = "none";
    invSlot1 = "none";
}

Loadout::Loadout(std::string_view loadoutFromString) {
    Load(loadoutFromString);
}

Loadout::Loadout(std::string gun, std::string slot0, std::string slot1)
    : gunId(std::move(gun)), invSlot0(std::move(slot0)), invSlot1(std::move(slot1)) {}

void Loadout::Load(std::string_view s) {
    if (s.empty()) return;
    size_t part = 0;
    size_t start = 0;
    // Ends at the last piece or at the 13th id, whichever comes first. For "gunM4*stockLE6" the
    // second pass finds no "*", sets stockId and leaves with part at 2, so the other eleven ids
    // keep their values. An empty piece between two "*" empties its slot, and text after the 13th
    // id is ignored.
    while (part < kTextFormIds) {
        size_t end = s.find('*', start);
        this->*kTextForm[part++] =
            std::string(s.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (part < kTextFormIds)
        engine::Log::Warning("loadout text \"" + std::string(s) + "\" holds " + std::to_string(part) +
                             " of 13 ids; the others are left as they were");
}

std::string Loadout::Save() const {
    std::string text;
    for (size_t i = 0; i < kTextFormIds; ++i) {
        if (i > 0) text += '*';
        text += this->*kTextForm[i];
    }
    return text;
}

// The ids stay in the loadout, so a second call would lower the same counts again.
void Loadout::RestoreEquippedItemsToPool() const {
    for (size_t i = 0; i < kTextFormIds; ++i) {
        const std::string& id = this->*kTextForm[i];
        if (id.empty() || id == "none") continue;
        Inventory::InventoryEquipmentPiece* holding = Inventory::Holding(id);
        if (holding && !holding->isStock) --holding->equipped;
    }
}

// Moves only the gun's own id and count; the part slots keep what they held.
bool Loadout::swapGun(const std::string& gunID) {
    if (gunID == gunId || gunID.empty()) return false;
    if (!gunId.empty()) Inventory::ChangeEquipped(gunId, -1);
    Inventory::ChangeEquipped(gunID, +1);
    gunId = gunID;
    return true;
}

// Going from "a" to "b" lowers a's count by one and raises b's by one. An empty side is skipped,
// so filling an empty slot only raises a count and emptying one only lowers it. The slot comes by
// reference so that one routine serves every part slot.
bool Loadout::SwapPart(std::string& slot, const std::string& newId) {
    if (newId == slot) return false;
    if (!slot.empty()) Inventory::ChangeEquipped(slot, -1);
    if (!newId.empty()) Inventory::ChangeEquipped(newId, +1);
    slot = newId;
    return true;
}

EquipmentPiece* Loadout::getGun() const {
    return CatalogueRecord(gunId);
}
EquipmentPiece* Loadout::getStock() const {
    return CatalogueRecord(stockId);
}
EquipmentPiece* Loadout::getTrigger() const {
    return CatalogueRecord(triggerId);
}
EquipmentPiece* Loadout::getMagazine() const {
    return CatalogueRecord(magazineId);
}
EquipmentPiece* Loadout::getOptics() const {
    return CatalogueRecord(opticsId);
}
EquipmentPiece* Loadout::getBarrel() const {
    return CatalogueRecord(barrelId);
}
EquipmentPiece* Loadout::getRailSystem() const {
    return CatalogueRecord(railSystemId);
}
EquipmentPiece* Loadout::getUpperRail() const {
    return CatalogueRecord(upperRailId);
}
EquipmentPiece* Loadout::getSideRail() const {
    return CatalogueRecord(sideRailId);
}
EquipmentPiece* Loadout::getGrip() const {
    return CatalogueRecord(gripId);
}
EquipmentPiece* Loadout::getMuzzle() const {
    return CatalogueRecord(muzzleId);
}
EquipmentPiece* Loadout::getInvSlot0() const {
    return ItemSlotRecord(invSlot0);
}
EquipmentPiece* Loadout::getInvSlot1() const {
    return ItemSlotRecord(invSlot1);
}
