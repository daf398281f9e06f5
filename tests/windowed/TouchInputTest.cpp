// A finger on the touch menus and the report, as the window system delivers it: each finger event comes with
// the mouse events SDL copies from it (`which` = SDL_TOUCH_MOUSEID), and the game must count the tap once.
#include <gtest/gtest.h>

#include <SDL.h>

#include "MenuWindowFixture.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "combat/CombatRegistration.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/render/Screen.h"
#include "engine/store/IntegrityStore.h"
#include "engine/ui/Button.h"
#include "menus/ReportFixture.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/items/RurozMarketScreens.h"
#include "menus/touch/squad/RurozSquadScreens.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

// Pushes what the window system sends for one finger (or, with `mouse`, for the left button alone) at a
// screen point of the game (pixels, origin bottom left).
struct WindowPointer {
    bool mouse = false;

    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Send(Uint32 fingerType, Vector2 at) const {
        const float w = float(Screen::width()), h = float(Screen::height());
        if (!mouse) {
            SDL_Event f{};
            f.type = fingerType;
            f.tfinger.touchId = 1;
            f.tfinger.fingerId = 0;
            f.tfinger.x = at.x / w;
            f.tfinger.y = 1 - at.y / h;
            Push(f);
        }
        SDL_Event m{};
        const int x = int(at.x), y = int(h - at.y);
        if (fingerType == SDL_FINGERMOTION) {
            m.type = SDL_MOUSEMOTION;
            m.motion.which = mouse ? 0 : SDL_TOUCH_MOUSEID;
            m.motion.x = x, m.motion.y = y;
        } else {
            m.type = fingerType == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            m.button.which = mouse ? 0 : SDL_TOUCH_MOUSEID;
            m.button.button = SDL_BUTTON_LEFT;
            m.button.state = fingerType == SDL_FINGERDOWN ? SDL_PRESSED : SDL_RELEASED;
            m.button.x = x, m.button.y = y;
        }
        Push(m);
    }
};

class TouchMenuTest : public windowed::MenuWindowFixture<EngineTest> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        IntegrityStore::SetSecret("touch menu");
        RegisterShellServices();
        AudioController::RegisterTypes();
        RegisterCampaign();
        RegisterRecords();
        ObjectDocument::SetSource([](const std::string& path) { return Resources::LoadJson(path); });
        RurozMenuScene::Register();
        RurozMarketScreens::Register();
        RurozWorkbenchScreens::Register();
        RurozSquadScreens::Register();
    }
    void Tap(const WindowPointer& pointer, Vector2 at) {
        pointer.Send(SDL_FINGERDOWN, at);
        Frames(1);
        pointer.Send(SDL_FINGERUP, at);
        Frames(1);
    }
    // A one-finger drag of `dx` pixels from `from`, 50 a frame, lifted while still moving.
    void Drag(const WindowPointer& pointer, Vector2 from, float dx) {
        pointer.Send(SDL_FINGERDOWN, from);
        Frames(1);
        const float step = dx < 0 ? -50.f : 50.f;
        for (float moved = step; std::fabs(moved) < std::fabs(dx); moved += step) {
            pointer.Send(SDL_FINGERMOTION, from + Vector2{moved, 0});
            Frames(1);
        }
        pointer.Send(SDL_FINGERUP, from + Vector2{dx, 0});
        Frames(1);
        Settle();
    }
};

// One finger's tap on RECRUIT clicks it once and credits the first squad's silver once; a 400 pixel drag
// slides to the next panel as the same drag by mouse does.
TEST_F(TouchMenuTest, AFingerTapsOnceAndSlidesAsTheMouseDoes) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
    Frames(60);
    RurozUISlider* root = RurozUISlider::Instance();
    ASSERT_EQ(root->GetCurrPanel(), "SquadPanel");
    auto* recruit = UiDriver::FindWidget("RecruitSquadButton");
    ASSERT_NE(recruit, nullptr);
    int clicks = 0;
    recruit->gameObject()->GetComponent<Button>()->onClick.push_back([&](Button&) { ++clicks; });
    const int silver = RurozData::Instance()->Silver();
    ASSERT_NO_FATAL_FAILURE(Tap(WindowPointer{}, *UiDriver::WidgetCenter("RecruitSquadButton")));
    Settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(RurozData::Instance()->Silver(), silver + 1000);
    EXPECT_EQ(root->GetCurrPanel(), "PortraitPanel1");

    for (bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse" : "finger");
        root->ScrollTo("SettingsPanel");
        Settle();
        ASSERT_EQ(root->GetCurrPanel(), "SettingsPanel");
        ASSERT_NO_FATAL_FAILURE(Drag(WindowPointer{mouse}, {900, 300}, -400));
        EXPECT_EQ(root->GetCurrPanel(), "GraphicsPanel");
    }
}

class TouchReportTest : public windowed::WindowedFixture<ReportTest> {};

// A finger's tap hurries the team report: the wait for a press ends on the tap's frame, and taps bring the
// animation to its end.
TEST_F(TouchReportTest, AFingerTapHurriesTheTeamReport) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(SceneManager::LoadScene(ReportScene::kSceneName));
    Frame();
    AfterActionReport* report = Report();
    ASSERT_NE(report, nullptr);
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_TRUE(report->animatingTeamReport);
    ASSERT_TRUE(report->waitingToPressMouse);
    const Vector2 at{640, 420};
    WindowPointer{}.Send(SDL_FINGERDOWN, at);
    Frame();
    EXPECT_FALSE(report->waitingToPressMouse);
    WindowPointer{}.Send(SDL_FINGERUP, at);
    Frame();
    int frames = 0;
    for (; frames < 600 && report->animatingTeamReport; ++frames) {
        if (frames % 10 == 0) WindowPointer{}.Send(SDL_FINGERDOWN, at);
        if (frames % 10 == 1) WindowPointer{}.Send(SDL_FINGERUP, at);
        Frame();
    }
    EXPECT_FALSE(report->animatingTeamReport) << "still animating after " << frames << " frames of taps";
}

}  // namespace
