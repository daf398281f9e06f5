#pragma once
#include <functional>
#include <string>

#include "platform_sdk/HublanePlatform.h"

// The bridge on iOS: it answers almost everything inside the game. The native side sends the named
// messages "AdComplete" and "SetVolume" (one string each) to the object "HublaneSDK". With no native
// advert, an advert completes in the next frame, so a caller waiting on it goes on.
class Hublane::PlatformIOS : public Hublane::Platform {
public:
    void LogEvent(const std::string& type, int, int, int, const std::string&, const std::string&,
                  const std::string&) override;
    void LogDebug(const std::string& message) override;
    void LogInfo(const std::string& message) override;
    void LogError(const std::string& message, const std::exception* exception) override;
    void Event(const std::string& tag, const Args& args) override;
    void ShowAd(const std::string& tag, std::function<void()> callback) override;
    void SetIconSize(IconSize) override {}
    bool CheatMode() override { return false; }
    bool ScreenshotMode() override { return false; }
    float GameMusicVolume() override { return 1; }
    void GameMusicVolume(float) override {}
    float GameSoundFxVolume() override { return 1; }
    void GameSoundFxVolume(float) override {}
    void RequestReview() override {}
    bool RequestReviewIfRelevant() override { return true; }
    void OpenMoreGames() override {}
    void Share(const std::string&, const std::string&, const std::string&) override {}
    std::string GetExperiment(const std::string&, const std::string& control) override { return control; }

    // The native side's messages; a SetVolume without its text is an error line.
    void AdComplete();
    void SetVolume(const std::string* volume);

    // Registers the two messages (once per process).
    static void RegisterMessages();

protected:
    void Update() override;

private:
    std::function<void()> adCallback;
    int adFrame_ = -1;  // the frame ShowAd stored the completion in
};
