/*
 * Carries the facade's operations to a Java class through static calls by method name. Most go
 * through Call, which logs a failure and answers with a default; ShowAd makes its own call,
 * because its completion must still run when the SDK refuses. Callbacks from Java reach proxy
 * objects, which put the work on a shared call list. Update runs that list and then the
 * completions of refused adverts.
 */
#include "platform_sdk/HublanePlatformAndroid.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

using engine::JavaType;
using engine::JavaValue;
using engine::Log;

void Hublane::PlatformAndroid::Awake() {
    // The class has to be looked up first: registering the volume callback below is already a call
    // through it.
    _hublaneSDKClass = engine::JavaClass(kSdkClass);
    if (!_hublaneSDKClass.Exists())
        Log::Error(std::string("Android SDK class ") + kSdkClass +
                   " not found: every call answers its default");
    // The proxy gets the call list and a handle to this bridge, so a volume change reported after
    // the bridge is gone can be noticed when its call runs.
    Call("setVolumeCallback", {std::make_shared<SetVolumeCallback>(_callList, engine::Ref<Platform>(this))},
         JavaType::Void, {});
}

void Hublane::PlatformAndroid::Update() {
    _callList->RunPass([](const std::string& what) { Log::Error("Scheduled call failed: " + what); });
    const int now = engine::Time::frameCount();
    // Due completions are moved out before any of them runs, because one may call ShowAd again
    // and, if refused, add to refusedAds_ while the loop is still walking it.
    std::vector<std::function<void()>> due;
    for (auto it = refusedAds_.begin(); it != refusedAds_.end();)
        if (it->first < now) {
            due.push_back(std::move(it->second));
            it = refusedAds_.erase(it);
        } else {
            ++it;
        }
    for (auto& complete : due)
        if (complete) complete();
}

// The fallback must hold the same type that result names, because callers take the value out with
// std::get, which throws on another type. That is why the volumes pass 1.0f and the switches pass
// false.
JavaValue Hublane::PlatformAndroid::Call(const std::string& method, const std::vector<JavaValue>& args,
                                         JavaType result, JavaValue fallback) {
    engine::JavaCallResult r = _hublaneSDKClass.CallStatic(method, args, result);
    if (r.ok) return r.value;
    Log::Error("Android SDK call " + method + " failed: " + r.error);
    return fallback;
}

void Hublane::PlatformAndroid::LogEvent(const std::string& type, int int1, int int2, int int3,
                                        const std::string& string1, const std::string& string2,
                                        const std::string& string3) {
    Call("logEvent", {type, int32_t(int1), int32_t(int2), int32_t(int3), string1, string2, string3},
         JavaType::Void, {});
}

void Hublane::PlatformAndroid::LogDebug(const std::string& message) {
    Log::Info(message);
    Call("logDebug", {message}, JavaType::Void, {});
}

void Hublane::PlatformAndroid::LogInfo(const std::string& message) {
    Log::Info(message);
    Call("logInfo", {message}, JavaType::Void, {});
}

void Hublane::PlatformAndroid::LogError(const std::string& message, const std::exception* exception) {
    Log::Error(ErrorLine(message, exception));
    // C++ exceptions carry no stack trace: their message stands for it.
    Call("logError", {message, std::string(exception ? exception->what() : "")}, JavaType::Void, {});
}

void Hublane::PlatformAndroid::ShowAd(const std::string& tag, std::function<void()> callback) {
    // The handler gets a copy of the callback, and the original stays here for the case that the
    // call is refused.
    auto handler = std::make_shared<AdCompletionHandler>(_callList, callback);
    engine::JavaCallResult r = _hublaneSDKClass.CallStatic("showAd", {tag, handler}, JavaType::Void);
    if (r.ok) return;
    // No advert will report its end: the caller still goes on, once, in the next frame.
    Log::Error("Android SDK call showAd failed: " + r.error);
    // Empties the handler's copy, so an onCompleted that still arrives finds nothing to queue. The
    // completion then waits in refusedAds_ alone and doesn't run twice.
    handler->Disarm();
    refusedAds_.emplace_back(engine::Time::frameCount(), std::move(callback));
}

void Hublane::PlatformAndroid::SetIconSize(IconSize size) {
    // The enum's number itself crosses to Java: 1 for small, 2 for large. Renumbering IconSize
    // would change what the SDK receives.
    Call("setIconSize", {int32_t(size)}, JavaType::Void, {});
}

bool Hublane::PlatformAndroid::CheatMode() {
    return std::get<bool>(Call("isCheatMode", {}, JavaType::Boolean, false));
}

bool Hublane::PlatformAndroid::ScreenshotMode() {
    return std::get<bool>(Call("isScreenshotMode", {}, JavaType::Boolean, false));
}

