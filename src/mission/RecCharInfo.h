#pragma once
#include <cstdint>

// What a character looked like at the start of a recorded turn; the base of the soldiers' and enemies'
// records.
struct RecCharInfo {
    explicit RecCharInfo(int32_t health) : health(health) {}
    int32_t health = 0;
};
