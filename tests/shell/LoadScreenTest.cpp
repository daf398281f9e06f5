/*
 * Follows the loading scene from entry to hand-over. A caller sets LoadScreen's statics and the
 * campaign's mission record, loads the scene, and the entry then picks a background, resets shared
 * state and goes on to the wanted level after a minimum time. Enter and HandOver wrap these two
 * halves, and they have to be called in that order. The very first entry is redirected to the
 * menu, so tests that need another target set firstLoaded beforehand.
 */
#include "StartUpTest.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "menus/DebugSoldiers.h"
#include "menus/MenuLinksInstall.h"
#include "shell/PoolManager.h"
#include "support/HublaneBridge.h"

namespace {

class LoadScreenTest : public StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        MenuLinksInstall::Install();
        // Empty scenes are enough as targets, because the tests look only at which scene becomes
        // active.
        for (const char* scene : {"TutorialLand2", "AfterActionReportUI", "KillHouse01"})
            engine::SceneManager::Register(scene, [] {});
    }

    // Enters the loading scene as a caller would; returns its component once its entry has run.
    LoadScreen* Enter(const std::string& levelToLoad) {
        // The level has to be set before the load, since the entry reads it and may replace it.
        LoadScreen::levelToLoad = levelToLoad;
        EXPECT_TRUE(engine::SceneManager::LoadScene(ShellScenes::kLoading));
        RunFrames(1);
        return engine::World::FindObjectOfType<LoadScreen>();
    }
    // Runs until the loading scene has handed over; the scene then active.
    std::string HandOver() {
        // Waits on the active scene and not on a frame count, so the tests hold whatever the
        // minimum show time is.
        RunUntil([] { return !SceneIs(ShellScenes::kLoading); });
        return engine::SceneManager::ActiveSceneName();
    }
    // The mission being launched, as the menus record it in the campaign's mission record.
    static void SetMission(const std::string& category, const std::string& name) {
        RurozSaveDataMissions* missions = RurozData::Instance()->CreateMissionObject();
        ASSERT_NE(missions, nullptr);
        missions->activeMissionCategory = category;
        missions->activeMissionName = name;
    }
};

// The first entry overwrites the requested level with the menu's and sets firstLoaded, so the same
// request goes through the second time.
TEST_F(LoadScreenTest, TheFirstEntryAlwaysLeadsToTheMenu) {
    Enter("KillHouse01");
    EXPECT_TRUE(LoadScreen::firstLoaded);
    EXPECT_EQ(LoadScreen::levelToLoad, "RurozUI");
    EXPECT_EQ(HandOver(), "RurozUI");

    Enter("KillHouse01");
    EXPECT_EQ(HandOver(), "KillHouse01");
}

TEST_F(LoadScreenTest, TheTutorialKeepsItsFlagEveryOtherSceneClearsIt) {
    LoadScreen::firstLoaded = true;
    PlayerValues::tutorialMode = true;
    DebugSoldiers::currDebugMans = true;
    Enter("TutorialLand2");
    EXPECT_TRUE(PlayerValues::tutorialMode);
    // The entry keeps tutorialMode for this scene but clears the debug flag; for the report scene
    // below it does the reverse.
    EXPECT_FALSE(DebugSoldiers::currDebugMans);
    EXPECT_EQ(HandOver(), "TutorialLand2");

    // Only the tutorial drops the legacy menu's debug soldiers.
    DebugSoldiers::currDebugMans = true;
    Enter("AfterActionReportUI");
    EXPECT_FALSE(PlayerValues::tutorialMode);
    EXPECT_TRUE(DebugSoldiers::currDebugMans);
    // Puts the static back by hand, as the second entry left it true.
    DebugSoldiers::currDebugMans = false;
}

TEST_F(LoadScreenTest, OnlyTheMenuLeavesTheOverlayIconAsItWas) {
    LoadScreen::firstLoaded = true;
    Enter("RurozUI");
    EXPECT_EQ(HandOver(), "RurozUI");
    // The bridge holds no size until someone sets one, so an empty value proves that the menu's
    // load made no such call.
    EXPECT_FALSE(EditorBridge().iconSize().has_value());

    Enter("AfterActionReportUI");
    EXPECT_EQ(HandOver(), "AfterActionReportUI");
    EXPECT_EQ(EditorBridge().iconSize(), Hublane::IconSize::Small);
}

TEST_F(LoadScreenTest, AnUnknownSceneFallsBackToTheMenu) {
    LoadScreen::firstLoaded = true;
    // The name is not registered. The load must fail with a log line and still end in the menu,
    // not leave the player on the loading screen.
    Enter("NoSuchLevel");
    EXPECT_EQ(HandOver(), "RurozUI");
    EXPECT_TRUE(engine::Log::CaptureContains("no scene named \"NoSuchLevel\""));
}

