/*
 * Checks when the message about new content is due and how it runs once shown. Show() decides from
 * the stored settings, records set 3 as announced whatever the outcome, and either starts the fade
 * or counts the message as done at once. The fade value rises to 1, waits there for the next
 * button and then climbs past 1 as the message fades out, after which one viewed tag is sent.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Sprite.h"
#include "platform_sdk/HublaneMessage.h"
#include "shell/ShellSceneKit.h"
#include "support/EngineFixture.h"
#include "support/HublaneBridge.h"
#include "support/UiDriver.h"

namespace {

using engine::SettingsStore;

class IntroMessageTest : public EngineTest {
protected:
    HublaneMessage* Make() {
        engine::Object* o = engine::Object::Create("SplashScreen");
        auto* m = o->AddComponent<HublaneMessage>();
        // The message builds its widgets under a UI root, which must exist before Show() is
        // called.
        m->Build(ShellSceneKit::AddUiRoot());
        return m;
    }
    static int ViewedTags() {
        int n = 0;
        for (const auto& e : SentEvents()) n += e.tag == HublaneMessage::kViewedTag;
        return n;
    }
};

// Stored results: each entry is the mission id, then rating, time and damage per difficulty.
TEST_F(IntroMessageTest, ItIsDueOnlyForAReturningPlayerWithoutResultsOnTheNewSet) {
    // In the played set-3 case the fields after the id read 0, 0, 0 and then 0.0, 2, 0: the second
    // difficulty has a time of 2, which counts as a result. In the listed case they are all zero,
    // 0.0 included, so the message is still due.
    struct Case {
        const char* what;
        bool squad;
        int stored;
        const char* progression;
        bool shows;
    } cases[] = {
        {"a fresh player", false, 0, "", false},
        {"a returning player", true, 0, "", true},
        {"results on older sets only", true, 2, "`ZMKillhouse/M01`3`12.5`0`0`0`0|`ZMTurkey/M06`1`0`0", true},
        {"a set-3 mission played at some difficulty", true, 2, "`ZMKillhouseBomb/M05`0`0`0`0.0`2`0", false},
        {"a set-3 mission listed without results", true, 2, "`ZMKillhouseBomb/M05`0`0.0`0", true},
        {"told already", true, 3, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one test, so without a reset the 3 stored by one case, or its squad,
        // would decide the next.
        engine::ResetRegistry::ResetAll();
        if (c.squad) SettingsStore::SetInt("CurrentlySelectedSquad", 2);
        SettingsStore::SetInt(HublaneMessage::CONTENT_SET_INTRO_SHOWN, c.stored);
        SettingsStore::SetString("save_Progression", c.progression);
        HublaneMessage* m = Make();
        RunFrames(1);
        m->Show();
        EXPECT_EQ(SettingsStore::GetInt(HublaneMessage::CONTENT_SET_INTRO_SHOWN), 3);
        EXPECT_EQ(m->showing(), c.shows);
        // When nothing is due the message reports itself as shown straight away, so whoever waits
        // for it can go on.
        EXPECT_EQ(m->hasBeenShown(), !c.shows);
    }
}

TEST_F(IntroMessageTest, ItFadesInWaitsForNextFadesOutAndReportsOnce) {
    SettingsStore::SetInt("CurrentlySelectedSquad", 1);
    HublaneMessage* m = Make();
    RunFrames(1);
    m->Show();
    ASSERT_TRUE(m->showing());
    EXPECT_EQ(m->message(), 2);
    EXPECT_TRUE(m->panel(2)->activeSelf());
    EXPECT_FALSE(m->panel(0)->activeSelf());
    RunFrames(30);
    // Frame 30 lies inside the fade-in, which is over by frame 68. A tap that was remembered would
    // end the wait below too early.
    ASSERT_TRUE(UiDriver::TapWidget("Plate"));  // the next button, during the fade-in: ignored
    RunFrames(38);
    EXPECT_FLOAT_EQ(m->fade(), 1);
    EXPECT_NEAR(m->background()->color.a, 0.9f, 1e-5);
    RunFrames(60);
    EXPECT_FLOAT_EQ(m->fade(), 1) << "it waits for next";
    ASSERT_TRUE(UiDriver::TapWidget("Plate"));
    RunFrames(28);
    // Above 1 means fading out. After 28 frames it is still under way, and 40 more finish it.
    EXPECT_GT(m->fade(), 1);
    EXPECT_FALSE(m->hasBeenShown());
    RunFrames(40);
    EXPECT_TRUE(m->hasBeenShown());
    RunFrames(5);
    EXPECT_EQ(ViewedTags(), 1);
    EXPECT_FALSE(m->showing());

    // The next start decides again and shows nothing.
    HublaneMessage* again = Make();
    again->Show();
    EXPECT_TRUE(again->hasBeenShown());
    RunFrames(5);
    EXPECT_EQ(ViewedTags(), 1);
}

}  // namespace
