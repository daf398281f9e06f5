#pragma once
#include <optional>
#include <string>

#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozGunSaveMap.h"
#include "campaign/RurozSaveDataItem.h"

// The record "GunDatabase": every custom gun the player owns, in one process-wide map by gun number that
// this record packs into `items` when saved and rebuilds when loaded. The battle reads the map directly
// and can fill it from the store itself (Initialize) when the menus never ran.
class RurozSaveDataGuns : public RurozSaveDataItem {
public:
    static constexpr char separator = '`';

    std::optional<std::string> items;

    static RurozGunSaveMap& GunSave();
    static int32_t& highestGunIndex();

    // Empties the map and the counter (tests).
    static void ResetForTests() {
        GunSave().Clear();
        highestGunIndex() = 0;
    }

    // Fills an empty map straight from the stored record; a map holding any gun is left alone.
    static void Initialize();

    // Stores a new custom gun built from the template and answers the highest gun number. With
    // `useHighestGunIndex` the gun takes the next number; otherwise it takes `indexToUse`, which is also
    // its gunIndex, so a gun's number is always its key. A number already held is refused (logged) and
    // nothing is replaced.
    int32_t Add(const RurozGunSaveInfo& aTemplate, std::string name, bool useHighestGunIndex,
                int32_t indexToUse);
    // Removes the gun keyed by its number, if present.
    void Remove(const RurozGunSaveInfo& gun);
    // True when at least one gun is carried by no soldier.
    bool HaveGuns() const;
    // Whether a soldier of a created squad carries the custom gun; the first match (squads 1..8, soldiers
    // 1..4) sets `gunOwner` and `squadOwner`, which are 0 otherwise. The menus ask it as
    // RurozOwnedWeaponList::GunIdInUse.
    static bool GunIdInUse(int gunId, int& gunOwner, int& squadOwner);

    void Save() override;
    void Load() override;

    // The packed text of the map, and the map rebuilt from such a text; a malformed entry is logged and
    // skipped, the others are read.
    static std::string PackItems();
    static void LoadFromItems(const std::string& text);

protected:
    std::vector<SaveField> SaveFields() override { return {{"items", &items}}; }
};
