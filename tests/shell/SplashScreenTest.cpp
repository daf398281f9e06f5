/*
 * Drives the start-up scene frame by frame and checks what each step of its sequence shows, how
 * long it lasts and what a tap does to it. The fixture loads the scene, keeps the SplashScreen it
 * finds there and watches its seq number. Steps 1 to 3 belong to the first logo, 5 to 7 to the
 * second, 4 and 8 are the gaps after them, and 10 is the title waiting for a tap. Saved values and
 * static fields that a test needs are set before LoadSplash, because creating the splash screen
 * already acts on such state.
 */
#include <map>

#include "StartUpTest.h"
#include "engine/core/Templates.h"
#include "engine/store/SettingsStore.h"
#include "platform_sdk/HublaneMessage.h"

namespace {

class SplashScreenTest : public StartUpTest {
protected:
    SplashScreen* splash = nullptr;

    // ASSERT macros return from the function they stand in, which must therefore be void; the
    // object is handed over through the field instead.
    void LoadSplash() {
        ASSERT_TRUE(engine::SceneManager::LoadScene(ShellScenes::kStartUp));
        splash = engine::World::FindObjectOfType<SplashScreen>();
        ASSERT_NE(splash, nullptr);
    }
    // Frames until the sequence reaches a step (or leaves the scene).
    int RunUntilSeq(int seq) {
        // The scene is tested first, so splash is not read once its scene has gone. Leaving the
        // scene also ends the wait with a positive count, so only a timeout gives -1.
        return RunUntil([&] { return !SceneIs(ShellScenes::kStartUp) || splash->seq == seq; });
    }
    // Taps through both studio logos up to the title screen waiting for its tap.
    void ReachTitle() {
        // Each wait ends on the first step of a logo, and the tap there cuts the logo short. The
        // second wait is needed because a tap in the gap at step 4 is ignored.
        ASSERT_GT(RunUntilSeq(1), 0);
        Tap();
        ASSERT_GT(RunUntilSeq(5), 0);
        Tap();
        ASSERT_GT(RunUntilSeq(10), 0);
    }
};

TEST_F(SplashScreenTest, PreparesTheProcessOnCreation) {
    // Three values are spoiled beforehand, so the checks below show a real reset or count and not
    // a default that was there anyway.
    engine::Time::setTimeScale(0.25f);
    AchievementManager::curCheevosActive[7] = "grp.stale";
    ZiruvOrava::SetInt("TimesAppLaunched", 4);

    LoadSplash();

    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(AchievementManager::curCheevosActive[7], "");
    ASSERT_TRUE(engine::AudioController::DoesInstanceExist());
    EXPECT_TRUE(engine::Log::CaptureContains("Attempting to load AudioManager"));
    EXPECT_FLOAT_EQ(engine::AudioController::GetCategory("SFX")->pitch(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioController::GetCategory("Music")->pitch(), 1.0f);
    EXPECT_EQ(engine::AudioController::musicPlaylist(), (std::vector<std::string>{"MainMenu", "MainMenu2"}));
    EXPECT_TRUE(engine::AudioController::isPlaylistPlaying());
    EXPECT_TRUE(LocStrings::initialized);
    EXPECT_EQ(ZiruvOrava::GetInt("TimesAppLaunched"), 5);
    // The launch count per version has its own key. It was not set above, so it starts at 1 while
    // the total goes from 4 to 5.
    EXPECT_EQ(ZiruvOrava::GetInt("TimesAppLaunched1.6"), 1);
    EXPECT_TRUE(splash->iPadPanel->activeSelf());
    EXPECT_TRUE(splash->mrPanel->activeSelf());
    EXPECT_FALSE(splash->gunPanel->activeSelf());
}

TEST_F(SplashScreenTest, WithoutAnAudioManagerTheSequenceGoesOnSilently) {
    // The replacement builder adds nothing to the object, so loading the template yields no
    // AudioController. Unload follows so that a template loaded earlier does not stand in for it.
    engine::Templates::Register(engine::AudioController::kTemplatePath, [](engine::Object&) {});
    engine::Templates::Unload();
    LoadSplash();
    EXPECT_FALSE(engine::AudioController::DoesInstanceExist());
    EXPECT_TRUE(engine::Log::CaptureContains("Loading of AudioManager failed with "));
    // The launch is counted and the sequence reaches the first logo even though the audio failed.
    EXPECT_EQ(ZiruvOrava::GetInt("TimesAppLaunched"), 1);
    EXPECT_GT(RunUntilSeq(1), 0);
}

TEST_F(SplashScreenTest, TwoLaunchesCountTwice) {
    LoadSplash();
    LoadSplash();
    EXPECT_EQ(ZiruvOrava::GetInt("TimesAppLaunched"), 2);
    EXPECT_EQ(ZiruvOrava::GetInt("TimesAppLaunched" + SplashScreen::version), 2);
    // The second launch must find the controller of the first one, which outlives the scene
    // change, and not create another.
    EXPECT_EQ(engine::World::FindObjectsOfType<engine::AudioController>().size(), 1u);
}

// Without taps every step follows the one before after its tween or its wait; the holds of the logos
// include the half second before each fade-in.
TEST_F(SplashScreenTest, PlaysBothLogosAndTheTitleInTurn) {
    LoadSplash();
    std::map<int, float> reached;  // step -> game time it was first seen
    reached[0] = 0;
    int guard = 0;
    while (splash->seq != 10 && ++guard < 2000) {
        RunFrames(1);
        // emplace leaves an existing key alone, so the map keeps the time of the first frame in
        // which a step was seen.
        reached.emplace(splash->seq, engine::Time::time());
    }
    ASSERT_EQ(splash->seq, 10);
    // Step -1 is the wait between the opening fade (0) and the first logo (1), so the numbers do
    // not simply count up.
    for (int step : {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9}) EXPECT_TRUE(reached.count(step)) << step;
    // A step is noticed only at a frame's end, so a duration may be off by one frame; the small
    // extra allows for float rounding.
    const float frame = 1.0f / 60.0f + 1e-4f;
    EXPECT_NEAR(reached[1] - reached[-1], 0.5f, frame);  // gap before the first logo
    // The 2.5 s hold already holds the 0.5 s counted before the fade-in.
    EXPECT_NEAR(reached[3] - reached[2], 2.0f, frame);
    EXPECT_NEAR(reached[5] - reached[4], 0.5f, frame);
    EXPECT_NEAR(reached[7] - reached[6], 2.0f, frame);
    EXPECT_NEAR(reached[9] - reached[8], 1.0f, frame);
    EXPECT_TRUE(splash->gunPanel->activeSelf());
    EXPECT_TRUE(splash->hublaneMessage->hasBeenShown()) << "a new player is not told about new missions";
    for (const auto& tween : splash->iPadTweens) EXPECT_TRUE(tween->gameObject()->activeSelf());
    EXPECT_TRUE(splash->iPadTweens[3]->enabled()) << "the pulse keeps running on the title";
}

TEST_F(SplashScreenTest, TapDuringTheFirstLogoShowsTheSecondHalfASecondLater) {
    LoadSplash();
    ASSERT_GT(RunUntilSeq(2), 0);
    Tap();
    EXPECT_EQ(splash->seq, 4);
    EXPECT_FALSE(splash->gun1->gameObject()->activeSelf());
    EXPECT_FALSE(splash->gun2->enabled());
    // Taken after Tap has run its two frames, while the step changed in the second of them. The
    // tolerance below is two frames, 1/30 s.
    float tapped = engine::Time::time();
    ASSERT_GT(RunUntilSeq(5), 0);
    EXPECT_NEAR(engine::Time::time() - tapped, 0.5f, 1.0f / 30.0f);
    EXPECT_TRUE(splash->mr1->enabled());
}

TEST_F(SplashScreenTest, TapDuringTheSecondLogoShowsTheTitleHalfASecondLater) {
    LoadSplash();
    ASSERT_GT(RunUntilSeq(1), 0);
    Tap();
    ASSERT_GT(RunUntilSeq(6), 0);
    Tap();
    EXPECT_EQ(splash->seq, 8);
    // Cutting the logo short hides its object and also stops its second tween, which could
    // otherwise go on working during the gap.
    EXPECT_FALSE(splash->mr1->gameObject()->activeSelf());
    EXPECT_FALSE(splash->mr2->enabled());
    float tapped = engine::Time::time();
    ASSERT_GT(RunUntilSeq(9), 0);
    EXPECT_NEAR(engine::Time::time() - tapped, 0.5f, 1.0f / 30.0f);
    EXPECT_TRUE(splash->iPadTweens[0]->enabled());
}

TEST_F(SplashScreenTest, TapsBeforeTheLogosOrBetweenThemAreIgnored) {
    LoadSplash();
    Tap();  // the opening fade
    EXPECT_EQ(splash->seq, 0);
    ASSERT_GT(RunUntilSeq(1), 0);
    Tap();
    ASSERT_EQ(splash->seq, 4);
    Tap();  // the gap before the second logo
    EXPECT_EQ(splash->seq, 4);
}

TEST_F(SplashScreenTest, TitleWaitsForTheIntroMessageThenForATap) {
    engine::SettingsStore::SetInt("CurrentlySelectedSquad", 1);  // a returning player: the intro is due
    LoadSplash();
    ReachTitle();
    ASSERT_TRUE(splash->hublaneMessage->showing());
    Tap();
    // A full second passes after the tap, so a tap that was only delayed by the message would show
    // up as well.
    RunFrames(60);
    EXPECT_EQ(splash->seq, 10);
    EXPECT_FALSE(splash->ttsPad->enabled());

    splash->hublaneMessage->OnNext();
    // Gives the closing message time to finish; hasBeenShown is checked before the tap that should
    // count.
    RunFrames(70);
    ASSERT_TRUE(splash->hublaneMessage->hasBeenShown());
    EXPECT_EQ(splash->seq, 10) << "the intro ending is not a tap";
    Tap();
    EXPECT_EQ(splash->seq, 11);
    // The endless pulse must stop before the label's own fade takes over its colour. That fade
    // runs once, from the current alpha to 0.
    EXPECT_FALSE(splash->iPadTweens[3]->enabled());
    for (const auto& tween : splash->iPadTweens2) EXPECT_TRUE(tween->enabled());
    engine::ColorTween& fade = *splash->ttsPad;
    EXPECT_TRUE(fade.enabled());
    EXPECT_EQ(fade.style, engine::ColorTween::Style::Once);
    EXPECT_GT(fade.from.a, 0.2f) << "from the pulsing label's colour, not from nothing";
    EXPECT_EQ(fade.to, engine::Color(1, 1, 1, 0));
}

TEST_F(SplashScreenTest, LoadsTheLoadingSceneOneSecondAfterTheLabelFades) {
    LoadSplash();
    ReachTitle();
    Tap();
    ASSERT_GT(RunUntilSeq(12), 0);
    float faded = engine::Time::time();
    ASSERT_GT(RunUntil([] { return SceneIs(ShellScenes::kLoading); }), 0);
    EXPECT_NEAR(engine::Time::time() - faded, 1.0f, 1.0f / 30.0f);
}

TEST_F(SplashScreenTest, TheUnsupportedDeviceGetsItsOwnScene) {
    SplashScreen::deviceModel = SplashScreen::kUnsupportedDevice;
    LoadSplash();
    ReachTitle();
    Tap();
    // Waits for any other scene and compares the name afterwards, so a wrong destination fails
    // with its name and not by timeout.
    ASSERT_GT(RunUntil([] { return !SceneIs(ShellScenes::kStartUp); }), 0);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "iPod4sorry");
}

}  // namespace
