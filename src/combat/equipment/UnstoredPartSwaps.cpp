/*
 * Remembers the part last swapped onto each soldier's slot and puts it back once the soldier has
 * been read afresh. Record notes the swap and reports the move to the store, leaving the loadout
 * alone; Reapply changes the loadout itself and then reports the move.
 */
#include "combat/equipment/UnstoredPartSwaps.h"

#include "combat/CharacterInfo.h"
#include "combat/equipment/Inventory.h"
#include "engine/core/ResetRegistry.h"

std::map<std::tuple<int32_t, int32_t, UnstoredPartSwaps::Type>, std::string> UnstoredPartSwaps::worn_;

namespace {

// The soldier's part slot of a kind, for the kinds a soldier's gun has a slot for; nullptr otherwise.
std::string* PartSlot(Loadout& l, UnstoredPartSwaps::Type type) {
    using Type = UnstoredPartSwaps::Type;
    switch (type) {
        case Type::Stock:
            return &l.stockId;
        case Type::Trigger:
            return &l.triggerId;
        case Type::Grip:
            return &l.gripId;
        case Type::SightsOptics:
            return &l.opticsId;
        case Type::UpperRail:
            return &l.upperRailId;
        case Type::RailSystem:
            return &l.railSystemId;
        case Type::Magazine:
            return &l.magazineId;
        case Type::Muzzle:
            return &l.muzzleId;
        case Type::SideRail:
            return &l.sideRailId;
        default:
            return nullptr;
    }
}

}  // namespace

void UnstoredPartSwaps::Record(const CharacterInfo& soldier, Type type, const std::string& from,
                               const std::string& to) {
    if (from == to) return;
    // A later swap replaces the entry: after a to b and b to c, only c is put back. An empty `to`
    // is kept as well, so Reapply empties that slot.
    worn_[{soldier.squadID, soldier.soldierID, type}] = to;
    Inventory::RecordUnstoredMove(from, to);
}

void UnstoredPartSwaps::Reapply(CharacterInfo& soldier) {
    for (const auto& [key, id] : worn_) {
        const auto& [squad, number, type] = key;
        if (squad != soldier.squadID || number != soldier.soldierID) continue;
        std::string* slot = PartSlot(soldier.loadout, type);
        if (!slot) continue;
        // Copied because SwapPart overwrites the slot, and the reported move needs the id it held
        // before.
        const std::string stored = *slot;
        // SwapPart raises the equipped count in memory, and the recorded move keeps that change
        // out of the stored counts. If the soldier already wears the part, neither happens.
        if (Loadout::SwapPart(*slot, id)) Inventory::RecordUnstoredMove(stored, id);
    }
}

namespace {
const engine::ResetRegistration kReset{"UnstoredPartSwaps", engine::ResetScope::Process,
                                       [] { UnstoredPartSwaps::ResetForTests(); }};
}  // namespace
