#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "menus/WorkbenchFixture.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/workbench/RurozFullscreenView.h"

using engine::InputEvent;
using engine::Object;
using engine::Vector2;

namespace {

class FullscreenViewTest : public WorkbenchTest {
protected:
    RurozFullscreenView* View() {
        return RurozHelper::GetComponent<RurozFullscreenView>(Bench()->gameObject(), "Fullscreen");
    }
    engine::Transform& Model() { return Bench()->previewObj->transform(); }
    static void Mouse(InputEvent::Type type, Vector2 at, int button) {
        InputEvent e;
        e.type = type;
        e.position = at;
        e.button = button;
        engine::Input::Inject(e);
        RunFrames(1);
    }
    static void Wheel(float notches) {
        InputEvent e;
        e.type = InputEvent::Type::Wheel;
        e.position = {0, notches};
        engine::Input::Inject(e);
        RunFrames(1);
    }
};

TEST_F(FullscreenViewTest, TheViewOpensTurnsWithTheRightButtonAndZoomsWithTheWheel) {
    AddGun(5, "Prefab_SOPMOD");
    RurozUISlider* root = OpenBench(5);
    ASSERT_TRUE(Tap("FullscreenOnButton"));
    RunFrames(2);
    RurozFullscreenView* view = View();
    ASSERT_TRUE(view->isFullscreen);
    EXPECT_EQ(RurozFullscreenView::ActiveInstance(), view);
    EXPECT_FALSE(root->enableSliding);
    EXPECT_FALSE(Shown("StatBox")) << "the panel's rows hide";
    EXPECT_TRUE(Shown("FullscreenOffButton"));
    RunFrames(60);

    const engine::Quaternion before = Model().rotation();
    const engine::Vector3 at = Model().localPosition();
    const Vector2 centre{float(engine::Screen::width()) / 2, float(engine::Screen::height()) * 0.6f};
    Mouse(InputEvent::Type::PointerDown, centre, 1);
    for (int i = 1; i <= 5; ++i)
        Mouse(InputEvent::Type::PointerMove, centre + Vector2{30.f * float(i), 0}, 1);
    Mouse(InputEvent::Type::PointerUp, centre + Vector2{150, 0}, 1);
    EXPECT_GT(engine::Quaternion::Angle(before, Model().rotation()), 10.f)
        << "the right button turns the model";
    EXPECT_NEAR(Model().localPosition().x, at.x, 1e-3) << "and does not move it";

    const float scale = Model().localScale().x;
    Wheel(1);
    EXPECT_NEAR(Model().localScale().x, std::min(scale + 500.f, view->maxScale), 1e-3);
    Wheel(-10);
    EXPECT_NEAR(Model().localScale().x, view->minScale, 1e-3) << "held within the scale range";

    // A left-button drag moves the model, and it keeps its x while full screen.
    Mouse(InputEvent::Type::PointerDown, centre, 0);
    for (int i = 1; i <= 4; ++i)
        Mouse(InputEvent::Type::PointerMove, centre + Vector2{-20.f * float(i), 0}, 0);
    Mouse(InputEvent::Type::PointerUp, centre + Vector2{-80, 0}, 0);
    EXPECT_TRUE(view->hasMoved);
    const float draggedX = Model().localPosition().x;
    RunFrames(10);
    EXPECT_NEAR(Model().localPosition().x, draggedX, 1e-3);

    ASSERT_TRUE(Tap("FullscreenOffButton"));
    RunFrames(2);
    EXPECT_FALSE(view->isFullscreen);
    EXPECT_EQ(RurozFullscreenView::ActiveInstance(), nullptr);
    EXPECT_TRUE(root->enableSliding);
    RunFrames(120);
    EXPECT_NEAR(Model().localScale().x, view->startScale.x, 1.f) << "back to the panel layout";
}

TEST_F(FullscreenViewTest, GesturesKeepToTheirLimits) {
    AddGun(5, "Prefab_SOPMOD");
    OpenBench(5);
    RurozFullscreenView* view = View();
    view->SetFullscreen(true);
    Model().setLocalScale({2000, 2000, 2000});
    engine::PinchGesture pinch;
    pinch.magnitude = 150;
    view->OnPinch(pinch);
    EXPECT_FLOAT_EQ(Model().localScale().x, 1000) << "a pinch of 150 counts as 100";
    view->OnPinch(pinch);
    EXPECT_FLOAT_EQ(Model().localScale().x, 900);

    // With a picker open, a drag from the lowest 35 % of the screen leaves the model; one from higher
    // moves it, but keeps it 300 above the lowest place.
    RurozColorpicker::Show(engine::Color::white(), {}, {});
    engine::DragGesture drag;
    drag.startPosition = {100, 0.2f * float(engine::Screen::height())};
    drag.delta = {0, -2000};
    const engine::Vector3 at = Model().localPosition();
    view->OnDraggingStart(drag);
    view->OnDragging(drag);
    EXPECT_EQ(Model().localPosition().y, at.y);
    drag.startPosition.y = 0.5f * float(engine::Screen::height());
    view->OnDraggingStart(drag);
    view->OnDragging(drag);
    EXPECT_FLOAT_EQ(Model().localPosition().y, view->minY + 300);

    // Switching off and on clears hasMoved, so the model goes back to the full-screen x.
    view->SetFullscreen(false);
    EXPECT_FALSE(RurozColorpicker::IsActive() && !RurozColorpicker::Instance()->hiding)
        << "switching off closes the colour picker";
    view->SetFullscreen(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Model().localPosition().x, view->viewPos.x);

    view->rotate = false;
    const float scale = Model().localScale().x;
    Wheel(2);
    EXPECT_FLOAT_EQ(Model().localScale().x, scale) << "no wheel zoom without rotate";
}

TEST_F(FullscreenViewTest, OnlyAGunOnTheCurrentPanelGoesFullScreen) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    Object* panel = Object::Create("SomeDetailPanel");
    auto* view = Object::Create("Fullscreen", panel)->AddComponent<RurozFullscreenView>();
    view->myDetailPanel = engine::Ref<Object>(panel);
    view->SetFullscreen(true);
    EXPECT_FALSE(view->isFullscreen) << "its panel is not the current one";
    view->myDetailPanel = {};
    Object* vest = Object::Create("VestModel");
    view->SetFocus(vest);
    view->SetFullscreen(true);
    EXPECT_FALSE(view->isFullscreen) << "only guns go full screen";
    EXPECT_TRUE(root->enableSliding);
}

}  // namespace
