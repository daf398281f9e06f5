/*
 * Drives the opening sequence as a state machine: `seq` holds the current step, `timer` measures
 * the waits, and each Update handles a skip tap before RunStep advances by at most one step. The
 * usual path is 0, -1, then 1 to 12, and 13 once the next scene has been requested. Steps wait for
 * a tween to finish, for a delay to pass or, in step 10, for a tap. Awake does the one-time
 * preparation, including the launch counters kept through ZiruvOrava.
 */
#include "shell/SplashScreen.h"

#include "campaign/AchievementManager.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "platform_sdk/HublaneMessage.h"
#include "shell/LoadScreen.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"

namespace {

// The sequence waits on each tween disabling itself at its end; a tween the scene lacks counts as done.
bool Finished(const SplashScreen::TweenRef& tween) {
    const engine::ColorTween* t = tween.get();
    return !t || !t->enabled();
}

// A missing tween is passed over here and then counts as finished, so a scene without it moves on
// instead of stalling.
void ActivateAndEnable(const SplashScreen::TweenRef& tween) {
    engine::ColorTween* t = tween.get();
    if (!t) return;
    if (t->gameObject()) t->gameObject()->SetActive(true);
    t->setEnabled(true);
}

void Disable(const SplashScreen::TweenRef& tween) {
    if (engine::ColorTween* t = tween.get()) t->setEnabled(false);
}

void Activate(const engine::Ref<engine::Object>& object) {
    if (engine::Object* o = object.get()) o->SetActive(true);
}

void CountLaunch(const std::string& key) {
    ZiruvOrava::SetInt(key, ZiruvOrava::GetInt(key, 0) + 1);
}

// Steps whose timers exceed these many seconds move on.
constexpr float kLogoGap = 0.5f;
// The timer enters step 2 or 6 at just over 0.5, so the logo holds for about 2 s, not 2.5.
constexpr float kLogoHold = 2.5f;
constexpr float kTitleGap = 1.0f;
constexpr float kLeaveDelay = 1.0f;
// Matches no case in RunStep, so the sequence rests there.
constexpr int kDone = 13;

}  // namespace

void SplashScreen::Awake() {
    engine::Time::setTimeScale(1);
    Activate(iPadPanel);
    AchievementManager::initialize();
    // An existing controller is kept; a failed creation is only logged, and the rest of the
    // preparation still runs.
    if (!engine::AudioController::DoesInstanceExist()) {
        engine::Log::Info("Attempting to load AudioManager");
        std::string error;
        if (!LoadScreen::CreateAudioManager(&error))
            engine::Log::Warning("Loading of AudioManager failed with " + error);
    }
    engine::AudioController::SetMusicPlaylist({"MainMenu", "MainMenu2"});
    engine::AudioController::PlayMusicPlaylist();
    LocStrings::Init();
    CountLaunch("TimesAppLaunched");
    // With version "1.6" the key is "TimesAppLaunched1.6". An absent key reads as 0, so the first
    // launch stores 1.
    CountLaunch("TimesAppLaunched" + version);
    Activate(mrPanel);
}

void SplashScreen::Start() {
    LoadScreen::ScaleToScreen(scalePanel.get());
}

void SplashScreen::Update() {
    bool tapped = engine::Input::GetMouseButtonUp(0);
    // A tap skips the studio logo showing; the step of the next one runs in the same frame.
    if (tapped && seq >= 1 && seq <= 3) {
        // Hiding the fade-in's object and stopping the fade-out covers all three steps, whichever
        // of them the tap interrupts.
        if (engine::ColorTween* t = gun1.get(); t && t->gameObject()) t->gameObject()->SetActive(false);
        Disable(gun2);
        // Drops what the interrupted hold had counted, so step 4 waits its full 0.5 s.
        timer = 0;
        seq = 4;
    } else if (tapped && seq >= 5 && seq <= 7) {
        if (engine::ColorTween* t = mr1.get(); t && t->gameObject()) t->gameObject()->SetActive(false);
        Disable(mr2);
        // Half of the 1 s title gap is credited, so the title starts about 0.5 s after the skip.
        timer = 0.5f;
        seq = 8;
    }
    // A skip lands on step 4 or 8, and neither reads `tapped`, so the same tap cannot also dismiss
    // the title screen in step 10.
    RunStep(tapped);
}

