/*
 * Keeps the campaign's fuel and its timestamps in statics, filled from the stored values when the
 * first instance awakes. That instance survives scene changes, and later ones remove themselves.
 * Stored times pass through ParseTime(), and whatever cannot be read counts as the present.
 */
#include "menus/legacy/CampaignProgression.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "shell/ZiruvOrava.h"

engine::Ref<CampaignProgression> CampaignProgression::cp;
int32_t CampaignProgression::fuel = 20;
CampaignProgression::Clock::time_point CampaignProgression::lastFuelChange;
CampaignProgression::Clock::time_point CampaignProgression::lastHealthChange;
int32_t CampaignProgression::lastAreaUnlocked = 0;
std::vector<int32_t> CampaignProgression::roomsUnlockedPerArea{7};

namespace {
const engine::ResetRegistration kReset{"CampaignProgression", engine::ResetScope::Process,
                                       [] { CampaignProgression::ResetStatics(); }};
}  // namespace

// Repeats the initial values of the definitions above; a changed default has to be changed in both
// places, and the fuel also in Awake().
void CampaignProgression::ResetStatics() {
    cp = {};
    fuel = 20;
    lastFuelChange = lastHealthChange = {};
    lastAreaUnlocked = 0;
    roomsUnlockedPerArea = {7};
}

std::optional<CampaignProgression::Clock::time_point> CampaignProgression::ParseTime(
    const std::string& text) {
    // The shape is checked first because sscanf alone is lenient: it would take single digits,
    // signs and trailing text.
    static constexpr std::string_view kForm = "0000-00-00 00:00:00";
    if (text.size() != kForm.size()) return std::nullopt;
    for (size_t i = 0; i < kForm.size(); ++i)
        if (kForm[i] == '0' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != kForm[i])
            return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    // Digits in the right places can still be no date: "2023-02-30 10:00:00" fails date.ok(), and
    // hour 24 is refused.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // The fields are taken as UTC; no time zone is applied.
    return sys_days{date} + hours{h} + minutes{mi} + seconds{s};
}

CampaignProgression::Clock::time_point CampaignProgression::StoredTime(const char* key,
                                                                       Clock::time_point now) {
    // A key never stored is normal and gives now without a warning; only unreadable text is
    // logged, cut to 40 characters.
    if (!ZiruvOrava::HasKey(key)) return now;
    const std::string stored = ZiruvOrava::GetString(key, "");
    if (std::optional<Clock::time_point> t = ParseTime(stored)) return *t;
    engine::Log::Warning(std::string("CampaignProgression: the stored \"") + key +
                         "\" is no date and time (\"" + stored.substr(0, 40) + "\"); it counts as now");
    return now;
}

void CampaignProgression::Awake() {
    // A second instance destroys its object and returns before loading, so the running values are
    // not overwritten from storage.
    if (cp) {
        engine::Object::Destroy(gameObject());
        return;
    }
    cp = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    fuel = ZiruvOrava::GetInt(kFuelKey, 20);
    // Read once, so that both times are equal when neither is stored.
    const Clock::time_point now = Clock::now();
    lastFuelChange = StoredTime(kFuelTimeKey, now);
    lastHealthChange = StoredTime(kHealTimeKey, now);
}

void CampaignProgression::UseFuel(int32_t fuelToUse) {
    // A stored count near the integer's limit saturates rather than wraps.
    const int64_t left = int64_t(fuel) - fuelToUse;
    // The 64-bit difference is clamped before narrowing: INT32_MIN less 1 stays INT32_MIN. A
    // negative fuelToUse adds fuel.
    fuel = int32_t(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
    lastFuelChange = Clock::now();
    ZiruvOrava::SetInt(kFuelKey, fuel);
}
