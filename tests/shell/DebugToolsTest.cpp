/*
 * Drives the developer tools through a built scene: each test assembles its objects, steps the
 * test clock with RunFrames, then reads label text or captured log lines. The console and the
 * currency readout take their input from static fields, so a test sets those before the frames
 * that should show them. The last two tests call the unlock display directly and need no frames.
 */
#include <gtest/gtest.h>

#include "engine/ui/Sprite.h"

#include "campaign/CampaignRegistration.h"
#include "campaign/RurozListDataItem.h"
#include "combat/CombatRegistration.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenText.h"
#include "menus/legacy/CampaignProgression.h"
#include "menus/legacy/LegacyMenuScene.h"
#include "mission/GameManager.h"
#include "shell/PlayerValues.h"
#include "shell/ShellTest.h"
#include "shell/debug/BattleConsole.h"
#include "shell/debug/CurrencyHelp.h"
#include "shell/debug/DevScenes.h"
#include "shell/debug/FpsDisplay.h"
#include "shell/debug/UnlockedGunDisplay.h"
#include "support/UiDriver.h"

namespace {

class DebugToolsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        LegacyMenuScene::Register();  // the currency readout shows the legacy menu's fuel
    }
    // Gives null both when no object has the name and when the object carries no label, so an
    // ASSERT_TRUE on the result covers both cases.
    static engine::Label* Widget(const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        return o ? o->GetComponent<engine::Label>() : nullptr;
    }
};

TEST_F(DebugToolsTest, TheConsoleKeepsThirteenLinesAndDropsThemFiveRealSecondsLaterAtAnyTimeScale) {
    DevScenes::BuildDebugTools();
    RunFrames(1);
    engine::Label* console = Widget("Console");
    ASSERT_TRUE(console);
    ASSERT_TRUE(BattleConsole::c);
    // Game time almost stands still here, so lines that still expire must be counting real time.
    engine::Time::setTimeScale(0.0001f);
    const float gameTime = engine::Time::time();
    for (int i = 1; i <= 14; ++i) BattleConsole::c->Log(i);
    RunFrames(1);
    std::string expected;
    // Fourteen lines go in and thirteen stay, so the expected text runs from 2 to 14, with no line
    // break after the last.
    for (int i = 2; i <= 14; ++i) expected += std::to_string(i) + (i < 14 ? "\n" : "");
    EXPECT_EQ(console->text, expected);

    // 4.9 s of real time keep them; past 5 s they go together.
    RunFrames(int(4.9f * 60));
    EXPECT_EQ(console->text, expected);
    // With the frame run after logging this makes 1 + 294 + 12 = 307 frames, about 5.12 s, just
    // past the limit.
    RunFrames(12);
    EXPECT_EQ(console->text, "");
    // 307 frames at scale 0.0001 add about 0.0005 s of game time, which stays under the bound.
    EXPECT_LT(engine::Time::time() - gameTime, 0.001f);

    // The battle's clearing of its statics lets the console go.
    GameManager::clearStaticVariables();
    EXPECT_FALSE(BattleConsole::c);
}

TEST_F(DebugToolsTest, TheSceneShowsTheCurrencyAndAFrameRateAndItsPanelLogsLines) {
    PlayerValues::silver = 500;
    CampaignProgression::fuel = 20;
    RegisterRecords();
    RegisterCampaign();
    DevScenes::BuildDebugTools();
    RunFrames(40);
    EXPECT_EQ(Widget("CurrencyLabel")->text, "G-1 S500 CLIP20");
    // The test clock steps 1/60 s a frame, which is why the rate can be compared as exact text.
    EXPECT_EQ(engine::Object::Find("FpsDisplay")->GetComponent<engine::ScreenText>()->text,
              "FrameRate = 60.00");
    EXPECT_NE(Widget("UnlockedText")->text.find(" UNLOCKED!"), std::string::npos);
    // The gun's picture comes from the atlas of the gun pictures, not a placeholder.
    auto* gun = engine::Object::Find("GunSprite")->GetComponent<engine::Sprite>();
    EXPECT_TRUE(gun->atlasHoldsSprite()) << gun->spriteName;
    EXPECT_FALSE(engine::Log::CaptureContains("has no sprite"));

    auto button = engine::ImmediateGui::Find("Log a line");
    ASSERT_TRUE(button);
    UiDriver::TapAt(*button);
    RunFrames(1);
    EXPECT_EQ(Widget("Console")->text, "line 1");
}

TEST_F(DebugToolsTest, AFrameRateDisplayWithoutScreenTextSwitchesOff) {
    auto* fps = engine::Object::Create("Fps")->AddComponent<FpsDisplay>();
    // The component has no screen text beside it. One frame is enough for it to log the error and
    // disable itself.
    RunFrames(1);
    EXPECT_FALSE(fps->enabled());
    EXPECT_TRUE(engine::Log::CaptureContains("needs a screen text"));
}

// Pictures shrink to fit 185 by 90 with their proportions kept and are not enlarged: 400x100 is
// scaled by 185/400 to 185x46.25, 100x100 by 90/100 to 90x90, and 150x60 stays. The last two
// sprites get a fixed size of their own whatever size is passed in.
TEST_F(DebugToolsTest, UnlockPicturesFitTheirBox) {
    struct Case {
        const char* sprite;
        float w, h, width, height;
    };
    const Case cases[] = {
        {"Any_Trans", 370, 90, 185, 45},
        {"Any_Trans", 100, 100, 90, 90},
        {"Any_Trans", 150, 60, 150, 60},
        {"Any_Trans", 400, 100, 185, 46.25f},
        {"Suppressor_Knights_Short_Trans", 60, 30, 101, 46},
        {"IR_PEQ_15_Trans", 60, 30, 120, 69},
    };
    for (const Case& c : cases) {
        float width = 0, height = 0;
        UnlockedGunDisplay::FittedSize(c.sprite, c.w, c.h, width, height);
        EXPECT_FLOAT_EQ(width, c.width) << c.sprite << " " << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(height, c.height) << c.sprite << " " << c.w << "x" << c.h;
    }
}

// gunA has both strings and shows the short one, gunB has no "_abbrev" entry and shows its plain
// one, and raw_key has neither and shows the key itself. The caption is put in upper case in all
// three cases.
TEST_F(DebugToolsTest, AnUnlockCaptionPrefersTheShortStringThenTheStringThenTheKey) {
    LocStrings::initialized = true;
    LocStrings::strings = LocStrings::Dict{};
    LocStrings::_strings = {{"gunA_abbrev", "Short A"}, {"gunA", "Long A"}, {"gunB", "Long b"}};
    engine::Object* o = engine::Object::Create("Unlock");
    auto* display = o->AddComponent<UnlockedGunDisplay>();
    display->unlockedText = o->AddComponent<engine::Label>();
    auto* item = o->AddComponent<RurozListDataItem>();
    for (auto [name, caption] :
         {std::pair{"gunA", "SHORT A UNLOCKED!"}, std::pair{"gunB", "LONG B UNLOCKED!"},
          std::pair{"raw_key", "RAW_KEY UNLOCKED!"}}) {
        item->name = name;
        display->Setup(*item);
        EXPECT_EQ(display->unlockedText->text, caption);
    }
}

}  // namespace