TEST_F(LoadScreenTest, ShowsTheCaptionAndStaysUpUntilItsShowTimeHasPassed) {
    LoadScreen::firstLoaded = true;
    // Set before Enter, because the caption is copied into the label on entry.
    LoadScreen::missionLocation = "Kill house, Nevada";
    LoadScreen* screen = Enter("KillHouse01");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->missionText->text, "Kill house, Nevada");
    // Read after the one frame that Enter runs, so the wait is measured from there. The 1e-3 below
    // allows for float rounding.
    float entered = engine::Time::realtimeSinceStartup();
    float minimum = screen->minimumShowSeconds;
    EXPECT_GT(minimum, 0);
    HandOver();
    EXPECT_GE(engine::Time::realtimeSinceStartup() - entered, minimum - 1e-3f);
}

TEST_F(LoadScreenTest, MakesTheAudioManagerWhenMissingAndResetsTheSoundPitch) {
    LoadScreen::firstLoaded = true;
    Enter("RurozUI");
    ASSERT_TRUE(engine::AudioController::DoesInstanceExist());
    // Lowers both pitches on the manager that the first entry made. The next entry finds it in
    // place and resets the sound effects but not the music.
    engine::AudioController::GetCategory("SFX")->setPitch(0.3f);
    engine::AudioController::GetCategory("Music")->setPitch(0.3f);
    HandOver();
    Enter("AfterActionReportUI");
    EXPECT_FLOAT_EQ(engine::AudioController::GetCategory("SFX")->pitch(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioController::GetCategory("Music")->pitch(), 0.3f)
        << "an existing one keeps it";
}

// A category is the prefix "ZMissions", a place and at most one ending, "Bomb" or "Extraction".
// "ZMissionsTurkeyBomb" gives Turkey, while two endings, a missing prefix, an empty place or a
// place without its own picture give Generic.
TEST_F(LoadScreenTest, BackgroundsByMissionCategory) {
    using B = LoadScreen::Background;
    const std::pair<const char*, B> cases[] = {
        {"ZMissionsTurkey", B::Turkey},
        {"ZMissionsTurkeyBomb", B::Turkey},
        {"ZMissionsKabulExtraction", B::Kabul},
        {"ZMissionsChina", B::China},
        {"ZMissionsGermanyBomb", B::Germany},
        {"ZMissionsMexicoExtraction", B::Mexico},
        {"ZMissionsRussia", B::Russia},
        {"ZMissionsNightvaneBomb", B::Nightvane},
        {"ZMissionsMansion", B::Generic},
        {"ZMissionsKillhouseBomb", B::Generic},
        {"ZMissionsBomb", B::Generic},
        {"Turkey", B::Generic},
        {"", B::Generic},
        {"ZMissionsTurkeyBombExtraction", B::Generic},
    };
    for (const auto& [category, expected] : cases)
        EXPECT_EQ(LoadScreen::BackgroundFor(category), expected) << category;
}

TEST_F(LoadScreenTest, ShowsTheMissionsLocationBehindTheLoad) {
    LoadScreen::firstLoaded = true;
    struct Case {
        const char* category;
        const char* name;
        // A pointer to member, because every Enter yields a new LoadScreen: the table names the
        // field and the loop reads it from the current screen.
        std::shared_ptr<engine::Material> LoadScreen::*material;
    };
    // For Mexico the mission name picks among three materials: M04 takes mexico2, M05 mexico1 and
    // M02 mexico. Places with the generic background show the material named none.
    const Case cases[] = {
        {"ZMissionsMexicoBomb", "M04", &LoadScreen::mexico2},
        {"ZMissionsMexico", "M05", &LoadScreen::mexico1},
        {"ZMissionsMexico", "M02", &LoadScreen::mexico},
        {"ZMissionsKabul", "M01", &LoadScreen::kabul},
        {"ZMissionsMansion", "M01", &LoadScreen::none},
        {"ZMissionsKillhouse", "M03", &LoadScreen::none},
    };
    for (const Case& c : cases) {
        SetMission(c.category, c.name);
        LoadScreen* screen = Enter("KillHouse01");
        ASSERT_NE(screen, nullptr);
        // Compares the shared pointers, so it must be the very same material and not one that
        // looks alike.
        EXPECT_EQ(screen->bg1->sharedMaterial(), screen->*c.material) << c.category << " " << c.name;
        EXPECT_TRUE(screen->loadBgNone->activeSelf());
        EXPECT_FALSE(screen->loadBgNone2->activeSelf());
        EXPECT_FALSE(screen->qzDLClogo->activeSelf());
        HandOver();
    }
}

TEST_F(LoadScreenTest, AnyOtherMexicoMissionPicksOneOfItsThreeBackgrounds) {
    LoadScreen::firstLoaded = true;
    SetMission("ZMissionsMexicoExtraction", "M09");
    // The pick may differ from one entry to the next, so it is repeated twelve times. The test
    // requires one of the three each time, not that all of them turn up.
    for (int i = 0; i < 12; ++i) {
        LoadScreen* screen = Enter("KillHouse01");
        ASSERT_NE(screen, nullptr);
        auto shown = screen->bg1->sharedMaterial();
        EXPECT_TRUE(shown == screen->mexico || shown == screen->mexico1 || shown == screen->mexico2);
        HandOver();
    }
}

TEST_F(LoadScreenTest, TheMenuTheTutorialAndTheCrossoverPackBackgrounds) {
    LoadScreen::firstLoaded = true;
    SetMission("ZMissionsNightvane", "M01");
    LoadScreen* screen = Enter("KillHouse01");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->bg1->sharedMaterial(), screen->nightvane);
    EXPECT_TRUE(screen->qzDLClogo->activeSelf());
    HandOver();

    // The mission record still names Nightvane here. For the menu and the tutorial the scene to
    // load outweighs it, so neither the picture nor the logo may appear.
    for (const char* scene : {"RurozUI", "TutorialLand2"}) {
        screen = Enter(scene);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->bg1->sharedMaterial(), screen->none) << scene;
        EXPECT_FALSE(screen->qzDLClogo->activeSelf()) << scene;
        HandOver();
    }
}

