#pragma once
#include <cstdint>

// End-of-mission values of the older popup. Nothing sets them; PARValues fills the popup's wound counters
// from the battle squad.
class GameEnd {
public:
    GameEnd() = delete;

    enum class endType : int32_t { victory = 0, loss = 1, inProgess = 2 };

    static endType howEnded;
    static int32_t silverRewarded;
    static float timeStarted;

    static void PARValues();
    static void ResetValues();
};
