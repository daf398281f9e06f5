/*
 * Checks the settings screens from the control to its effect: the graphics page, the held volume
 * stepper and the switch buttons. Most tests build one component on bare objects and call its
 * handlers directly, then compare the shown text or sprite with the screen, the stored setting or
 * the platform's volume. On the graphics page the buttons change only the page until Apply copies
 * it to the window and the store. The last test goes through the real menu, quits and starts again
 * from the same settings file.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/core/Player.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/settings/RurozAudioSlider.h"
#include "menus/touch/settings/RurozPcSettings.h"
#include "menus/touch/settings/RurozSettingsToggle.h"
#include "mission/GameManager.h"
#include "platform_sdk/Hublane.h"
#include "shell/ZiruvOrava.h"
#include "support/TempDir.h"

using engine::Object;
using engine::Resolution;
using engine::Screen;

namespace {

class SettingsScreensTest : public MenuTest {
protected:
    // A graphics page with its labels, on a display of these sizes running at `current`.
    RurozPcSettings* Page(std::vector<Resolution> offered, Resolution current) {
        Screen::ReportDisplay(96, 60, std::move(offered));
        Screen::ReportSize(current.width, current.height);
        Object* o = Object::Create("GraphicsPage");
        // The object stays inactive until the labels are assigned, so that the page finds them
        // when it is switched on and first shows its values.
        o->SetActive(false);
        auto* page = o->AddComponent<RurozPcSettings>();
        page->resolutionText = Object::Create("Res", o)->AddComponent<engine::Label>();
        page->antiAliasingText = Object::Create("AA", o)->AddComponent<engine::Label>();
        page->fullscreenToggle = Object::Create("Full", o)->AddComponent<engine::Sprite>();
        o->SetActive(true);
        return page;
    }
    // The check box of a switch button.
    static std::string Tick(const std::string& button) {
        // Each step of the lookup allows for null, so a missing button or box gives a marker text
        // and a readable failure instead of a crash.
        Object* o = Object::Find(button);
        o = o ? o->FindChild("Tick") : nullptr;
        auto* s = o ? o->GetComponent<engine::Sprite>() : nullptr;
        return s ? s->spriteName : "<none>";
    }
};

TEST_F(SettingsScreensTest, TheGraphicsPageOffersTheSizesFromTenTwentyFourBySevenSixtyEight) {
    RurozPcSettings* page = Page({{800, 600}, {1024, 768}, {1920, 1080}}, {1920, 1080});
    // 800x600 is dropped, so the indices count only allowed sizes: 0 is 1024x768 and 1 is
    // 1920x1080.
    ASSERT_EQ(page->allowedResolutions.size(), 2u);
    EXPECT_EQ(page->currResIndex, 1);
    EXPECT_EQ(page->resolutionText->text, "1920x1080");
    // From index 1 of two entries, plus passes the end and returns to 0; minus from 0 goes back to
    // 1.
    page->ButtonPressed("ResolutionPlus");
    EXPECT_EQ(page->resolutionText->text, "1024x768") << "wraps to the first";
    page->ButtonPressed("ResolutionMinus");
    EXPECT_EQ(page->resolutionText->text, "1920x1080") << "wraps to the last";
    EXPECT_EQ(Screen::width(), 1920) << "nothing applies before Apply";

    // Running below the allowed sizes the index is -1, the place before the first entry.
    page = Page({{800, 600}, {1024, 768}, {1920, 1080}}, {800, 600});
    EXPECT_EQ(page->currResIndex, -1);
    // Plus moves from -1 to 0 without any special case.
    page->ButtonPressed("ResolutionPlus");
    EXPECT_EQ(page->resolutionText->text, "1024x768");
    page = Page({{800, 600}, {1024, 768}, {1920, 1080}}, {800, 600});
    // Minus from -1 lands below the first entry and wraps to the last one. A new page is needed
    // because the press above has already moved the index.
    page->ButtonPressed("ResolutionMinus");
    EXPECT_EQ(page->resolutionText->text, "1920x1080");
    // With nothing allowed the buttons keep the index where it is.
    page = Page({{800, 600}}, {800, 600});
    page->ButtonPressed("ResolutionPlus");
    EXPECT_EQ(page->currResIndex, -1);
}

TEST_F(SettingsScreensTest, AntiAliasingCyclesBothWays) {
    RurozPcSettings* page = Page({{1280, 720}}, {1280, 720});
    std::vector<std::string> up, down;
    // Four presses make one full round of the four choices, so each list ends where it began, at
    // Disabled.
    for (int i = 0; i < 4; ++i) {
        page->ButtonPressed("AntiAliasingPlus");
        up.push_back(page->antiAliasingText->text);
    }
    for (int i = 0; i < 4; ++i) {
        page->ButtonPressed("AntiAliasingMinus");
        down.push_back(page->antiAliasingText->text);
    }
    EXPECT_EQ(up, (std::vector<std::string>{"2x", "4x", "8x", "Disabled"}));
    EXPECT_EQ(down, (std::vector<std::string>{"8x", "4x", "2x", "Disabled"}));
}

TEST_F(SettingsScreensTest, ApplyStoresThePageAndAppliesItToTheWindow) {
    RurozPcSettings* page = Page({{1024, 768}, {1280, 800}, {1920, 1080}}, {1280, 800});
    EXPECT_FALSE(page->bFullScreen);
    EXPECT_EQ(page->fullscreenToggle->spriteName, "UI_ICON_checkbox_unchecked");
    page->ButtonPressed("FullscreenToggle");
    EXPECT_EQ(page->fullscreenToggle->spriteName, "UI_ICON_checkbox_checked");
    EXPECT_FLOAT_EQ(page->fullscreenToggle->transform().localScale().x, 58);
    page->ButtonPressed("VsyncToggle");
    page->ButtonPressed("ShadowToggle");
    page->ButtonPressed("AntiAliasingPlus");
    // From 1280x800 at index 1 to 1920x1080 at index 2.
    page->ButtonPressed("ResolutionPlus");
    // Five buttons have been pressed and the window has not changed yet.
    EXPECT_FALSE(Screen::fullScreen());
    page->ButtonPressed("ApplyButton");
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::width(), 1920);
    // Vertical sync was on when the page opened, so one press turns it off and both the screen and
    // the store hold 0.
    EXPECT_EQ(Screen::vSyncCount(), 0);
    EXPECT_EQ(Screen::shadowDistance(), 200);
    EXPECT_EQ(Screen::antiAliasing(), 2);
    // The stored values must match what was applied, since the next start reads them from the
    // store.
    EXPECT_EQ(ZiruvOrava::GetInt("Fullscreen"), 1);
    EXPECT_EQ(ZiruvOrava::GetInt("VsyncCount"), 0);
    EXPECT_EQ(ZiruvOrava::GetInt("ShadowDistance"), 200);
    EXPECT_EQ(ZiruvOrava::GetInt("AAQuality"), 2);
    EXPECT_EQ(ZiruvOrava::GetInt("PoProEnabled"), 1);
}

// The window's own size, one the display does not list, is what the page shows and what APPLY keeps (and
// stores for the next start when the page allows it).
TEST_F(SettingsScreensTest, ApplyWithTheWindowsOwnSizeKeepsIt) {
    RurozPcSettings* page = Page({{1024, 768}, {1920, 1080}}, {1280, 800});
    // No list entry matches the window, so the index is -1 although the size is large enough.
    // Apply must then fall back on the window's own size instead of using the index.
    EXPECT_EQ(page->currResIndex, -1);
    EXPECT_EQ(page->resolutionText->text, "1280x800");
    page->ButtonPressed("FullscreenToggle");
    page->ButtonPressed("ApplyButton");
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 800);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(ZiruvOrava::GetInt("ResolutionWidth"), 1280);
    EXPECT_EQ(ZiruvOrava::GetInt("ResolutionHeight"), 800);

    // Below the allowed sizes the window keeps its size all the same; nothing is stored.
    ZiruvOrava::DeleteKey("ResolutionWidth");
    // The width passes, but the height of 720 is below 768, so the size counts as not allowed.
    page = Page({{1024, 768}, {1920, 1080}}, {1280, 720});
    page->ButtonPressed("ApplyButton");
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(ZiruvOrava::HasKey("ResolutionWidth"));
}

TEST_F(SettingsScreensTest, AHeldStepperRepeatsFasterAndATapStepsOnce) {
    // Starting from silence makes the volume after the hold equal to the sum of its steps.
    Hublane::GameMusicVolume(0);
    Object* o = Object::Create("Plus");
    auto* slider = Object::Create("Slider", o)->AddComponent<engine::Slider>();
    auto* stepper = o->AddComponent<RurozAudioSlider>();
    stepper->audioSlider = slider;
    stepper->amount = 0.05f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0) << "between presses it shows the platform's volume";
    stepper->OnPress(true);
    std::vector<int> steps;
    float last = slider->value();
    for (int frame = 1; frame <= 90; ++frame) {
        RunFrames(1);
        // A step is recorded by the frame in which the value moves, so the list shows the timing
        // and not just the count.
        if (slider->value() != last) steps.push_back(frame);
        last = slider->value();
    }
    // The waits start at 0.25 s and shrink by a tenth each time, and at 60 frames a second each is
    // rounded up to whole frames: 13.5 becomes 14 (16 to 30), 12.15 becomes 13 (30 to 43), 10.9
    // becomes 11 (43 to 54).
    EXPECT_EQ(steps, (std::vector<int>{16, 30, 43, 54, 64, 73, 81, 89}));
    stepper->OnPress(false);
    // Eight steps of 0.05 give 0.4; a ninth on release would give 0.45.
    EXPECT_NEAR(Hublane::GameMusicVolume(), 0.4f, 1e-5) << "no extra step on release after repeats";

    stepper->amount = 0.7f;
    // No frame passes, so this counts as a tap: 0.4 + 0.7 would be 1.1 and is held at 1.
    stepper->OnPress(true);
    stepper->OnPress(false);
    EXPECT_FLOAT_EQ(Hublane::GameMusicVolume(), 1) << "a tap steps once, never past 1";
    // A negative amount steps down. From 1 this would reach -2, so the lower limit of 0 is tested
    // as well.
    stepper->amount = -3;
    stepper->OnPress(true);
    stepper->OnPress(false);
    EXPECT_FLOAT_EQ(Hublane::GameMusicVolume(), 0);
}

TEST_F(SettingsScreensTest, ASwitchFlipsItsStoredValueAndPermadeathTheDownButNotOutMode) {
    Object* o = Object::Create("Switch");
    // Kept inactive until the preference name, the default and the tick are set, because the
    // switch reads them when it becomes active.
    o->SetActive(false);
    auto* toggle = o->AddComponent<RurozSettingsToggle>();
    toggle->playerPref = "Permadeath";
    toggle->enabledByDefault = true;
    toggle->tickyGfx = Object::Create("Tick", o)->AddComponent<engine::Sprite>();
    // Starting from false shows that merely activating the switch applies its default, before any
    // click.
    GameManager::dbnoMode = false;
    o->SetActive(true);
    EXPECT_EQ(toggle->tickyGfx->spriteName, "UI_ICON_checkbox_checked");
    EXPECT_TRUE(GameManager::dbnoMode);
    toggle->OnClick();
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(ZiruvOrava::GetInt("Permadeath", -1), 0);
    EXPECT_EQ(toggle->tickyGfx->spriteName, "UI_ICON_checkbox_unchecked");
    EXPECT_FALSE(GameManager::dbnoMode);
    toggle->OnClick();
    EXPECT_EQ(ZiruvOrava::GetInt("Permadeath"), 1);
    EXPECT_TRUE(GameManager::dbnoMode);
}

// The settings changed on the screens outlive the process: the quit saves the store, and the next
// process, reading the same data directory, shows and applies them.
TEST_F(SettingsScreensTest, AQuitAndARestartKeepWhatTheSettingsScreensChanged) {
    TempDir dir;
    const auto file = dir / "settings.db";
    // The store is opened before the menu, so that every change made below goes to this file.
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    HaveSquad();
    // The squad is saved as well; after the restart the menu goes straight to its main panel
    // because of it.
    RurozData::Instance()->SaveAll();
    RurozUISlider* root = OpenMenu();
    ASSERT_TRUE(Tap("LabelButton5"));
    ASSERT_EQ(root->GetCurrPanel(), "SettingsPanel");
    // One tap brings the music volume to 0.9, the value looked for after the restart.
    ASSERT_TRUE(Tap("MusicMinus"));
    ASSERT_TRUE(Tap("PermadeathToggle"));
    ASSERT_TRUE(Tap("GraphicsButton"));
    ASSERT_EQ(root->GetCurrPanel(), "GraphicsPanel");
    ASSERT_TRUE(Tap("FullscreenToggle"));
    ASSERT_TRUE(Tap("VsyncToggle"));
    ASSERT_TRUE(Tap("ApplyButton"));
    EXPECT_TRUE(Screen::fullScreen());
    // Back to the main panel, and back once more asks to quit.
    ASSERT_TRUE(Tap("BackButton"));
    ASSERT_EQ(root->GetCurrPanel(), "MainPanel");
    engine::Input::Inject({engine::InputEvent::Type::KeyDown, {}, 0, 0, engine::KeyCode::Escape});
    RunFrames(1);
    ASSERT_TRUE(RurozMessageBox::IsOpen());
    ASSERT_TRUE(Tap("OKButton"));
    EXPECT_TRUE(engine::Player::quitRequested());

    // A new process: everything in memory gone, the same file read again.
    engine::ResetRegistry::ResetAll();
    SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    // The window starts out not in full screen, so finding it so after OpenMenu proves that the
    // stored setting was applied and is no remnant of the first run.
    EXPECT_FALSE(Screen::fullScreen());
    root = OpenMenu();
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel") << "the squad was kept too";
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(Screen::vSyncCount(), 0);
    EXPECT_NEAR(Hublane::GameMusicVolume(), 0.9f, 1e-5);
    // The toggle applies the stored choice when its screen shows.
    ASSERT_TRUE(Tap("LabelButton5"));
    RunFrames(1);
    // Permadeath was switched off before the quit, so the mode must be off as well, although
    // nothing has clicked the switch in this run.
    EXPECT_FALSE(GameManager::dbnoMode);
    EXPECT_NEAR(Object::Find("MusicSlider")->GetComponent<engine::Slider>()->value(), 0.9f, 1e-5);
    EXPECT_EQ(Tick("PermadeathToggle"), "UI_ICON_checkbox_unchecked");
    ASSERT_TRUE(Tap("GraphicsButton"));
    EXPECT_EQ(Tick("FullscreenToggle"), "UI_ICON_checkbox_checked");
    EXPECT_EQ(Tick("VsyncToggle"), "UI_ICON_checkbox_unchecked");
    // Runs while the directory object still exists, so the store has been reset before dir goes
    // out of scope.
    engine::SettingsStore::ResetForTests();
}

}  // namespace
