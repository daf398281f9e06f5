/*
 * Answers the platform calls on iOS mostly by logging, and takes two named messages from the
 * native side. ShowAd stores a completion with its frame; either Update, one frame later, or an
 * "AdComplete" message runs it, whichever comes first. A "SetVolume" message is parsed and handed
 * straight to OnSetVolume.
 */
#include "platform_sdk/HublanePlatformIOS.h"

#include <cmath>

#include "engine/core/Messages.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/time/Time.h"

using engine::Log;

void Hublane::PlatformIOS::RegisterMessages() {
    // The function-local static runs its initialiser once, so further calls register nothing
    // twice.
    static const bool registered = [] {
        engine::Messages::Register<PlatformIOS>("AdComplete", &PlatformIOS::AdComplete);
        engine::Messages::Add("SetVolume", [](engine::Component& c, const std::string* argument) {
            // The message may reach a component of another type; false then reports it as not
            // handled.
            auto* bridge = dynamic_cast<PlatformIOS*>(&c);
            if (!bridge) return false;
            bridge->SetVolume(argument);
            return true;
        });
        return true;
    }();
    (void)registered;
}

void Hublane::PlatformIOS::LogEvent(const std::string& type, int, int, int, const std::string&,
                                    const std::string&, const std::string&) {
    Log::Info(type);
}

void Hublane::PlatformIOS::LogDebug(const std::string& message) {
    Log::Info(message);
}

void Hublane::PlatformIOS::LogInfo(const std::string& message) {
    Log::Info(message);
}

void Hublane::PlatformIOS::LogError(const std::string& message, const std::exception* exception) {
    Log::Error(ErrorLine(message, exception));
}

void Hublane::PlatformIOS::Event(const std::string& tag, const Args& args) {
    Log::Info(EventLine(tag, args));
}

void Hublane::PlatformIOS::ShowAd(const std::string&, std::function<void()> callback) {
    if (adCallback) {
        Log::Error("You can only show one ad at a time");
        return;
    }
    // An empty completion is replaced by one that does nothing, since a set adCallback is what
    // marks an advert as pending.
    adCallback = callback ? std::move(callback) : [] {};
    adFrame_ = engine::Time::frameCount();
}

void Hublane::PlatformIOS::Update() {
    // No native advert is shown: the stored completion runs in the frame after the request.
    if (adCallback && engine::Time::frameCount() > adFrame_) AdComplete();
}

void Hublane::PlatformIOS::AdComplete() {
    Log::Info(std::string("EngineNative AdComplete received, calling callback ") +
              (adCallback ? "(advert completion)" : "(none)") + " and resetting!");
    if (!adCallback) return;
    auto callback = std::move(adCallback);
    // Emptied before the call, so the completion may ask for another advert and Update can't run
    // the same one twice.
    adCallback = nullptr;
    callback();
}

void Hublane::PlatformIOS::SetVolume(const std::string* volume) {
    if (!volume) {
        Log::Error(
            "Provided volume is null (?"
            "?)");
        return;
    }
    // The invariant culture: the native side writes "0.5" whatever the device's language.
    float value = 0;
    // Text that is no number, or parses to an infinity or NaN, is dropped without a log line; a
    // finite value is passed on without clamping.
    if (!engine::Numbers::TryParseFloat(*volume, value) || !std::isfinite(value)) return;
    if (!OnSetVolume) {
        Log::Error(
            "No volume handler (?"
            "?)");
        return;
    }
    OnSetVolume(value);
}
