#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The legacy menu's progression: the fuel a deployment spends and the unlock limits of the room-select
// screen. Its values are process-wide and the first instance is kept across scene loads; a later one
// destroys its own object. Fuel has no floor and nothing regenerates it.
class CampaignProgression : public engine::Component {
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* kFuelKey = "Fuel";
    static constexpr const char* kFuelTimeKey = "LastFuelTime";
    static constexpr const char* kHealTimeKey = "LastHealTime";

    static engine::Ref<CampaignProgression> cp;
    static int32_t fuel;
    static Clock::time_point lastFuelChange;
    static Clock::time_point lastHealthChange;
    static int32_t lastAreaUnlocked;
    static std::vector<int32_t> roomsUnlockedPerArea;

    // Spends fuel: it may go below zero.
    static void UseFuel(int32_t fuelToUse);
    // A stored "YYYY-MM-DD HH:MM:SS" (UTC); none for any other text.
    static std::optional<Clock::time_point> ParseTime(const std::string& text);

    static void ResetStatics();

protected:
    void Awake() override;

private:
    static Clock::time_point StoredTime(const char* key, Clock::time_point now);
};
