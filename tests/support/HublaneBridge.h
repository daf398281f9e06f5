#pragma once
#include <deque>

#include "engine/core/Object.h"
#include "platform_sdk/Hublane.h"
#include "platform_sdk/HublanePlatformEditor.h"

// The editor bridge the facade made for a test (made now if none was yet).
inline Hublane::PlatformEditor& EditorBridge() {
    auto* bridge = dynamic_cast<Hublane::PlatformEditor*>(Hublane::instance());
    EXPECT_NE(bridge, nullptr) << "the facade holds another bridge";
    static Hublane::PlatformEditor none;
    return bridge ? *bridge : none;
}

inline const std::deque<Hublane::PlatformEditor::SentEvent>& SentEvents() {
    return EditorBridge().sentEvents();
}

// The one number an event tag was sent with; NaN for none.
inline float EventNumber(const Hublane::PlatformEditor::SentEvent& e) {
    if (e.args.size() != 1) return std::numeric_limits<float>::quiet_NaN();
    if (const float* f = std::get_if<float>(&e.args[0])) return *f;
    if (const int* i = std::get_if<int>(&e.args[0])) return float(*i);
    return std::numeric_limits<float>::quiet_NaN();
}

// An editor bridge whose tester switches a test sets, as a tester's platform would answer them.
class TesterBridge : public Hublane::PlatformEditor {
public:
    bool cheat = false;
    bool CheatMode() override { return cheat; }
};

// Makes the facade build its SDK object anew with a tester bridge answering `cheat`.
inline TesterBridge& InstallTesterBridge(bool cheat) {
    if (engine::Object* sdk = Hublane::callbackReceiver()) engine::Object::DestroyImmediate(sdk);
    Hublane::UseBridge([](engine::Object& sdk) { return sdk.AddComponent<TesterBridge>(); });
    auto* bridge = static_cast<TesterBridge*>(Hublane::instance());
    Hublane::UseBridge(nullptr);
    bridge->cheat = cheat;
    return *bridge;
}
