// The HUD laid out for wide and 4:3 windows: every shown button on the screen, none over another.
#include "presentation/HudFixture.h"
#include "presentation/hud/ChoicePanel.h"
#include "presentation/hud/HudLayout.h"

namespace {

struct Size {
    int width, height;
};
const Size kSizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}};

// The problems of the shown buttons: off the screen, or overlapping another.
std::vector<std::string> layoutProblems(const Size& size) {
    std::vector<std::string> problems;
    engine::Object* hud = Hud_TacOverlay::tacOverlay->gameObject();
    const std::vector<HudLayout::ButtonRect> buttons = HudLayout::ShownButtons(*hud);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const engine::UiRect& r = buttons[i].rect;
        const engine::UiRect screen{0, 0, float(size.width), float(size.height)};
        // A panel folded away stands wholly off the screen; one that shows must show whole.
        if (!r.Overlaps(screen)) continue;
        if (r.xMin < -0.5f || r.yMin < -0.5f || r.xMax > screen.xMax + 0.5f || r.yMax > screen.yMax + 0.5f)
            problems.push_back(buttons[i].name + " leaves the screen");
        for (size_t j = i + 1; j < buttons.size(); ++j)
            if (r.Overlaps(buttons[j].rect) && buttons[j].rect.Overlaps(screen)) problems.push_back(buttons[i].name + " overlaps " + buttons[j].name);
    }
    return problems;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

}  // namespace

class HudLayoutTest : public HudBattleTest {
protected:
    static void resize(const Size& s) {
        engine::UiRoot::SetScreenSize(s.width, s.height);
        RunFrames(40);  // the layout follows the window, the panels' slides run out
    }
};

TEST_F(HudLayoutTest, DoorSelectionWithADoorsPanelFitsEveryWindow) {
    open();
    tap("DoorButton,0");
    for (const Size& s : kSizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        resize(s);
        ASSERT_TRUE(shown("ShotgunOpenButton"));
        EXPECT_EQ(joined(layoutProblems(s)), "");
    }
}

TEST_F(HudLayoutTest, PlanningWithTheOrderPanelOutFitsEveryWindow) {
    open();
    toFirstPlanning();
    Hud_TacOverlay::tacOverlay->gameObject()->GetComponent<ChoicePanel>()->slideOutChoices();
    // Every button of the planning screen at once: replay, undo and the camera icons too.
    hud().replayButtonShown = hud().undoButtonShown = true;
    for (const Size& s : kSizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        resize(s);
        ASSERT_TRUE(shown("ChoiceButtonMoveSlider"));
        ASSERT_TRUE(shown("UndoButton"));
        EXPECT_EQ(joined(layoutProblems(s)), "");
    }
}

TEST_F(HudLayoutTest, PlaybackFitsEveryWindow) {
    open();
    toFirstPlanning();
    breachAndPlay();
    for (const Size& s : kSizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        resize(s);
        ASSERT_EQ(battle().state, State::TurnPlayback);
        ASSERT_TRUE(shown("ThirdPersonCamButton,0"));
        EXPECT_EQ(joined(layoutProblems(s)), "");
    }
}
