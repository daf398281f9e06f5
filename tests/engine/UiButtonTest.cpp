/*
 * Drives a 120 x 40 button with simulated pointer and finger input and checks what it reports.
 * Each tap is recorded along two paths: the Button's own callback lists fill log, while handlers
 * registered with UiMessages and Messages fill the listener's heard. PointerDown, PointerUp and
 * PointerMove are followed by RunFrames before results are read, whereas TapWidget and TapAt need
 * no extra frames. Order matters in most checks, since the vectors are compared entry by entry.
 * Later tests cover switching the button off, destroying it from its own handler, tints, hover
 * scaling, a restarted world and the event camera's input choices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoverScale.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiMessages.h"
#include "engine/ui/UiSystem.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

// A game-side component that hears the toolkit's notifications by name, as menu components do.
struct TapListener : Component {
    // Entries stand in the order of delivery. They are kept apart from the fixture's log, so a
    // test can show that the object's components hear something the button's own callbacks do not,
    // or the reverse.
    std::vector<std::string> heard;
    // Reads the sender from UiInput::current(), which is dereferenced unchecked: this handler
    // relies on being called while a click is being delivered. After the tap current() is null
    // again, as the first test checks.
    void OnClick() { heard.push_back("click:" + UiInput::current()->name()); }
    void OnPress(bool pressed) { heard.push_back(pressed ? "press" : "release"); }
    void OnHover(bool over) { heard.push_back(over ? "hover" : "leave"); }
    void OpenShop(const std::string& which) { heard.push_back("shop:" + which); }
};

// Gives every test a fresh button and listener on one object, with both recorders attached before
// any input arrives.
class UiButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // SetUp runs once per test, but the handler registrations outlast a single test, so the
        // static flag keeps them to one per process.
        static bool registered = false;
        if (!registered) {
            UiMessages::RegisterClick<TapListener>(&TapListener::OnClick);
            UiMessages::RegisterPress<TapListener>(&TapListener::OnPress);
            UiMessages::RegisterHover<TapListener>(&TapListener::OnHover);
            Messages::Register<TapListener>("OpenShop", &TapListener::OpenShop);
            registered = true;
        }
        // The sprite is placed by its centre, so it covers x 40 to 160 and y 30 to 70 on the
        // canvas. The pointer positions in the tests are chosen against these edges.
        sprite = AddSprite("OKButton", 100, 50, 120, 40);
        button = sprite->gameObject()->AddComponent<Button>();
        listener = sprite->gameObject()->AddComponent<TapListener>();
        button->onPress.push_back([this](Button& b) { log.push_back("press:" + b.gameObject()->name()); });
        button->onRelease.push_back([this](Button&) { log.push_back("release"); });
        button->onClick.push_back([this](Button&) { log.push_back("click"); });
        button->onHover.push_back([this](Button&) { log.push_back("hover"); });
        button->onLeave.push_back([this](Button&) { log.push_back("leave"); });
        // One frame passes before the test body, so the new components have been through a frame
        // when the first input comes. It leaves log empty.
        RunFrames(1);
    }

    // Plain pointers to parts of one object: once a test destroys that object, none of the three
    // may be used.
    Sprite* sprite = nullptr;
    Button* button = nullptr;
    TapListener* listener = nullptr;
    std::vector<std::string> log;
};

// The tap brings a hover first because the pointer arrives on the button with it. The click
// follows the release, and both recorders see the same four steps.
TEST_F(UiButtonTest, TapNotifiesPressReleaseAndClickWithTheSender) {
    ASSERT_TRUE(UiDriver::TapWidget("OKButton"));
    EXPECT_EQ(log, (std::vector<std::string>{"hover", "press:OKButton", "release", "click"}));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"hover", "press", "release", "click:OKButton"}));
    EXPECT_EQ(UiInput::current(), nullptr);
}

// The frame between down and up lets the Pressed state be seen. The pointer is let go outside, so
// the press still ends with a release, and the leave comes after it in place of a click.
TEST_F(UiButtonTest, ReleaseAwayFromTheButtonIsNoClick) {
    UiDriver::PointerDown(Screen(100, 50));
    RunFrames(1);
    EXPECT_EQ(button->state(), Button::State::Pressed);
    UiDriver::PointerUp(Screen(-300, -200));
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hover", "press:OKButton", "release", "leave"}));
}

// Both events wait in the queue for the same frame. If only the pointer's final up or down state
// were looked at, the press would be lost.
TEST_F(UiButtonTest, PressAndReleaseInOneFrameStillClicks) {
    UiDriver::PointerDown(Screen(100, 50));
    UiDriver::PointerUp(Screen(100, 50));
    RunFrames(1);
    EXPECT_EQ(log.back(), "click");
}

// The first move starts and ends off the button, so there is nothing to leave and log stays empty.
// Hover and leave are reported on the change alone: two positions inside give one hover.
TEST_F(UiButtonTest, HoverAndLeaveFollowThePointer) {
    UiDriver::PointerMove(Screen(-300, 0));
    RunFrames(1);
    EXPECT_TRUE(log.empty());
    UiDriver::PointerMove(Screen(140, 60));  // near the right edge, inside
    RunFrames(1);
    UiDriver::PointerMove(Screen(120, 55));  // still inside: no repeat
    RunFrames(1);
    EXPECT_EQ(button->state(), Button::State::Hover);
    UiDriver::PointerMove(Screen(170, 50));  // just outside the right edge (x 160)
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hover", "leave"}));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"hover", "leave"}));
}

// Tries three separate switches: the button's isEnabled, the component's enabled and the object's
// active flag. No frame runs between turning one back on and the next one off, so the pointer
// resting there cannot slip a hover into log.
TEST_F(UiButtonTest, DisabledInactiveOrSwitchedOffButtonsIgnoreTaps) {
    // Behind the button lies a touch area that should get the press instead when the button refuses.
    Widget* back = AddSprite("Backdrop", 0, 0, 1280, 720, -1);
    back->receivesInput = true;
    button->setIsEnabled(false);
    UiDriver::TapWidget("OKButton");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_EQ(UiSystem::WidgetAt(Screen(100, 50)), back);

    button->setIsEnabled(true);
    button->setEnabled(false);
    UiDriver::TapWidget("OKButton");
    EXPECT_TRUE(log.empty());

    button->setEnabled(true);
    sprite->gameObject()->SetActive(false);
    EXPECT_FALSE(UiDriver::TapWidget("OKButton"));  // not found: inactive objects are not found by name
    // The tap by name had no target to aim at, so the same spot is tapped by position to show that
    // the hidden button does not react.
    UiDriver::TapAt(Screen(100, 50));
    EXPECT_TRUE(log.empty());

    sprite->gameObject()->SetActive(true);
    UiDriver::TapWidget("OKButton");
    EXPECT_EQ(log.back(), "click");
}

// The hover and press are already logged when the button is disabled, so the two expected lists
// differ only in what follows: log gets nothing more.
TEST_F(UiButtonTest, ButtonDisabledWhileHeldReportsNoReleaseOrClick) {
    UiDriver::PointerDown(Screen(100, 50));
    RunFrames(1);
    button->setIsEnabled(false);
    UiDriver::PointerUp(Screen(100, 50));
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"hover", "press:OKButton"}));
    // The object's own components still hear the pointer go up, and it leaves: the button takes no input.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"hover", "press", "release", "leave"}));
    EXPECT_EQ(button->state(), Button::State::Disabled);
}

TEST_F(UiButtonTest, MessagesReachTheirTargetsByTrigger) {
    Object* shop = Object::Create("Shop");
    auto* shopListener = shop->AddComponent<TapListener>();
    // Two ways to address a target: here the object itself, below a name. The click message is
    // added first, yet "shop:pressed" is heard first, because the trigger decides when a message
    // goes out.
    button->AddMessage(Button::Trigger::OnClick, shop, "OpenShop", std::string("guns"));
    Button::Message byName;
    byName.trigger = Button::Trigger::OnPress;
    byName.targetName = "Shop";
    byName.function = "OpenShop";
    byName.argument = "pressed";
    button->messages.push_back(byName);
    UiDriver::TapWidget("OKButton");
    EXPECT_EQ(shopListener->heard, (std::vector<std::string>{"shop:pressed", "shop:guns"}));

    // A target that is gone is skipped, not replaced by the button itself.
    Object::DestroyImmediate(shop);
    // Only the second tap counts from here. Its list has no "hover" because the pointer still
    // rests on the button from the first tap, and a "shop:" entry would show a message falling
    // back to the button.
    listener->heard.clear();
    UiDriver::TapWidget("OKButton");
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"press", "release", "click:OKButton"}));
}

TEST_F(UiButtonTest, ClickHandlerMayDestroyTheButton) {
    // Inserted ahead of SetUp's click handler, so the object is gone before that one's turn. The
    // missing "click" in log shows that the remaining handlers are not run.
    button->onClick.insert(button->onClick.begin(),
                           [](Button& b) { Object::DestroyImmediate(b.gameObject()); });
    UiDriver::TapWidget("OKButton");
    EXPECT_EQ(Object::Find("OKButton"), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"hover", "press:OKButton", "release"}));
    // Two more frames must pass with the pointer over a place where the button no longer exists.
    RunFrames(2);
}

// Pressing multiplies by 0.75, so red 1 becomes 0.75 and green 0.5 becomes 0.375. Disabling
// multiplies by 0.5 and shows at once, with no frame in between.
TEST_F(UiButtonTest, StateTintsMultiplyTheTargetColourAndComeBack) {
    sprite->color = Color(1, 0.5f, 0, 1);
    UiDriver::PointerDown(Screen(100, 50));
    RunFrames(1);
    EXPECT_FLOAT_EQ(sprite->color.r, 0.75f);
    EXPECT_FLOAT_EQ(sprite->color.g, 0.375f);
    UiDriver::PointerUp(Screen(-300, 0));
    RunFrames(1);
    EXPECT_EQ(sprite->color, Color(1, 0.5f, 0, 1));
    button->setIsEnabled(false);
    EXPECT_EQ(sprite->color, Color(0.5f, 0.25f, 0, 1));
    button->setIsEnabled(true);
    EXPECT_EQ(sprite->color, Color(1, 0.5f, 0, 1));

    // A colour the game sets while the button is tinted stays once the tint goes.
    UiDriver::PointerMove(Screen(100, 50));
    RunFrames(1);
    ASSERT_EQ(button->state(), Button::State::Hover);
    // The hover tint is 0.9 and is divided out again on leaving: green 0.45 / 0.9 = 0.5 and blue
    // 0.9 / 0.9 = 1. Alpha stays 0.4, so the tint leaves it alone.
    sprite->color = Color(0, 0.45f, 0.9f, 0.4f);
    UiDriver::PointerMove(Screen(-300, 0));
    RunFrames(1);
    EXPECT_FLOAT_EQ(sprite->color.g, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color.b, 1);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.4f);
}

TEST_F(UiButtonTest, HoverScaleGrowsOverRealTimeAndReturns) {
    auto* scale = sprite->gameObject()->AddComponent<HoverScale>();
    scale->duration = 0.2f;
    RunFrames(1);
    // Thirteen frames of scaled time would come to about 0.00002 s, far too little to move the
    // scale, so reaching 1.1 proves that real time is used.
    Time::setTimeScale(0.0001f);  // the HUD's pause: hover feedback still runs
    UiDriver::PointerMove(Screen(100, 50));
    RunFrames(13);  // 0.2 s of real time is 12 frames
    EXPECT_NEAR(sprite->transform().localScale().x, 1.1f, 1e-4f);
    UiDriver::PointerMove(Screen(-300, 0));
    RunFrames(13);  // 0.2 s of real time is 12 frames
    EXPECT_NEAR(sprite->transform().localScale().x, 1.0f, 1e-4f);
}

}  // namespace

namespace {

// A new UI after the world restarts (the clock starts again at frame 0) must not inherit the old
// one's per-frame state: its first taps count.
TEST_F(UiTest, RestartedWorldRoutesInputFromItsFirstFrames) {
    int clicks = 0;
    // Builds its own root and hands it to AddSprite as the parent, so the second call needs
    // nothing made before World::Shutdown.
    auto makeButton = [&] {
        engine::Object* ui = engine::Object::Create("UI Root");
        ui->AddComponent<UiRoot>()->manualHeight = 720;
        Sprite* s = AddSprite("Go", 0, 0, 100, 100, 0, ui);
        s->gameObject()->AddComponent<Button>()->onClick.push_back([&](Button&) { ++clicks; });
    };
    makeButton();
    UiDriver::TapWidget("Go");
    // The world, the clock and the input are all reset before the next frame, so the second button
    // meets the same frame numbers as the first.
    World::Shutdown();
    Time::Reset();
    Input::Reset();
    RunFrames(1);
    makeButton();
    UiDriver::TapWidget("Go");  // pressed in frame 2 again, the old UI's last frame
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(UiSystem::FrameDrawList()->commands.empty());
}

}  // namespace

// The scene's event camera decides which inputs press the widgets. The first finger drives the pointer too,
// so wherever either is taken a finger's tap clicks, and exactly once.
TEST_F(UiButtonTest, TheEventCameraChoosesWhetherThePointerOrTheFirstFingerPresses) {
    // The expected columns follow one rule: the pointer clicks if mouse is set, a finger if either
    // mouse or touch is. Without a camera both are taken, so that row has both set although
    // nothing reads them into a camera.
    const struct {
        const char* name;
        bool camera, mouse, touch;
        bool pointerClicks, fingerClicks;
    } cases[] = {
        {"no camera", false, true, true, true, true},
        {"pointer and fingers", true, true, true, true, true},
        {"pointer only, as the menus set it", true, true, false, true, true},
        {"fingers only", true, false, true, false, true},
        {"neither", true, false, false, false, false},
    };
    const Vector2 at = Screen(100, 50);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiCamera* camera = c.camera ? sprite->gameObject()->AddComponent<UiCamera>() : nullptr;
        if (camera) camera->useMouse = c.mouse, camera->useTouch = c.touch;
        log.clear();
        UiDriver::PointerDown(at);
        UiDriver::PointerUp(at);
        RunFrames(1);
        EXPECT_EQ(!log.empty() && log.back() == "click", c.pointerClicks);
        // Moves the pointer off and empties log, so the pointer's own click is not counted as the
        // finger's.
        UiDriver::PointerMove(Screen(-300, -200));
        RunFrames(1);
        log.clear();
        Input::Inject({InputEvent::Type::TouchDown, at, 0, 7});
        RunFrames(1);
        Input::Inject({InputEvent::Type::TouchUp, at, 0, 7});
        RunFrames(2);
        // Counts clicks instead of looking at the last entry: with both inputs taken, one finger
        // arriving as pointer and as touch could click twice.
        EXPECT_EQ(std::count(log.begin(), log.end(), "click"), c.fingerClicks ? 1 : 0);
        // Removes only the camera component; the button's object stays for the next case, which
        // must start without a camera.
        if (camera) Object::DestroyImmediate(camera);
        RunFrames(1);
    }
}
