/*
 * Asks which widget lies under a screen point and checks the answer against depth, clipping,
 * visibility and the transforms above the widget. Most queries go straight to UiSystem::WidgetAt
 * with no frame in between, so each change to a widget or panel must count at once. The last test
 * goes through the pointer and Input instead, and therefore runs frames.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiSystem.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

class UiHitTestTest : public UiTest {
protected:
    // Sets receivesInput, without which the hit test passes a sprite over; plain AddSprite serves
    // for widgets that must not be hit.
    Sprite* Target(const std::string& name, float x, float y, float w, float h, int depth,
                   Object* parent = nullptr) {
        Sprite* s = AddSprite(name, x, y, w, h, depth, parent);
        s->receivesInput = true;
        return s;
    }
    Object* AddPanel(const std::string& name, int depth, Object* parent = nullptr) {
        Object* o = Object::Create(name, parent ? parent : root);
        o->AddComponent<Panel>()->depth = depth;
        return o;
    }
};

// Low covers x -50 to 50 and High -30 to 70, so x 10 lies in both and x -40 in Low alone. InFront
// later wins with depth -10 against 3, since its panel's depth is compared first.
TEST_F(UiHitTestTest, TopmostByPanelDepthThenWidgetDepth) {
    Sprite* low = Target("Low", 0, 0, 100, 100, 1);
    Sprite* high = Target("High", 20, 0, 100, 100, 2);
    EXPECT_EQ(UiSystem::WidgetAt(Screen(10, 0)), high);
    EXPECT_EQ(UiSystem::WidgetAt(Screen(-40, 0)), low);  // only the low one reaches there
    low->depth = 3;
    EXPECT_EQ(UiSystem::WidgetAt(Screen(10, 0)), low);

    // A panel's depth outranks any widget depth inside another panel.
    Object* front = AddPanel("Front", 5);
    Sprite* inFront = Target("InFront", 0, 0, 40, 40, -10, front);
    EXPECT_EQ(UiSystem::WidgetAt(Screen(10, 0)), inFront);

    // Widgets that take no input do not shield what lies below them.
    AddSprite("Decoration", 0, 0, 300, 300, 50, AddPanel("Top", 9));
    EXPECT_EQ(UiSystem::WidgetAt(Screen(10, 0)), inFront);
    EXPECT_EQ(UiSystem::WidgetAt(Screen(400, 0)), nullptr);
}

// The list sits at x 200, so its clip runs from 150 to 250. At x 240 the inner clip has already
// ended at 230, so Cell is cut off there and Row behind it answers.
TEST_F(UiHitTestTest, ClippingInactiveAndFadedWidgetsTakeNoInput) {
    Object* list = AddPanel("List", 1);
    Panel* panel = list->GetComponent<Panel>();
    panel->clipping = true;
    panel->clipSize = {100, 100};
    list->transform().setLocalPosition({200, 0, 0});
    Sprite* row = Target("Row", 40, 0, 60, 20, 0, list);  // spans x 210..270; the clip ends at 250
    EXPECT_EQ(UiSystem::WidgetAt(Screen(230, 0)), row);
    EXPECT_EQ(UiSystem::WidgetAt(Screen(260, 0)), nullptr);

    // Nested clips intersect.
    Object* inner = AddPanel("Inner", 2, list);
    inner->GetComponent<Panel>()->clipping = true;
    inner->GetComponent<Panel>()->clipSize = {60, 100};  // x 170..230 on the screen's canvas
    Sprite* cell = Target("Cell", 0, 0, 200, 20, 0, inner);
    EXPECT_EQ(UiSystem::WidgetAt(Screen(225, 0)), cell);
    EXPECT_EQ(UiSystem::WidgetAt(Screen(240, 0)), row);

    // Fading the outer panel takes the nested one along: neither Cell nor Row answers at x 225.
    panel->alpha = 0;
    EXPECT_EQ(UiSystem::WidgetAt(Screen(225, 0)), nullptr);
    panel->alpha = 1;
    inner->SetActive(false);
    EXPECT_EQ(UiSystem::WidgetAt(Screen(225, 0)), row);
    row->setEnabled(false);
    EXPECT_EQ(UiSystem::WidgetAt(Screen(225, 0)), nullptr);
    uiRoot->setEnabled(false);
    // Row is switched back on, so only the disabled root can explain the null that follows.
    row->setEnabled(true);
    EXPECT_EQ(UiSystem::WidgetAt(Screen(225, 0)), nullptr);
}

TEST_F(UiHitTestTest, CanvasScalesWithTheScreenAndParentsCarryTheirChildren) {
    UiRoot::SetScreenSize(1920, 1080);
    uiRoot->manualHeight = 768;
    EXPECT_FLOAT_EQ(uiRoot->canvasWidth(), 768.0f * 1920 / 1080);

    Object* group = Object::Create("Group", root);
    group->transform().setLocalPosition({10, 0, 0});
    group->transform().setLocalScale({2, 2, 1});
    Sprite* icon = Target("Icon", 100, -50, 20, 20, 0, group);
    float ppu = 1080.0f / 768.0f;
    Vector2 expected{960 + 210 * ppu, 540 - 100 * ppu};
    auto centre = icon->ScreenCenter();
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, expected.x, 1e-3f);
    EXPECT_NEAR(centre->y, expected.y, 1e-3f);
    EXPECT_EQ(UiSystem::WidgetAt(expected + Vector2(19 * ppu, 0)), icon);  // 2 x 10 half-width, scaled
    EXPECT_EQ(UiSystem::WidgetAt(expected + Vector2(21 * ppu, 0)), nullptr);
    Vector2 canvas = uiRoot->ScreenToCanvas(expected);
    EXPECT_NEAR(canvas.x, 210, 1e-3f);
    EXPECT_NEAR(canvas.y, -100, 1e-3f);

    // A turned parent turns its children's places too.
    group->transform().setLocalScale({1, 1, 1});
    group->transform().setLocalPosition({0, 0, 0});
    // A quarter turn carries (100, 0) to (0, 100): the icon is now centred across the screen and
    // 100 units from the middle along y.
    group->transform().setLocalEulerAngles({0, 0, 90});
    icon->transform().setLocalPosition({100, 0, 0});
    centre = icon->ScreenCenter();
    EXPECT_NEAR(centre->x, 960, 1e-2f);
    EXPECT_NEAR(centre->y, 540 + 100 * ppu, 1e-2f);

    Object* loose = Object::Create("Loose");
    EXPECT_FALSE(loose->AddComponent<Widget>()->ScreenCenter());  // under no root
}

// The bar covers y -350 to -250, so -320 is on it and 0 is not. Moving the pointer is enough; no
// press is needed.
TEST_F(UiHitTestTest, PointerOverUiAnswersForTheEngineInput) {
    Target("Bar", 0, -300, 1280, 100, 0);
    RunFrames(1);
    UiDriver::PointerMove(Screen(0, -320));
    RunFrames(1);
    EXPECT_TRUE(Input::IsPointerOverUi());
    UiDriver::PointerMove(Screen(0, 0));
    RunFrames(1);
    EXPECT_FALSE(Input::IsPointerOverUi());
}

}  // namespace