// The timer is reset only where a step says so: the holds of steps 2 and 6 include the gap counted
// before the logo's fade-in.
void SplashScreen::RunStep(bool tapped) {
    float dt = engine::Time::deltaTime();
    switch (seq) {
        case 0:
            if (Finished(logo1)) {
                Activate(gunPanel);
                seq = -1;
            }
            break;
        case -1:
            timer += dt;
            if (timer > kLogoGap) {
                ActivateAndEnable(gun1);
                seq = 1;
            }
            break;
        case 1:
        case 5:
            if (Finished(seq == 1 ? gun1 : mr1)) ++seq;
            break;
        case 2:
        case 6:
            timer += dt;
            if (timer > kLogoHold) {
                timer = 0;
                if (engine::ColorTween* t = (seq == 2 ? gun2 : mr2).get()) t->setEnabled(true);
                ++seq;
            }
            break;
        case 3:
        case 7:
            if (Finished(seq == 3 ? gun2 : mr2)) ++seq;
            break;
        case 4:
            timer += dt;
            if (timer > kLogoGap) {
                ActivateAndEnable(mr1);
                seq = 5;
            }
            break;
        case 8:
            timer += dt;
            if (timer > kTitleGap) {
                // Steps 9 to 11 leave the timer alone, so step 12 counts its second from this
                // zero.
                timer = 0;
                for (const TweenRef& t : iPadTweens) ActivateAndEnable(t);
                seq = 9;
                if (HublaneMessage* message = hublaneMessage.get()) message->Show();
            }
            break;
        case 9:
            // The first tween stands for the whole fade-in; the others are not waited for.
            if (iPadTweens.empty() || Finished(iPadTweens[0])) seq = 10;
            break;
        case 10: {
            // Without an intro message component there is nothing to wait for.
            const HublaneMessage* message = hublaneMessage.get();
            // A tap made before the message has been shown is dropped, not remembered: the player
            // has to tap again afterwards.
            if (!tapped || (message && !message->hasBeenShown())) break;
            for (const TweenRef& t : iPadTweens2)
                if (engine::ColorTween* tween = t.get()) tween->setEnabled(true);
            if (iPadTweens.size() > 3) Disable(iPadTweens[3]);
            if (engine::ColorTween* fade = ttsPad.get()) {
                fade->style = engine::ColorTween::Style::Once;
                fade->delay = 0;
                // Starting from the label's present colour avoids a jump at the start of the fade;
                // without a label the tween's own value serves.
                fade->from = ttsPadT ? ttsPadT->color : fade->value();
                fade->to = engine::Color(1, 1, 1, 0);
                fade->PlayForward();
                fade->ResetToBeginning();
            }
            seq = 11;
            break;
        }
        case 11:
            if (Finished(ttsPad)) seq = 12;
            break;
        case 12:
            timer += dt;
            if (timer >= kLeaveDelay) Leave();
            break;
        default:
            break;
    }
}

void SplashScreen::Leave() {
    seq = kDone;  // one load only, even if the scene named cannot be loaded
    engine::SceneManager::LoadScene(deviceModel == kUnsupportedDevice ? kUnsupportedScene : transitionTo);
}

namespace {
// Restores the same values that the class gives these two statics at start-up.
void ResetSplashScreen() {
    SplashScreen::version = "1.6";
    SplashScreen::deviceModel = "PC";
}
const engine::ResetRegistration kReset{"SplashScreen", engine::ResetScope::Process, ResetSplashScreen};
}  // namespace