float Hublane::PlatformAndroid::GameMusicVolume() {
    // A failed call answers full volume, which ApplyMasterVolume turns into an attenuation of 0
    // decibels.
    return std::get<float>(Call("getMusicVolume", {}, JavaType::Float, 1.0f));
}

void Hublane::PlatformAndroid::GameMusicVolume(float volume) {
    Call("setMusicVolume", {volume}, JavaType::Void, {});
}

float Hublane::PlatformAndroid::GameSoundFxVolume() {
    return std::get<float>(Call("getSoundFxVolume", {}, JavaType::Float, 1.0f));
}

void Hublane::PlatformAndroid::GameSoundFxVolume(float volume) {
    Call("setSoundFxVolume", {volume}, JavaType::Void, {});
}

void Hublane::PlatformAndroid::RequestReview() {
    Call("requestReview", {}, JavaType::Void, {});
}

bool Hublane::PlatformAndroid::RequestReviewIfRelevant() {
    return std::get<bool>(Call("requestReviewIfRelevant", {}, JavaType::Boolean, false));
}

void Hublane::PlatformAndroid::OpenMoreGames() {
    Call("openMoreGames", {}, JavaType::Void, {});
}

void Hublane::PlatformAndroid::Share(const std::string& caption, const std::string& text,
                                     const std::string& imagePath) {
    Call("share", {caption, text, imagePath}, JavaType::Void, {});
}

std::string Hublane::PlatformAndroid::GetExperiment(const std::string& id, const std::string& control) {
    Log::Info("Calling Android SDK to get experiment with id " + id + " control is " + control);
    // The control value is sent along and also serves as the fallback, so a failed call puts the
    // player in the control group.
    const std::string value =
        std::get<std::string>(Call("getExperiment", {id, control}, JavaType::String, control));
    Log::Info("Android SDK returned value=" + value + " for experiment with id " + id + " control is " +
              control);
    return value;
}

void Hublane::PlatformAndroid::JavaInterfaceProxyWithCallList::callOnEngineThread(
    std::function<void()> action) {
    Log::Info("Engine completion handler called - Will call action on UI Thread");
    // An empty action ends here. onCompleted relies on this when its callback has already been
    // taken or disarmed.
    if (!action) return;
    _callList->Queue(std::move(action));
}

void Hublane::PlatformAndroid::JavaInterfaceProxyWithCallList::callOnEngineThread(
    std::function<void(float)> action, float value) {
    // The check has to come before the wrapping: a lambda around an empty action is itself not
    // empty, so it would pass the other overload's check and throw when the list runs it.
    if (!action) return;
    callOnEngineThread([action = std::move(action), value] { action(value); });
}

void Hublane::PlatformAndroid::AdCompletionHandler::Invoke(const std::string& method) {
    // Other method names are ignored.
    if (method == "onCompleted") onCompleted();
}

void Hublane::PlatformAndroid::AdCompletionHandler::Disarm() {
    // The lock is needed because Disarm and onCompleted may run on different threads.
    std::lock_guard<std::mutex> guard(lock_);
    _adCallback = nullptr;
}

void Hublane::PlatformAndroid::AdCompletionHandler::onCompleted() {
    std::function<void()> callback;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Taking the callback out under the lock makes it run at most once: a second onCompleted
        // gets an empty one. A moved-from std::function has no defined content, so it is set to
        // null explicitly.
        callback = std::move(_adCallback);
        _adCallback = nullptr;
    }
    // Queued after the lock is released, so the handler's lock and the list's lock are never held
    // together here.
    callOnEngineThread(std::move(callback));
}

void Hublane::PlatformAndroid::SetVolumeCallback::Invoke(const std::string& method) {
    if (method == "onVolumeChanged") onVolumeChanged();
}

void Hublane::PlatformAndroid::SetVolumeCallback::onVolumeChanged() {
    // The local copy lets the lambda capture the handle instead of this, so the queued call
    // doesn't depend on the proxy still being there.
    engine::Ref<Hublane::Platform> target = _target;
    callOnEngineThread([target] {
        // The handle is resolved when the call runs, not when it is queued, since the bridge may
        // go or its handler be cleared in between.
        Hublane::Platform* platform = target.get();
        if (!platform || !platform->OnSetVolume) {
            Log::Warning(std::string("No volume listener (_target=") + (platform ? "bridge" : "none") +
                         ", OnSetVolume is null)");
            return;
        }
        // The Java callback brings no volume, so the master is passed as 1. With the default
        // handler the levels come from the getters: a music volume of 0.5 gives half of
        // kSilentDecibels.
        platform->OnSetVolume(1.0f);
    });
}
