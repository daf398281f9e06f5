#pragma once
#include <map>
#include <string>

// Where the two equipment id spaces meet. The catalogue ("Data": guns by entry name, parts by internal
// attachment id, clothing by entry name) is the battle's id space: every battle model is named by a
// catalogue id. The equipment store ("itemTypes"), the loadouts and the stored soldier records keep their
// own ids, which this table maps, so stored records stay readable as they are.
class EquipmentIds {
public:
    // The gun every soldier carries in the tutorial, and the gun of a default custom gun record.
    static constexpr const char* kTutorialGun = "Blueprint_SOPMOD";
    static constexpr const char* kDefaultGunRecord = "Blueprint_SOPMOD";
    // The catalogue gun the menus show for a soldier whose gun is unknown.
    static constexpr const char* kMenuFallbackGun = "1M4A1";
    // The gun model loaded when none exists for the asked id.
    static constexpr const char* kFallbackGunModel = "Equipment/Guns/MK_Blueprint_AR15_Base";

    // The battle id of `id`: the catalogue id a store id maps to, "" for a store part that fits nothing on
    // a battle gun (the standard parts a gun comes with, and the kinds without a slot), `id` itself for
    // anything else. A leading "MK_" (the menu models) is kept in front of the result.
    static std::string BattleId(const std::string& id);
    // The whole table: store id -> battle id.
    static const std::map<std::string, std::string>& Table();
};
