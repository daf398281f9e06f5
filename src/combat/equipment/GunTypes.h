#pragma once
#include <cstdint>

// The kinds of gun. Gun takes them as its own names (Gun::gunType, Gun::sniper); they live apart so that the
// stat bonuses, which name a gun kind, need not include the gun.
struct GunTypes {
    // The member names are also used as text in string-table keys.
    enum gunType : int32_t { assault = 0, shotgun = 1, pistol = 2, sniper = 3 };
};
