#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "combat/equipment/EquipmentPiece.h"

class CharacterInfo;

// Gun parts swapped onto soldiers in this process that their stored records cannot keep: a stored soldier
// holds no part ids (a gun's parts live in its custom gun record), so such a swap lasts until the process
// ends. Every reload of the player's records (a battle starts with one) puts the parts back on the soldiers
// they were swapped onto, with their equipped counts, so the battle's soldier carries them. The store keeps
// writing the counts without them (Inventory::RecordUnstoredMove), so after a restart the stored counts
// match the stored loadouts.
class UnstoredPartSwaps {
public:
    using Type = EquipmentPiece::EquipmentType;

    // `soldier` now wears `to` in the part slot of `type`, where he wore `from`.
    static void Record(const CharacterInfo& soldier, Type type, const std::string& from,
                       const std::string& to);
    // Puts the parts swapped onto this soldier back in his loadout, moving the equipped counts; for a
    // soldier just read from the store.
    static void Reapply(CharacterInfo& soldier);

    static void ResetForTests() { worn_.clear(); }

private:
    // (squad, soldier, part kind) -> the id worn there.
    static std::map<std::tuple<int32_t, int32_t, Type>, std::string> worn_;
};
