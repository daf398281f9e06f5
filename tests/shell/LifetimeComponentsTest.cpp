/*
 * Covers small components that act on object lifetime: cached lookups, a collection request tied
 * to a frame, objects that delete or hide themselves, and callback tracing. Most tests build an
 * object, step a few frames and then check what is left of it or what was logged. Components with
 * settings are added to an inactive object, so the fields are in place when activation runs their
 * callbacks. Log checks that follow one another rely on TakeCapture, which hands over the text so
 * far and starts afresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "EffectsTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/time/Time.h"
#include "menus/DebugSoldiers.h"
#include "menus/MenuLinksInstall.h"
#include "shell/components/DeadBehaviour.h"
#include "shell/components/DeleteMeIf.h"
#include "shell/components/EnableRendererOnPC.h"
#include "shell/components/GarbageDay.h"
#include "shell/components/LifetimeTracker.h"
#include "shell/components/Toolbox.h"
#include "shell/components/iOS7GarbageCollect.h"

using engine::Object;
using engine::Ref;

namespace {

using LifetimeComponentsTest = EffectsTest;

TEST_F(LifetimeComponentsTest, DeadBehaviourLooksAgainUntilItFindsAndThenCaches) {
    Object* o = Object::Create("Prop");
    auto* cached = o->AddComponent<DeadBehaviour>();
    EXPECT_EQ(cached->dLight(), nullptr);
    // Asking twice shows that a failed lookup is not remembered; otherwise the light added next
    // would stay unseen.
    EXPECT_EQ(cached->dLight(), nullptr);
    auto* light = o->AddComponent<engine::Light>();
    EXPECT_EQ(cached->dLight(), light);
    EXPECT_EQ(cached->dLight(), light);

    auto* source = o->AddComponent<engine::AudioSource>();
    auto* system = o->AddComponent<engine::ParticleSystem>();
    auto* camera = o->AddComponent<engine::Camera>();
    EXPECT_EQ(cached->dAudio(), source);
    EXPECT_EQ(cached->dParticleSystem(), system);
    EXPECT_EQ(cached->dCamera(), camera);
    EXPECT_EQ(cached->dRenderer(), nullptr);
    EXPECT_EQ(cached->dAnimator(), nullptr);
    EXPECT_EQ(cached->dCollider(), nullptr);

    // A cached component that goes is looked up again.
    Object::DestroyImmediate(light);
    EXPECT_EQ(cached->dLight(), nullptr);
    auto* second = o->AddComponent<engine::Light>();
    EXPECT_EQ(cached->dLight(), second);
}

TEST_F(LifetimeComponentsTest, GarbageDayRunsAtTheEndOfTheWrittenFrameOnly) {
    Object::Create("Menus")->AddComponent<GarbageDay>();
    ASSERT_TRUE(GarbageDay::Instance);
    RunFrames(3);
    // Empties the log, so the search below sees only what the Dropper's frame writes.
    engine::Log::TakeCapture();

    // A component that drops a preview writes the current frame from its update.
    struct Dropper : engine::Component {
        int writeFrameOffset = 0;
        bool done = false;
        void Update() override {
            // The component writes once. Without this guard each frame would ask for itself again
            // and the quiet frames checked below would not be quiet.
            if (done) return;
            done = true;
            // The request is made during Update for the very frame that is running, so it is met
            // only if GarbageDay compares after the updates.
            GarbageDay::Instance->frameToGarbageCollect = engine::Time::frameCount() + writeFrameOffset;
        }
    };
    Object::Create("Preview")->AddComponent<Dropper>();
    RunFrames(1);
    std::string log = engine::Log::TakeCapture();
    EXPECT_NE(log.find("garbage day!"), std::string::npos);
    RunFrames(5);
    EXPECT_EQ(engine::Log::TakeCapture().find("garbage day!"), std::string::npos);

    // The frame number has to match exactly. If a past frame also counted, the collection would
    // run in the following frames.
    GarbageDay::Instance->frameToGarbageCollect = engine::Time::frameCount() - 1;  // already past
    RunFrames(5);
    EXPECT_EQ(engine::Log::TakeCapture().find("garbage day!"), std::string::npos);

    // The newest component takes over Instance although the first one still exists.
    auto* later = Object::Create("Menus2")->AddComponent<GarbageDay>();
    EXPECT_EQ(GarbageDay::Instance.get(), later);
}

// With the flag false the piece marked isJtf2 stays and the unmarked one goes; with the flag true
// it is the other way round.
TEST_F(LifetimeComponentsTest, DeleteMeIfKeepsTheDressingOfTheFlaggedFaction) {
    MenuLinksInstall::Install();
    for (bool flag : {false, true}) {
        DebugSoldiers::currDebugMans = flag;
        Object* jtf2 = Object::Create("Jtf2Patch");
        jtf2->SetActive(false);
        jtf2->AddComponent<DeleteMeIf>()->isJtf2 = true;
        Object* seals = Object::Create("SealsPatch");
        seals->SetActive(false);
        seals->AddComponent<DeleteMeIf>();
        // A Ref turns false when its object is destroyed, so it can be tested after the frame,
        // where a raw pointer would dangle.
        Ref<Object> jtf2Ref(jtf2), sealsRef(seals);
        jtf2->SetActive(true);
        seals->SetActive(true);
        RunFrames(1);
        EXPECT_EQ(bool(jtf2Ref), !flag) << "flag " << flag;
        EXPECT_EQ(bool(sealsRef), flag) << "flag " << flag;
        // Removes the survivor, so the second round starts without it.
        if (jtf2Ref) Object::DestroyImmediate(jtf2Ref.get());
        if (sealsRef) Object::DestroyImmediate(sealsRef.get());
    }
}

TEST_F(LifetimeComponentsTest, EnableRendererOnPCHidesItsRendererAndTheWater) {
    Object* pool = engine::Primitives::Create(engine::PrimitiveType::Quad, "Pool");
    Object* water = Object::Create("Water");
    auto* waterEffect = water->AddComponent<engine::ParticleSystem>();
    pool->SetActive(false);
    auto* c = pool->AddComponent<EnableRendererOnPC>();
    c->water = waterEffect;
    // No frame is run after this, so both renderer and water must be switched off during
    // activation itself.
    pool->SetActive(true);
    EXPECT_FALSE(pool->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(waterEffect->enabled());
}

// Each search starts where the last line was found, so the test checks the order of the callbacks
// as well as their presence. OnDestroy has to arrive even though the object is already inactive.
TEST_F(LifetimeComponentsTest, LifetimeTrackerTracesEveryCallback) {
    Object* o = Object::Create("Crate");
    o->AddComponent<LifetimeTracker>();
    RunFrames(1);
    o->SetActive(false);
    Object::DestroyImmediate(o);
    std::string log = engine::Log::TakeCapture();
    size_t at = 0;
    for (const char* line : {"LTT Awake Crate", "LTT OnEnable Crate", "LTT Start Crate",
                             "LTT OnDisable Crate", "LTT OnDestroy Crate"}) {
        size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found;
    }
}

TEST_F(LifetimeComponentsTest, MemoryWarningReceiverSurvivesScenesAndTakesTheMessage) {
    // The next scene is empty, so a "MemoryWatch" found after the load can only be the object
    // carried over.
    engine::SceneManager::Register("Next", [] {});
    Object* o = Object::Create("MemoryWatch");
    o->AddComponent<iOS7GarbageCollect>();
    RunFrames(1);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Next"));
    RunFrames(1);
    Object* kept = Object::Find("MemoryWatch");
    ASSERT_NE(kept, nullptr);
    // SendMessage returns true when some component took the message, which ties the receiver to
    // this exact method name.
    EXPECT_TRUE(kept->SendMessage("iOSMemoryWarningReceiver", "low memory"));
}

// Quit must neither stop the frame loop nor clear the scene: frames still count up and the same
// object is still found.
TEST_F(LifetimeComponentsTest, QuitSendsTheAppAwayAndTheGameKeepsRunning) {
    Object* o = Object::Create("Menu");
    Toolbox::Quit();
    EXPECT_TRUE(engine::Log::CaptureContains("application sent to the background"));
    int frame = engine::Time::frameCount();
    RunFrames(2);
    EXPECT_EQ(engine::Time::frameCount(), frame + 2);
    EXPECT_EQ(Object::Find("Menu"), o);
}

// Init clears lastConsole only when it also makes the lists. The second call finds them and
// changes nothing, so it can be called repeatedly without losing lines.
TEST_F(LifetimeComponentsTest, DebugLoggerMakesItsListsOnce) {
    EXPECT_FALSE(ScDebug::lines.has_value());
    ScDebug::lastConsole = "old";
    ScDebug::Init();
    ASSERT_TRUE(ScDebug::lines && ScDebug::lineCreationTimes);
    EXPECT_TRUE(ScDebug::lastConsole.empty());
    ScDebug::lines->push_back("kept");
    ScDebug::lastConsole = "console";
    ScDebug::Init();
    EXPECT_EQ(ScDebug::lines->size(), 1u);
    EXPECT_EQ(ScDebug::lastConsole, "console");
    ScDebug::Log("discarded");
    EXPECT_FALSE(engine::Log::CaptureContains("discarded"));
}

}  // namespace
