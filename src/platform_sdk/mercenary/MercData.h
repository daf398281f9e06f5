#pragma once
#include <cstdint>
#include <string>

class CharacterInfo;

// A mercenary as it travels to and from the mercenary service.
struct MercData {
    std::string mFirstName = "Default";
    std::string mLastName = "Default";
    int32_t mPlayerID = 0;
    int16_t mMaxHealth = 1;
    uint8_t mSpeed = 50, mAccuracy = 50, mReaction = 50, mEvasion = 50, mSpecial = 50;
    uint8_t mLevel = 1;
    int32_t mGameCount = 0, mKillCount = 0, mXPGained = 0;

    MercData() = default;
    // The soldier's names, ratings and level, his maximum health from his health rating.
    explicit MercData(const CharacterInfo& soldier);
};
