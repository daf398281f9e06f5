// The HUD laid out for wide and 4:3 windows: every shown button on the screen, none over another.
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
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
            if (r.Overlaps(buttons[j].rect) && buttons[j].rect.Overlaps(screen))
                problems.push_back(buttons[i].name + " overlaps " + buttons[j].name);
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

// The HUD built on screens of three densities: the layout as built on an ordinary one and on a 2048-pixel
// one, the corner buttons half as large again and the two caption lines lower on any other dense one. In
// door selection (the letters over the doors, then a door's panel), planning and playback no button
// leaves the screen or lies over another.
struct DensityCase {
    Size size;
    float dpi;
    float scale;     // of the corner buttons
    float pushDown;  // of the command panel and the order-failed line
};
const DensityCase kDensities[] = {
    {{1280, 720}, 96, 1, 0}, {{1536, 1152}, 264, 1.5f, 13}, {{2048, 1536}, 264, 1, 0}};

class HudDensityTest : public HudLayoutTest, public testing::WithParamInterface<DensityCase> {
protected:
    void TearDown() override {
        engine::Screen::ReportDisplay(96, 60, {});
        HudLayoutTest::TearDown();
    }
};

TEST_P(HudDensityTest, TheLayoutBuiltForTheScreensDensityFitsItInEveryPhase) {
    const DensityCase& c = GetParam();
    engine::Screen::ReportDisplay(c.dpi, 60, {});
    engine::UiRoot::SetScreenSize(c.size.width, c.size.height);
    open();
    RunFrames(5);
    HudLayout& widgets = *hud().layout();
    for (const char* name :
         {"QuitButton", "OptionsButton", "CameraButtonHolder", "UndoButton", "ZedezuButton"}) {
        engine::Object* o = engine::Object::FindIncludingInactive(name);
        ASSERT_TRUE(o) << name;
        EXPECT_FLOAT_EQ(o->transform().localScale().x, c.scale) << name;
    }
    const float top = HudLayout::kCanvasHeight / 2;
    EXPECT_FLOAT_EQ(widgets.commandPanel->gameObject()->parent()->transform().localPosition().y,
                    top - 84 - c.pushDown);
    EXPECT_FLOAT_EQ(widgets.orderFailedText->gameObject()->parent()->transform().localPosition().y,
                    top - 112 - c.pushDown);
    EXPECT_FLOAT_EQ(widgets.quitButton->transform().localPosition().y, top - 32 * c.scale);

    ASSERT_TRUE(shown("DoorButton,0"));
    EXPECT_EQ(joined(layoutProblems(c.size)), "") << "door selection";
    tap("DoorButton,0");
    RunFrames(5);
    ASSERT_TRUE(shown("ShotgunOpenButton"));
    EXPECT_EQ(joined(layoutProblems(c.size)), "") << "a door's panel";
    tap("QuitButton");  // back
    toFirstPlanning();
    Hud_TacOverlay::tacOverlay->gameObject()->GetComponent<ChoicePanel>()->slideOutChoices();
    hud().replayButtonShown = hud().undoButtonShown = true;
    RunFrames(40);
    EXPECT_EQ(joined(layoutProblems(c.size)), "") << "planning";
    hud().replayButtonShown = hud().undoButtonShown = false;
    breachAndPlay();
    RunFrames(40);
    EXPECT_EQ(joined(layoutProblems(c.size)), "") << "playback";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudDensityTest, testing::ValuesIn(kDensities),
                         [](const testing::TestParamInfo<DensityCase>& info) {
                             return std::to_string(info.param.size.width) + "x" +
                                    std::to_string(info.param.size.height) + "at" +
                                    std::to_string(int(info.param.dpi)) + "dpi";
                         });
