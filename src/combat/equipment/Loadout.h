#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class EquipmentPiece;

// What one soldier carries and wears, as ids: the gun and its ten part slots, two consumable slots
// ("none" when empty) and the clothing, each clothing slot with an alternate worn instead when set. An
// empty id means the slot holds nothing. The part swaps keep the equipment store's equipped counts in
// step. The text form joins the 13 gun and consumable ids with "*".
class Loadout {
public:
    // Index of the soldier's custom gun in the campaign's gun records.
    int32_t rurozGunID = 0;
    std::string gunId;
    std::string stockId;
    std::string triggerId;
    std::string magazineId;
    std::string opticsId;
    std::string barrelId;
    std::string railSystemId;
    std::string upperRailId;
    std::string sideRailId;
    std::string gripId;
    std::string muzzleId;
    std::string invSlot0;
    std::string invSlot1;
    std::string uniform;
    std::string alternateUniform;
    std::string vest;
    std::string helmet;
    std::string alternateHelmet;
    std::string facegear;
    std::string alternateFacegear;

    Loadout() = default;
    // With true, the standard rifle with its parts and two empty item slots; with false, as Loadout().
    explicit Loadout(bool defaultLoadout);
    explicit Loadout(std::string_view loadoutFromString);
    // Keeps a string literal from choosing the bool constructor.
    explicit Loadout(const char* loadoutFromString) : Loadout(std::string_view(loadoutFromString)) {}
    Loadout(std::string gunId, std::string invSlot0, std::string invSlot1);

    // Fills the 13 gun and consumable ids from the text form; an empty text changes nothing. A text of
    // fewer than 13 parts fills the ids it has, leaves the rest and logs a warning.
    void Load(std::string_view s);
    std::string Save() const;
    Loadout Copy() const { return *this; }
    // Gives the loadout's non-stock pieces back to the store (lowers their equipped counts).
    void RestoreEquippedItemsToPool() const;

    // The store's catalogue record of each slot's id; nullptr for an empty slot or an unknown id.
    EquipmentPiece* getGun() const;
    EquipmentPiece* getStock() const;
    EquipmentPiece* getTrigger() const;
    EquipmentPiece* getMagazine() const;
    EquipmentPiece* getOptics() const;
    EquipmentPiece* getBarrel() const;
    EquipmentPiece* getRailSystem() const;
    EquipmentPiece* getUpperRail() const;
    EquipmentPiece* getSideRail() const;
    EquipmentPiece* getGrip() const;
    EquipmentPiece* getMuzzle() const;
    EquipmentPiece* getInvSlot0() const;
    EquipmentPiece* getInvSlot1() const;

    // Each answers whether it set the slot. The gun is never emptied by a swap; a part slot may be.
    bool swapGun(const std::string& gunID);
    bool swapStock(const std::string& stockID) { return SwapPart(stockId, stockID); }
    bool swapTrigger(const std::string& triggerID) { return SwapPart(triggerId, triggerID); }
    bool swapMagazine(const std::string& magazineID) { return SwapPart(magazineId, magazineID); }
    bool swapOptics(const std::string& opticsID) { return SwapPart(opticsId, opticsID); }
    bool swapBarrel(const std::string& barrelID) { return SwapPart(barrelId, barrelID); }
    bool swapRailSystem(const std::string& railSystemID) { return SwapPart(railSystemId, railSystemID); }
    bool swapUpperRail(const std::string& upperRailID) { return SwapPart(upperRailId, upperRailID); }
    bool swapSideRail(const std::string& sideRailID) { return SwapPart(sideRailId, sideRailID); }
    bool swapGrip(const std::string& gripID) { return SwapPart(gripId, gripID); }
    bool swapMuzzle(const std::string& muzzleID) { return SwapPart(muzzleId, muzzleID); }
    // The consumable slots are not counted by the store.
    bool swapInvSlot0(const std::string& id) {
        invSlot0 = id;
        return true;
    }
    bool swapInvSlot1(const std::string& id) {
        invSlot1 = id;
        return true;
    }

    // Puts `newId` in a part slot, moving the equipped counts from the piece it held; false when it held
    // `newId` already.
    static bool SwapPart(std::string& slot, const std::string& newId);
};
