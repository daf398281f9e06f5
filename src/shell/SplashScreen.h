#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/ColorTween.h"
#include "engine/ui/Label.h"

class HublaneMessage;

// The first scene's component. On creation it prepares the process (time scale, achievements, audio and
// menu music, string tables, launch counters); then it plays the two studio logos (a tap skips the one
// showing), fades in the title screen, lets the platform's content-set intro run, waits for a tap, fades
// the tap-to-start label and one second later loads the loading scene.
class SplashScreen : public engine::Component {
public:
    using TweenRef = engine::Ref<engine::ColorTween>;

    static inline std::string version = "1.6";  // the version part of the per-version launch counter
    // The device model; one old small-screen model is not supported and gets its own scene.
    static inline std::string deviceModel = "PC";
    static constexpr const char* kUnsupportedDevice = "iPod4,1";
    static constexpr const char* kUnsupportedScene = "iPod4sorry";

    std::string transitionTo = "LoadingLand";
    int seq = 0;
    TweenRef logo1;                     // the opening fade, running when the scene starts
    TweenRef gun1, gun2;                // fade-in and fade-out of the first studio logo
    TweenRef mr1, mr2;                  // the same for the second studio logo
    std::vector<TweenRef> iPadTweens;   // title screen fade-in; entry 3 keeps running on the title screen
    std::vector<TweenRef> iPadTweens2;  // started when the title screen is tapped
    TweenRef ttsPad;                    // the tap-to-start label's fade
    engine::Ref<engine::Object> iPadPanel;
    float timer = 0;
    engine::Ref<engine::Label> ttsPadT;
    engine::Ref<engine::Object> mrPanel, gunPanel;
    engine::Ref<engine::Object> scalePanel;
    engine::Ref<HublaneMessage> hublaneMessage;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void RunStep(bool tapped);
    void Leave();
};
