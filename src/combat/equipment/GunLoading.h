#pragma once
#include <cstdint>
#include <optional>
#include <string>

class Character;
class Gun;
namespace engine {
class Object;
}

// Which gun model goes into a combatant's hand, with which parts and statistics. The combatant keeps the
// result: the gun as its held gun, the sight range as its sight distance. Each load destroys the gun held
// before (`held`, may be none).
class GunLoading {
public:
    struct Loaded {
        Gun* gun = nullptr;  // none when not even the fallback model exists
        // The range authored on the model, which the holder sees to.
        float sightRange = 0.f;
    };

    // The stock model of `gunId` ("AR15" when empty; store ids are mapped to catalogue guns), looked for
    // in "Equipment/Guns NEW/" and "Equipment/Guns/", each with and without the menu prefix "MK_". When
    // none exists, the fallback model with a warning.
    static Loaded LoadGun(const std::string& gunId, Character* holder, engine::Object* handle, Gun* held);
    // The custom gun of record `index` (menu models when `marketplace`), with the catalogue statistics of
    // the gun it was bought as and its fitted parts. A missing record is never made here: nullopt (logged
    // once a campaign exists), the held gun untouched, the records and the silver unchanged.
    static std::optional<Loaded> LoadGunFromRurozDatabase(int32_t index, bool marketplace, Character* holder,
                                                          engine::Object* handle, Gun* held);
};
