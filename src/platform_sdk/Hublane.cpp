#include "platform_sdk/Hublane.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioController.h"
#include "engine/core/ResetRegistry.h"
#include "engine/store/SettingsStore.h"
#include "engine/log/Log.h"

#include <utility>

namespace {
std::optional<Hublane::IconSize> lastIconSize;
std::deque<Hublane::SentEvent> sent;
std::deque<std::string> ads;
int reviews = 0;

void keep(Hublane::SentEvent event) {
    sent.push_back(std::move(event));
    if (sent.size() > Hublane::kSentEventsKept) sent.pop_front();
}
}  // namespace

void Hublane::Event(const std::string& tag) {
    keep({tag, std::nullopt});
}

void Hublane::Event(const std::string& tag, float value) {
    keep({tag, value});
}

const std::deque<Hublane::SentEvent>& Hublane::sentEvents() {
    return sent;
}

namespace {
std::deque<Hublane::TypedEvent> typed;
}  // namespace

void Hublane::SendTypedEvent(TypedEvent event) {
    typed.push_back(std::move(event));
    if (typed.size() > kSentEventsKept) typed.pop_front();
}

const std::deque<Hublane::TypedEvent>& Hublane::typedEvents() {
    return typed;
}

void Hublane::LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                       const std::string& string2, const std::string& string3) {
    SendTypedEvent({type,
                    {{"int1", std::to_string(int1)},
                     {"int2", std::to_string(int2)},
                     {"int3", std::to_string(int3)},
                     {"string1", string1},
                     {"string2", string2},
                     {"string3", string3}}});
}

namespace {
constexpr const char* kMusicVolume = "HublaneMusicVolume";
constexpr const char* kSoundFxVolume = "HublaneSoundFxVolume";

float StoredVolume(const char* key) {
    float v = engine::SettingsStore::GetFloat(key, 1.f);
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 1.f;
}

void StoreVolume(const char* key, const char* category, float volume) {
    if (!std::isfinite(volume)) {
        engine::Log::Warning(std::string("Hublane: volume not a number for ") + category + "; ignored");
        return;
    }
    volume = std::clamp(volume, 0.f, 1.f);
    engine::SettingsStore::SetFloat(key, volume);
    engine::AudioController::SetCategoryVolume(category, volume);
}
}  // namespace

float Hublane::GameMusicVolume() {
    return StoredVolume(kMusicVolume);
}

void Hublane::GameMusicVolume(float volume) {
    StoreVolume(kMusicVolume, "Music", volume);
}

float Hublane::GameSoundFxVolume() {
    return StoredVolume(kSoundFxVolume);
}

void Hublane::GameSoundFxVolume(float volume) {
    StoreVolume(kSoundFxVolume, "SFX", volume);
}

void Hublane::ApplyVolumes() {
    engine::AudioController::SetCategoryVolume("Music", GameMusicVolume());
    engine::AudioController::SetCategoryVolume("SFX", GameSoundFxVolume());
}

void Hublane::SetIconSize(IconSize size) {
    if (size != IconSize::Small && size != IconSize::Large) {
        engine::Log::Warning("Hublane: unknown icon size " + std::to_string(int(size)) + "; ignored");
        return;
    }
    lastIconSize = size;
}

std::optional<Hublane::IconSize> Hublane::iconSize() {
    return lastIconSize;
}

void Hublane::ShowAd(const std::string& tag, const std::function<void()>& done) {
    ads.push_back(tag);
    if (ads.size() > kSentEventsKept) ads.pop_front();
    if (done) done();
}

const std::deque<std::string>& Hublane::adsShown() {
    return ads;
}

bool Hublane::RequestReviewIfRelevant() {
    ++reviews;
    return false;
}

int Hublane::reviewRequests() {
    return reviews;
}

void Hublane::ResetForTests() {
    lastIconSize.reset();
    ads.clear();
    reviews = 0;
    sent.clear();
    typed.clear();
    cheatModeReported() = false;
}

namespace {
const engine::ResetRegistration kReset{"Hublane", engine::ResetScope::Process,
                                       [] { Hublane::ResetForTests(); }};
}  // namespace
