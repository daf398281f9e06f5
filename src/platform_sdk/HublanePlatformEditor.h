#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform_sdk/HublanePlatform.h"

// The bridge of every platform without the subscription platform (desktop players, the editor): it writes
// each call to the game log, takes the tester switches from the settings store (in a development build
// only), keeps the two volumes and simulates an advert with a full-screen button.
class Hublane::PlatformEditor : public Hublane::Platform {
public:
    static constexpr const char* kCheatModeKey = "hl.editor.cheatmode";
    static constexpr const char* kScreenshotModeKey = "hl.editor.screenshotmode";
    // The volumes outlast the process in the settings store (flushed with the rest of it).
    static constexpr const char* kMusicVolumeKey = "HublaneMusicVolume";
    static constexpr const char* kSoundFxVolumeKey = "HublaneSoundFxVolume";
    static constexpr float kAdVolume = 0.2f;

    // What the bridge was handed, the latest kKept of each, as the platform would receive it.
    struct SentEvent {
        std::string tag;
        Args args;
    };
    struct LoggedEvent {
        std::string type;
        int int1, int2, int3;
        std::string string1, string2, string3;
    };
    static constexpr size_t kKept = 256;
    const std::deque<SentEvent>& sentEvents() const { return sentEvents_; }
    const std::deque<LoggedEvent>& loggedEvents() const { return loggedEvents_; }
    const std::deque<std::string>& adsShown() const { return adsShown_; }
    std::optional<IconSize> iconSize() const { return iconSize_; }

    bool adPending() const { return bool(adCallback); }

    void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                  const std::string& string2, const std::string& string3) override;
    void LogDebug(const std::string& message) override;
    void LogInfo(const std::string& message) override;
    void LogError(const std::string& message, const std::exception* exception) override;
    void Event(const std::string& tag, const Args& args) override;
    void ShowAd(const std::string& tag, std::function<void()> callback) override;
    void SetIconSize(IconSize size) override;
    bool CheatMode() override;
    bool ScreenshotMode() override;
    float GameMusicVolume() override { return _musicVolume; }
    void GameMusicVolume(float volume) override;
    float GameSoundFxVolume() override { return _soundFxVolume; }
    void GameSoundFxVolume(float volume) override;
    void RequestReview() override;
    bool RequestReviewIfRelevant() override;
    void OpenMoreGames() override;
    void Share(const std::string& caption, const std::string& text, const std::string& imagePath) override;
    std::string GetExperiment(const std::string&, const std::string& control) override { return control; }

    void setVolume(float volume);
    // Finishes the pending advert: runs its completion once.
    void adComplete();

protected:
    void Awake() override;
    void Start() override;
    void OnGUI() override;

private:
    bool StoreVolume(float& field, const char* key, float volume);

    std::string hublaneTag;
    std::function<void()> adCallback;
    float _masterVolume = 1;
    float _musicVolume = 1;
    float _soundFxVolume = 1;

    std::deque<SentEvent> sentEvents_;
    std::deque<LoggedEvent> loggedEvents_;
    std::deque<std::string> adsShown_;
    std::optional<IconSize> iconSize_;
};

// Whether the editor bridge honours a tester switch stored as "true" under `key`: only in a development
// build (STACKUP_DEVELOPMENT_BUILD); a release build answers false whatever the store holds.
bool EditorTesterSwitch(const char* key);
// Whether this is a development build (STACKUP_DEVELOPMENT_BUILD), whose battle also takes the tester keys.
bool DevelopmentBuild();
