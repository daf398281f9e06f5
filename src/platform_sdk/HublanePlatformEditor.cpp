/*
 * Stands in for the subscription platform with logging, memory and the settings store. Each call
 * is written to the log, and events and adverts are also kept in bounded lists that a reader can
 * inspect afterwards. An advert is a stored completion: ShowAd sets it and lowers the volume,
 * OnGUI draws a button while it is set, and adComplete takes it out and runs it. Volume changes
 * all pass through setVolume, which calls the OnSetVolume handler, so the two game volumes have to
 * be stored before that call.
 */
#include "platform_sdk/HublanePlatformEditor.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/ImmediateGui.h"

using engine::Log;

namespace {
// Appends first and trims after, so the list holds at most kKept entries: with 256 kept, the 257th
// push drops the oldest.
template <class T>
void Keep(std::deque<T>& list, T value) {
    list.push_back(std::move(value));
    if (list.size() > Hublane::PlatformEditor::kKept) list.pop_front();
}

// A key never stored reads as full volume, and so does a stored value that is not finite. Others
// are cut to the range 0 to 1, so 1.7 becomes 1.
float StoredVolume(const char* key) {
    const float v = engine::SettingsStore::GetFloat(key, 1.f);
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 1.f;
}
}  // namespace

// Reads the stored volumes before Start calls the handler; a handler that asks for them any
// earlier gets the initial 1.
void Hublane::PlatformEditor::Awake() {
    _musicVolume = StoredVolume(kMusicVolumeKey);
    _soundFxVolume = StoredVolume(kSoundFxVolumeKey);
}

void Hublane::PlatformEditor::Start() {
    // Announces the starting master volume, 1 unless setVolume has already changed it, so that the
    // handler runs once without waiting for a change.
    setVolume(_masterVolume);
}

void Hublane::PlatformEditor::LogEvent(const std::string& type, int int1, int int2, int int3,
                                       const std::string& string1, const std::string& string2,
                                       const std::string& string3) {
    Log::Info("Hublane: LogEvent(" + type + "," + std::to_string(int1) + "," + std::to_string(int2) + "," +
              std::to_string(int3) + "," + string1 + "," + string2 + "," + string3 + ")");
    Keep(loggedEvents_, LoggedEvent{type, int1, int2, int3, string1, string2, string3});
}

void Hublane::PlatformEditor::LogDebug(const std::string& message) {
    Log::Info(message);
}

void Hublane::PlatformEditor::LogInfo(const std::string& message) {
    Log::Info(message);
}

void Hublane::PlatformEditor::LogError(const std::string& message, const std::exception* exception) {
    Log::Error(ErrorLine(message, exception));
}

void Hublane::PlatformEditor::Event(const std::string& tag, const Args& args) {
    Log::Info(EventLine(tag, args));
    Keep(sentEvents_, SentEvent{tag, args});
}

void Hublane::PlatformEditor::ShowAd(const std::string& tag, std::function<void()> callback) {
    // A second advert while one is up is refused; the pending one keeps its tag and its completion.
    if (adCallback) {
        Log::Error("You can only show one ad at a time (" + tag + " refused, " + hublaneTag + " is showing)");
        return;
    }
    hublaneTag = tag;
    Keep(adsShown_, tag);
    // An advert without a completion would never end: it completes with nothing to run.
    adCallback = callback ? std::move(callback) : [] {};
    // The completion is stored by now, so a handler that asks adPending() during this call gets
    // true.
    setVolume(kAdVolume);
}

void Hublane::PlatformEditor::OnGUI() {
    // The pending completion is the only state that decides whether the button is drawn; on iOS it
    // isn't drawn at all.
    if (engine::RuntimePlatform::kind() == engine::PlatformKind::IOS || !adCallback) return;
    const float width = float(engine::Screen::width()), height = float(engine::Screen::height());
    // The button leaves a margin of 10 on every side: a screen of 1280 by 720 gets one of 1260 by
    // 700.
    if (engine::ImmediateGui::Button(10, 10, width - 20, height - 20,
                                     "Hublane Ad: " + hublaneTag + "\n\n(click to complete)")) {
        adComplete();
        setVolume(1);
    }
}

void Hublane::PlatformEditor::adComplete() {
    // Logged before the completion is taken out, because the line reads adCallback to tell a
    // pending advert from a call with none.
    Log::Info(std::string("AdComplete received, calling callback ") + (adCallback ? hublaneTag : "(none)") +
              " and resetting!");
    if (!adCallback) return;
    // Cleared first: the completion may load a scene or ask for another advert.
    auto callback = std::move(adCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly;
    // adPending() and ShowAd depend on that.
    adCallback = nullptr;
    callback();
}

void Hublane::PlatformEditor::SetIconSize(IconSize size) {
    // An enum can hold a number outside its named values through a cast; such a size is refused
    // and iconSize_ keeps its last value.
    if (size != IconSize::Small && size != IconSize::Large) {
        Log::Warning("Hublane: unknown icon size " + std::to_string(int(size)) + "; ignored");
        return;
    }
    iconSize_ = size;
    Log::Info(std::string("Hublane: SetIconSize(") + (size == IconSize::Small ? "Small" : "Large") +
              ") (when on iOS)");
}

bool Hublane::PlatformEditor::CheatMode() {
    return EditorTesterSwitch(kCheatModeKey);
}

bool Hublane::PlatformEditor::ScreenshotMode() {
    return EditorTesterSwitch(kScreenshotModeKey);
}

bool Hublane::PlatformEditor::StoreVolume(float& field, const char* key, float volume) {
    // Has to come before the clamp, which would pass a NaN through. On false neither the field nor
    // the store has changed.
    if (!std::isfinite(volume)) {
        Log::Warning(std::string("Hublane: volume not a number for ") + key + "; ignored");
        return false;
    }
    // The field and the store get the same cut value: 1.5 is kept as 1 and -0.2 as 0.
    field = std::clamp(volume, 0.f, 1.f);
    engine::SettingsStore::SetFloat(key, field);
    return true;
}

void Hublane::PlatformEditor::GameMusicVolume(float volume) {
    // The master volume is sent again unchanged, just to run the handler after the new game volume
    // is in place. While an advert holds the master at 0.2, it stays there.
    if (StoreVolume(_musicVolume, kMusicVolumeKey, volume)) setVolume(_masterVolume);
}

void Hublane::PlatformEditor::GameSoundFxVolume(float volume) {
    if (StoreVolume(_soundFxVolume, kSoundFxVolumeKey, volume)) setVolume(_masterVolume);
}

// Stores the value before calling the handler and does not clamp it. Without a handler the value
// is still kept for the next announcement.
void Hublane::PlatformEditor::setVolume(float volume) {
    _masterVolume = volume;
    if (OnSetVolume) OnSetVolume(volume);
}

void Hublane::PlatformEditor::RequestReview() {
    Log::Info("Hublane: RequestReview() (when on mobile platform)");
}

bool Hublane::PlatformEditor::RequestReviewIfRelevant() {
    Log::Info("Hublane: RequestReviewIfRelevant() (when on mobile platform)");
    return true;
}

void Hublane::PlatformEditor::OpenMoreGames() {
    Log::Info("Hublane: OpenMoreGames() (when on mobile platform)");
}

void Hublane::PlatformEditor::Share(const std::string& caption, const std::string& text,
                                    const std::string& imagePath) {
    Log::Info("Hublane: Share(\"" + caption + "\",\"" + text + "\",\"" + imagePath +
              "\") (when on mobile platform)");
}
