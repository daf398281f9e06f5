#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/equipment/EquipmentPiece.h"

// The equipment store: every known equipment id with its prices, type and stock flag (the text resource
// "itemTypes", one "id|typeword|silver|gold|T" a line) and the player's owned and equipped count of each
// (the settings key "InventoryEquipmentStates"). The tables are process-wide; every construction rebuilds
// them from the resource and the settings store.
class Inventory {
public:
    // The player's holding of one id.
    struct InventoryEquipmentPiece {
        bool isStock = false;
        int32_t owned = 0;
        // Owned pieces that sit in some loadout.
        int32_t equipped = 0;
        bool Available() const { return owned != equipped; }
    };

    // Catalogue records by id, iterated in the order of the resource's lines.
    class EquipmentCatalogue {
    public:
        using Pieces = std::vector<std::unique_ptr<EquipmentPiece>>;

        EquipmentPiece* find(std::string_view id) const;
        bool contains(std::string_view id) const { return find(id) != nullptr; }
        // Adds the piece under its id; false (nothing added) when the id is there already.
        bool add(std::unique_ptr<EquipmentPiece> piece);
        void clear();
        size_t size() const { return pieces_.size(); }
        Pieces::const_iterator begin() const { return pieces_.begin(); }
        Pieces::const_iterator end() const { return pieces_.end(); }

    private:
        Pieces pieces_;
        std::unordered_map<std::string, size_t> index_;
    };

    using StatusMap = std::map<std::string, InventoryEquipmentPiece, std::less<>>;

    static EquipmentCatalogue allEquipment;
    static StatusMap equipmentStatus;

    // Declared with the store; nothing uses them.
    std::map<std::string, int32_t> consumables;
    bool isSquadInventory = false;

    // Rebuilds both tables (LoadInventoryItems).
    Inventory();

    // Rebuilds the catalogue from "itemTypes", then the holdings.
    static void LoadInventoryItems();
    static EquipmentPiece::EquipmentType StringToEquipmentType(std::string_view word);
    // Rebuilds the holdings from the settings store. Stored text that cannot be read (not a JSON object,
    // or a member that is not "owned,equipped[,stock]") is logged and the affected holdings start empty;
    // the stored text is then kept as it is until the holdings change.
    static void LoadInventoryEquipmentStates();
    // Writes the holdings to the settings store (not flushed).
    static void SaveInventoryEquipmentStates();

    static std::vector<std::string> AllEquipmentIdsOfType(EquipmentPiece::EquipmentType type);
    static std::vector<EquipmentPiece*> AllEquipmentPiecesOfType(EquipmentPiece::EquipmentType type);
    // Ids the store does not hold are logged and count as unavailable (0 available).
    static bool isItemAvailable(std::string_view itemID);
    static bool isItemAvailable(const EquipmentPiece& eP) { return isItemAvailable(eP.equipmentId); }
    static int32_t numAvailableInInventory(std::string_view itemID);
    static int32_t numAvailableInInventory(const EquipmentPiece& eP) {
        return numAvailableInInventory(eP.equipmentId);
    }

    // The holding of an id; nullptr (logged) when the store holds none.
    static InventoryEquipmentPiece* Holding(std::string_view itemID);
    // Moves the equipped count of an id by `delta`; an id the store does not hold is logged and skipped.
    static void ChangeEquipped(std::string_view itemID, int32_t delta);
    // A swap of gun parts that the stored soldier records cannot keep (their parts live in the custom gun
    // records): the equipped count moved from `from` to `to` (either may be empty) in memory, and the store
    // writes the counts without the move, so after a restart they match what the soldiers wear.
    static void RecordUnstoredMove(std::string_view from, std::string_view to);
    // The JSON text that SaveInventoryEquipmentStates stores.
    static std::string EncodeEquipmentStates();

    // Empties both tables.
    static void ResetForTests();

private:
    // When the stored states could not be read: the holdings as they were made from them, so that a
    // save leaves the stored text alone until something has changed.
    static bool storedStatesUnreadable_;
    // Net equipped moves by id that no stored record keeps (RecordUnstoredMove).
    static std::map<std::string, int32_t, std::less<>> unstoredMoves_;
    static std::string statesAsRead_;
};
