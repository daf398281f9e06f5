#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/DragContents.h"
#include "engine/ui/DraggablePanel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Slider.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

class UiControlsTest : public UiTest {
protected:
    // A 200 x 20 slider at the canvas centre with a fill and a thumb.
    Slider* MakeSlider() {
        Sprite* track = AddSprite("VolumeSlider", 0, 0, 200, 20);
        Object* o = track->gameObject();
        auto* slider = o->AddComponent<Slider>();
        Sprite* fill = AddSprite("Fill", -100, 0, 200, 20, 1, o);
        fill->pivot = {0, 0.5f};
        slider->foreground = fill;
        slider->thumb = Object::Create("Thumb", o);
        slider->onChange.push_back([this](Slider& s) { changes.push_back(s.value()); });
        RunFrames(1);
        return slider;
    }
    // A 20 x 300 vertical bar at canvas (300, 0) with a thumb child.
    ScrollBar* MakeScrollBar() {
        Sprite* track = AddSprite("ListScroll", 300, 0, 20, 300);
        auto* bar = track->gameObject()->AddComponent<ScrollBar>();
        bar->foreground = AddSprite("ListThumb", 0, 0, 20, 20, 1, track->gameObject());
        bar->setBarSize(0.2f);
        bar->onChange.push_back([this](ScrollBar& b) { changes.push_back(b.value()); });
        RunFrames(1);
        return bar;
    }
    std::vector<float> changes;
};

TEST_F(UiControlsTest, SliderTakesTheValueAtThePointerAndSnapsToSteps) {
    Slider* slider = MakeSlider();
    EXPECT_EQ(slider->value(), 1);
    UiDriver::TapAt(Screen(-50, 0));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_EQ(changes, std::vector<float>{0.25f});
    EXPECT_FLOAT_EQ(slider->foreground->width, 50);
    EXPECT_FLOAT_EQ(slider->thumb->transform().localPosition().x, -50);

    slider->numberOfSteps = 5;
    UiDriver::TapAt(Screen(-40, 0));  // 0.3 snaps to 0.25: unchanged, no notification
    EXPECT_EQ(changes.size(), 1u);
    UiDriver::TapAt(Screen(-20, 0));  // 0.4 snaps to 0.5
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);

    slider->setValue(7);
    EXPECT_EQ(slider->value(), 1);
    slider->setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(UiControlsTest, SliderFollowsADragEvenOffItsTrack) {
    Slider* slider = MakeSlider();
    UiDriver::PointerDown(Screen(-80, 0));
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);
    UiDriver::PointerMove(Screen(80, 40));
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.9f);
    UiDriver::PointerMove(Screen(400, 0));
    RunFrames(1);
    EXPECT_EQ(slider->value(), 1);
    UiDriver::PointerUp(Screen(400, 0));
    RunFrames(1);
    UiDriver::PointerMove(Screen(-80, 0));  // released: moving no longer drags
    RunFrames(1);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(changes, (std::vector<float>{0.1f, 0.9f, 1.0f}));

    slider->direction = Slider::Direction::Vertical;
    slider->foreground.reset();
    UiDriver::TapAt(Screen(0, 5));  // three quarters of the 20 high track
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

TEST_F(UiControlsTest, ScrollBarJumpsToATrackPressAndDragsByTheThumb) {
    ScrollBar* bar = MakeScrollBar();
    Object* thumb = bar->foreground->gameObject();
    EXPECT_FLOAT_EQ(bar->foreground->height, 60);
    EXPECT_FLOAT_EQ(thumb->transform().localPosition().y, 120);  // value 0: at the top

    UiDriver::TapAt(Screen(300, 0));  // the middle of the track, away from the thumb
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_FLOAT_EQ(thumb->transform().localPosition().y, 0);

    // Grabbed 10 above its centre, the thumb moves with the pointer and does not jump.
    UiDriver::PointerDown(Screen(300, 10));
    RunFrames(1);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    UiDriver::PointerMove(Screen(300, -50));
    RunFrames(1);
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    EXPECT_FLOAT_EQ(thumb->transform().localPosition().y, -60);
    UiDriver::PointerMove(Screen(300, -400));
    RunFrames(1);
    UiDriver::PointerUp(Screen(300, -400));
    RunFrames(1);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 0.75f, 1.0f}));

    bar->setValue(1);
    EXPECT_EQ(changes.size(), 3u);
    bar->direction = ScrollBar::Direction::Horizontal;
    bar->GetComponent<Widget>()->width = 300;
    bar->setValue(0);
    EXPECT_FLOAT_EQ(thumb->transform().localPosition().x, -120);  // value 0: at the left
}

