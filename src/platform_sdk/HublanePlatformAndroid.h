#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/java/JavaBridge.h"
#include "platform_sdk/HublaneCallList.h"
#include "platform_sdk/HublanePlatform.h"

// The bridge on the phone platform: every operation is a static method of the platform's SDK class
// "hublane.sdk.Hublane", reached through the engine's Java bridge. The SDK reports an advert's end and a
// change of its volumes on a thread of its own; the bridge hands them to the main thread through its call
// list, which every frame runs. A failing Java call (a missing class or method, a thrown exception) is
// logged and answered with a default; it never reaches the facade's caller.
class Hublane::PlatformAndroid : public Hublane::Platform {
public:
    static constexpr const char* kSdkClass = "hublane.sdk.Hublane";
    static constexpr const char* kAdInterface = "hublane.sdk.Hublane$AdCompletionCallback";
    static constexpr const char* kVolumeInterface = "hublane.sdk.Hublane$VolumeCallback";

    class JavaInterfaceProxyWithCallList;
    class AdCompletionHandler;
    class SetVolumeCallback;

    void LogEvent(const std::string& type, int int1, int int2, int int3, const std::string& string1,
                  const std::string& string2, const std::string& string3) override;
    void LogDebug(const std::string& message) override;
    void LogInfo(const std::string& message) override;
    void LogError(const std::string& message, const std::exception* exception) override;
    // Event tags never reach the SDK on this platform.
    void Event(const std::string&, const Args&) override {}
    void ShowAd(const std::string& tag, std::function<void()> callback) override;
    void SetIconSize(IconSize size) override;
    bool CheatMode() override;
    bool ScreenshotMode() override;
    float GameMusicVolume() override;
    void GameMusicVolume(float volume) override;
    float GameSoundFxVolume() override;
    void GameSoundFxVolume(float volume) override;
    void RequestReview() override;
    bool RequestReviewIfRelevant() override;
    void OpenMoreGames() override;
    void Share(const std::string& caption, const std::string& text, const std::string& imagePath) override;
    std::string GetExperiment(const std::string& id, const std::string& control) override;

    HublaneCallList& callList() { return *_callList; }

protected:
    void Awake() override;
    void Update() override;

private:
    // Calls the SDK; a failure is logged and answered with `fallback`.
    engine::JavaValue Call(const std::string& method, const std::vector<engine::JavaValue>& args,
                           engine::JavaType result, engine::JavaValue fallback);

    engine::JavaClass _hublaneSDKClass;
    std::shared_ptr<HublaneCallList> _callList = std::make_shared<HublaneCallList>();
    // Completions of adverts the SDK refused, with the frame of the request: they run in the frame after it.
    std::vector<std::pair<int, std::function<void()>>> refusedAds_;
};

// A proxy of one of the SDK's interfaces that queues its work on the bridge's call list.
class Hublane::PlatformAndroid::JavaInterfaceProxyWithCallList : public engine::JavaInterfaceProxy {
public:
    JavaInterfaceProxyWithCallList(std::shared_ptr<HublaneCallList> callList, std::string javaInterface)
        : JavaInterfaceProxy(std::move(javaInterface)), _callList(std::move(callList)) {}

protected:
    void callOnEngineThread(std::function<void()> action);
    void callOnEngineThread(std::function<void(float)> action, float value);

    std::shared_ptr<HublaneCallList> _callList;
};

class Hublane::PlatformAndroid::AdCompletionHandler : public JavaInterfaceProxyWithCallList {
public:
    AdCompletionHandler(std::shared_ptr<HublaneCallList> callList, std::function<void()> adCallback)
        : JavaInterfaceProxyWithCallList(std::move(callList), kAdInterface),
          _adCallback(std::move(adCallback)) {}
    void Invoke(const std::string& method) override;
    // The SDK's advert is over: its completion runs once, on the main thread, however often this is called.
    void onCompleted();
    // Drops the completion (the SDK refused the advert, and the bridge completes it itself).
    void Disarm();

private:
    std::mutex lock_;  // the SDK may report from more than one thread
    std::function<void()> _adCallback;
};

class Hublane::PlatformAndroid::SetVolumeCallback : public JavaInterfaceProxyWithCallList {
public:
    SetVolumeCallback(std::shared_ptr<HublaneCallList> callList, engine::Ref<Hublane::Platform> target)
        : JavaInterfaceProxyWithCallList(std::move(callList), kVolumeInterface), _target(target) {}
    void Invoke(const std::string& method) override;
    // The SDK's volumes changed: on the main thread, the master-volume handler runs with master 1 (the
    // platform has no master volume; the two game volumes are read from the SDK by the handler).
    void onVolumeChanged();

private:
    engine::Ref<Hublane::Platform> _target;
};
