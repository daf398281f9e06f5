#pragma once
#include <exception>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "platform_sdk/HLJoypadManager.h"
#include "platform_sdk/Hublane.h"

// The contract between the facade and one platform: one operation for each facade call that reaches it.
// What callers rely on: ShowAd runs its completion once, on the main thread, when the advert is over;
// OnSetVolume is called on the main thread; volumes are 0 to 1; GetExperiment answers `control` where the
// platform has no variant.
class Hublane::Platform : public engine::Component {
public:
    // Called with a master volume (0 to 1) whenever the platform's volumes change.
    std::function<void(float)> OnSetVolume;
    engine::Ref<HLJoypadManager> joypadManager;

    virtual void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                          const std::string& string2, const std::string& string3) = 0;
    virtual void LogDebug(const std::string& message) = 0;
    virtual void LogInfo(const std::string& message) = 0;
    virtual void LogError(const std::string& message, const std::exception* exception) = 0;
    virtual void Event(const std::string& tag, const Args& args) = 0;
    virtual void ShowAd(const std::string& tag, std::function<void()> callback) = 0;
    virtual void SetIconSize(IconSize size) = 0;
    virtual bool CheatMode() = 0;
    virtual bool ScreenshotMode() = 0;
    virtual float GameMusicVolume() = 0;
    virtual void GameMusicVolume(float volume) = 0;
    virtual float GameSoundFxVolume() = 0;
    virtual void GameSoundFxVolume(float volume) = 0;
    virtual void RequestReview() = 0;
    virtual bool RequestReviewIfRelevant() = 0;
    virtual void OpenMoreGames() = 0;
    virtual void Share(const std::string& caption, const std::string& text, const std::string& imagePath) = 0;
    virtual std::string GetExperiment(const std::string& id, const std::string& control) = 0;

protected:
    // The line the editor and iOS bridges log for an event: the tag and its arguments in brackets.
    static std::string EventLine(const std::string& tag, const Args& args);
    // The error line of LogError: the message, and the exception's message in brackets when there is one.
    static std::string ErrorLine(const std::string& message, const std::exception* exception);
};