// A list of five 100 high rows, 120 apart and shown at half size, in a window 200 high: dragging a row
// scrolls the list, no further than its last row's bottom edge at the window's bottom and its first row's top
// at the window's top; a list that fits its window does not move.
TEST_F(UiControlsTest, ADraggablePanelScrollsItsContentsWithinItsWindow) {
    Object* window = Object::Create("Window", root);
    Object* list = Object::Create("List", window);
    list->transform().setLocalPosition({0, 75, 0});
    list->transform().setLocalScale({0.5f, 0.5f, 1});
    auto* panel = list->AddComponent<DraggablePanel>();
    panel->view = {-100, -100, 100, 100};
    for (int i = 0; i < 5; ++i)
        AddSprite("Row" + std::to_string(i), 0, -120.0f * i, 300, 100, 0, list)
            ->gameObject()
            ->AddComponent<DragContents>();
    RunFrames(1);
    // At half size the rows span 75 + 25 = 100 down to 75 - 240 - 25 = -190: 90 below the window.
    auto drag = [](Vector2 from, Vector2 to) {
        UiDriver::PointerMove(Screen(from.x, from.y));
        UiDriver::PointerDown(Screen(from.x, from.y));
        RunFrames(1);
        UiDriver::PointerMove(Screen(to.x, to.y));
        RunFrames(1);
        UiDriver::PointerUp(Screen(to.x, to.y));
        RunFrames(1);
    };
    drag({0, 75}, {30, 125});
    EXPECT_FLOAT_EQ(panel->scrolled().y, 50);
    EXPECT_FLOAT_EQ(panel->scrolled().x, 0) << "a vertical list moves only up and down";
    drag({0, 65}, {0, 365});
    EXPECT_FLOAT_EQ(panel->scrolled().y, 90) << "no further than the last row's bottom";
    drag({0, 0}, {0, -400});
    EXPECT_FLOAT_EQ(panel->scrolled().y, 0) << "no further than the first row's top";
    drag({0, 75}, {0, 115});
    panel->ResetPosition();
    EXPECT_EQ(list->transform().localPosition(), Vector3(0, 75, 0));

    for (int i = 2; i < 5; ++i) list->FindChild("Row" + std::to_string(i))->SetActive(false);
    drag({0, 75}, {0, 175});
    EXPECT_FLOAT_EQ(panel->scrolled().y, 0) << "the rows left fit the window";
}

TEST_F(UiControlsTest, CheckboxesToggleAndRadioGroupsKeepOneChecked) {
    std::vector<std::string> heard;
    auto make = [&](const std::string& name, float x, int group) {
        Sprite* box = AddSprite(name, x, 0, 40, 40);
        auto* c = box->gameObject()->AddComponent<Checkbox>();
        c->group = group;
        c->checkmark = AddSprite(name + "Mark", 0, 0, 30, 30, 1, box->gameObject());
        c->onChange.push_back(
            [&heard](Checkbox& s) { heard.push_back(s.gameObject()->name() + (s.value() ? "+" : "-")); });
        return c;
    };
    Checkbox* single = make("Permadeath", -200, 0);
    Checkbox* easy = make("Easy", 0, 1);
    Checkbox* hard = make("Hard", 100, 1);
    easy->startsChecked = true;
    RunFrames(1);
    EXPECT_EQ(single->checkmark->alpha(), 0);
    EXPECT_TRUE(easy->value());

    UiDriver::TapWidget("Permadeath");
    EXPECT_TRUE(single->value());
    EXPECT_EQ(single->checkmark->alpha(), 1);
    UiDriver::TapWidget("Permadeath");
    EXPECT_FALSE(single->value());

    UiDriver::TapWidget("Hard");
    EXPECT_TRUE(hard->value());
    EXPECT_FALSE(easy->value());
    UiDriver::TapWidget("Hard");  // the checked option of a group stays checked
    EXPECT_TRUE(hard->value());
    EXPECT_EQ(heard, (std::vector<std::string>{"Permadeath+", "Permadeath-", "Easy-", "Hard+"}));
}

}  // namespace