TEST_F(LoadScreenTest, ClearsTheSceneStateOnEntryOnly) {
    std::vector<std::string> calls;
    // The destructor also runs when a failed assert leaves the test early. It is declared after
    // calls and so is destroyed first, before the vector the registered lambdas refer to.
    struct Unregister {
        ~Unregister() {
            engine::ResetRegistry::Unregister("Test scene state");
            engine::ResetRegistry::Unregister("Test process state");
        }
    } unregister;  // the resets point at this test's `calls`
    engine::ResetRegistry::Register("Test scene state", engine::ResetScope::Scene,
                                    [&] { calls.push_back("scene"); });
    engine::ResetRegistry::Register("Test process state", engine::ResetScope::Process,
                                    [&] { calls.push_back("process"); });

    engine::Object* kept = engine::Object::Create("Pools");
    PoolManager::p = kept->AddComponent<PoolManager>();
    // The object survives the scene change, so a null PoolManager::p afterwards comes from the
    // reset and not from the object being destroyed.
    engine::Object::DontDestroyOnLoad(kept);

    Enter("RurozUI");
    EXPECT_EQ(calls, (std::vector<std::string>{"scene"})) << "a scene change keeps the process state";
    EXPECT_EQ(PoolManager::p.get(), nullptr);
    HandOver();
    EXPECT_EQ(calls.size(), 1u) << "cleared on entry only";
}

}  // namespace

#include "engine/render/Camera.h"
#include "shell/SafeAreaAdjuster.h"

// Both the loading scene and the splash fit their panel by the camera of their safe-area fitter.
TEST_F(LoadScreenTest, TheLoadingAndSplashScenesScaleTheirPanelByTheSafeAreaCamera) {
    // The fitter is looked up anew on each call, because the second scene brings its own. A failed
    // assert in here leaves only the lambda.
    auto fitted = [](engine::Object* panel) {
        const SafeAreaAdjuster* fitter = SafeAreaAdjuster::Instance.get();
        ASSERT_TRUE(fitter && fitter->mCamera) << "the scene has no safe-area fitter on its camera";
        ASSERT_NE(panel, nullptr);
        // The scale is the camera's aspect relative to 1024 by 768: a 4:3 view gives 1, and a 16:9
        // view gives 1.778 * 0.75, about 1.33.
        EXPECT_FLOAT_EQ(panel->transform().localScale().x, fitter->mCamera->aspect() * 768.0f / 1024.0f);
    };
    LoadScreen* loading = Enter("KillHouse01");
    ASSERT_NE(loading, nullptr);
    fitted(loading->scalePanel.get());
    // Loads the splash scene directly in place of the loading scene, without waiting for the
    // hand-over.
    ASSERT_TRUE(engine::SceneManager::LoadScene(ShellScenes::kStartUp));
    RunFrames(1);
    SplashScreen* splash = engine::World::FindObjectOfType<SplashScreen>();
    ASSERT_NE(splash, nullptr);
    fitted(splash->scalePanel.get());
}
