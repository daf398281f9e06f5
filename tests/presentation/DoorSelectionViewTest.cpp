#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// Door selection as the screen shows it: the panel's ready button, the door view, the breach order's faces
// pressed and dragged through the widget toolkit, and what the end of door selection hands back.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiMarkup.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "planning/DoorEntryManager.h"
#include "planning/ZedezuingReorderer.h"
#include "presentation/HudFixture.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/CharacterInfoBar.h"
#include "presentation/markers/OverlayManager.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"
#include "support/RecordingBattleView.h"

namespace {

DoorEntryManager& doors() {
    return *Hud_TacOverlay::tacOverlay->doorEntryManager;
}

bool overlayDraws() {
    OverlayManager* overlay = OverlayManager::m.get();
    const auto* canvas = overlay ? overlay->gameObject()->GetComponent<engine::UiRoot>() : nullptr;
    return canvas && canvas->isActiveAndEnabled();
}

std::string altLabel() {
    engine::Object* o = engine::Object::Find("AltZedezuText");
    auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
    return label ? engine::UiMarkup::Strip(label->text) : "<none>";
}

}  // namespace

class DoorSelectionViewTest : public HudBattleTest {
protected:
    // A mouse drag from the face's centre by dx pixels, in steps, then the release.
    static void dragFace(int soldier, float dx) {
        const std::optional<engine::Vector2> from =
            UiDriver::WidgetCenter("Button," + std::to_string(soldier));
        ASSERT_TRUE(from);
        UiDriver::PointerDown(*from);
        RunFrames(1);
        for (int step = 1; step <= 10; ++step) {
            UiDriver::PointerMove({from->x + dx * float(step) / 10, from->y});
            RunFrames(1);
        }
        UiDriver::PointerUp({from->x + dx, from->y});
        RunFrames(1);
    }
};

TEST_F(DoorSelectionViewTest, TheDoorPanelsFacesAssignByTapAndReorderByDragAndTheOrderIsKept) {
    open();
    ASSERT_TRUE(overlayDraws());
    tap("DoorButton,0");
    ASSERT_TRUE(shown("DoorPanel"));
    // The door view: the markers' overlay and the view switch go, the selection tabs are covered.
    EXPECT_FALSE(overlayDraws());
    EXPECT_FALSE(shown("CameraButtonHolder"));
    EXPECT_FALSE(shown("SquadTabs"));
    EXPECT_FALSE(hud().zedezuReady);
    EXPECT_EQ(doors().altZedezuBg, (engine::Color{0.2734375f, 0.2734375f, 0.2734375f, 1}));
    EXPECT_EQ(altLabel(), "TEAM IS READY");

    // The breach order's row is the faces: a tap assigns at the shown door, a second one takes it back.
    ZedezuingReorderer& order = *doors().reorderer;
    ASSERT_EQ(order.portraits[0].get(), engine::Object::Find("Button,0"));
    tap("Button,0");
    EXPECT_EQ(doors().doorAssignments[0], 0);
    tap("Button,0");
    EXPECT_EQ(doors().doorAssignments[0], -1);
    for (int i = 0; i < 4; ++i) tap("Button," + std::to_string(i));
    EXPECT_TRUE(hud().zedezuReady);
    EXPECT_EQ(doors().altZedezuBg, (engine::Color{0.984375f, 0.6796875f, 0.03515625f, 1}));

    // Soldier 0's face dragged by mouse to the right end: he takes slot 3 and the others step left; the row
    // settles and the HUD's boxes follow.
    ASSERT_EQ(order.portraitLocations, (std::vector<int32_t>{0, 1, 2, 3}));
    dragFace(0, 600);
    EXPECT_EQ(order.portraitLocations, (std::vector<int32_t>{3, 0, 1, 2}));
    EXPECT_TRUE(ZedezuingReorderer::resolving);
    EXPECT_EQ(doors().doorAssignments[0], 0) << "a drag is no tap";
    ASSERT_TRUE(runUntil([] { return !ZedezuingReorderer::resolving; }, 600));
    EXPECT_FLOAT_EQ(order.portraits[0]->transform().localPosition().x, -40);
    EXPECT_FLOAT_EQ(engine::Object::Find("SoldierBox0")->transform().localPosition().y, 250);

    // The panel's own breach button ends door selection: the camera moves and turns, the overlay and the
    // tabs are back, the door buttons gone, and the order is stored for the squad.
    tap("ZedezuButtonPC");
    EXPECT_EQ(battle().state, State::SelectingSoldier);
    GameCamera* camera = battle().gameCamera.get();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->allowCameraMovement);
    EXPECT_TRUE(camera->allowRotation);
    EXPECT_TRUE(overlayDraws());
    EXPECT_TRUE(shown("CameraButtonHolder"));
    EXPECT_TRUE(shown("SquadTabs"));
    EXPECT_FALSE(shown("DoorBar"));
    const int squad = PlayerValues::CurrentlySelectedSquadIndex();
    EXPECT_EQ(ZiruvOrava::GetInt(ZedezuingReorderer::storageKey(squad, 0), -1), 3);
    EXPECT_EQ(ZiruvOrava::GetInt(ZedezuingReorderer::storageKey(squad, 1), -1), 0);
    // Soldier 0 breaches first now.
    ASSERT_TRUE(runUntil(planning));
    EXPECT_EQ(battle().currentlyFocusedOnSoldier.get(), &soldier(0));
}

// Each step of door selection and what the battle told its view in it, through the recording view.
class DoorSelectionCallsTest : public DoorSelectionViewTest {
protected:
    void SetUp() override {
        DoorSelectionViewTest::SetUp();
        BattleView::Install(std::make_unique<RecordingView<ScreenBattleView>>());
    }
    void TearDown() override {
        ScreenBattleView::Register();
        DoorSelectionViewTest::TearDown();
    }
};

TEST_F(DoorSelectionCallsTest, EachStepTellsTheViewAtItsMoment) {
    const std::vector<ViewCallStep> steps = {
        {"opened: the breach order's row is placed, nothing of the door view",
         [] { open(); },
         {{"repositionSoldierBoxes", true}, {"showOverlayCamera off", false}, {"endDoorSelection", false}}},
        {"a door's button: the door view, the overlay off, the tabs and the bomb bars covered, a click",
         [] { tap("DoorButton,0"); },
         {{"toggleOutsideDoor on", true},
          {"showOverlayCamera off", true},
          {"showSquadTabs off", true},
          {"hideBombBars", true},
          {"playButtonSound", true}}},
        {"a face on the panel tapped twice: assigned and taken back, each with a click",
         [] {
             tap("Button,0");
             tap("Button,0");
         },
         {{"playButtonSound", true}, {"hideAppropriateBombStuff", false}}},
        {"a door the level does not have: nothing, no click",
         [] { doors().ButtonPressed("DoorButton,9"); },
         {{"playButtonSound", false}, {"toggleOutsideDoor on", false}}},
        {"back: the overlay, the tabs and the bomb bars (in a bomb mission) return, the camera comes back",
         [] { tap("QuitButton"); },
         {{"showOverlayCamera on", true}, {"showSquadTabs on", true}, {"hideAppropriateBombStuff", true}}},
        {"a face dragged: the HUD's boxes follow the order",
         [] {
             tap("DoorButton,0");
             dragFace(0, 600);
         },
         {{"repositionSoldierBoxes", true}, {"endDoorSelection", false}}},
        {"a panel press while the order settles: dropped, no click",
         [] {
             ASSERT_TRUE(ZedezuingReorderer::resolving);
             doors().ButtonPressed("NextDoorButton");
         },
         {{"playButtonSound", false}}},
        {"everyone at a door and the breach: door selection ends once",
         [] {
             runUntil([] { return !ZedezuingReorderer::resolving; }, 600);
             for (int i = 0; i < 4; ++i) tap("Button," + std::to_string(i));
             tap("ZedezuButton");
         },
         {{"endDoorSelection", true}, {"UpdateSoldierHealthOverlays", true}}},
        {"the information view opens and closes: the view switch is asked to make room each time",
         [] {
             ASSERT_TRUE(runUntil(planning));
             settle();
             tap("ChoiceButtonSitRep");
             settle();
             tap("ChoiceButtonSitRep");
         },
         {{"slideCameraButton on", true}, {"slideCameraButton off", true}, {"endDoorSelection", false}}},
    };
    CheckViewCallSteps(steps);
    EXPECT_EQ(RecordingView<ScreenBattleView>::count("endDoorSelection"), 1u);
}

TEST_F(DoorSelectionViewTest, TheBackButtonBringsTheOverlayBackFromTheDoorView) {
    open();
    tap("DoorButton,0");
    ASSERT_FALSE(overlayDraws());
    tap("QuitButton");
    EXPECT_TRUE(overlayDraws());
    EXPECT_TRUE(shown("CameraButtonHolder"));
    EXPECT_TRUE(shown("SquadTabs"));
}

TEST_F(DoorSelectionViewTest, TheDoorViewCoversTheBombBarsUntilItEnds) {
    ZiruvOrava::SetInt("BombWelcome", 1);
    open("Killhouse_Bomb_01");
    ASSERT_TRUE(GameManager::doingBombDefusal());
    ASSERT_TRUE(shown("BombHealthStuff"));
    tap("DoorButton,0");
    EXPECT_FALSE(shown("BombHealthStuff"));
    tap("NextDoorButton");
    EXPECT_FALSE(shown("BombHealthStuff")) << "another door keeps the view";
    tap("QuitButton");
    EXPECT_TRUE(shown("BombHealthStuff"));
}

// The information view leaves the view-switch button at its corner, clear of the bar and on the screen, on a
// narrow screen as on a wide one; the enemy close-up draws into the detail panel's picture.
class InformationViewTest : public HudBattleTest, public testing::WithParamInterface<int> {};

TEST_P(InformationViewTest, MakesRoomOnANarrowScreenAndFitsTheCloseUp) {
    struct Case {
        int width, height;
    };
    const Case c = GetParam() == 0 ? Case{1024, 768} : Case{1280, 720};
    engine::UiRoot::SetScreenSize(c.width, c.height);
    open();
    toFirstPlanning();
    engine::Object* button = engine::Object::Find("CameraButtonHolder");
    ASSERT_TRUE(button);
    const float before = button->transform().localPosition().y;
    tap("ChoiceButtonSitRep");
    ASSERT_EQ(battle().state, State::ViewingInfo);
    settle();
    EXPECT_FLOAT_EQ(button->transform().localPosition().y, before);
    const auto place = UiDriver::WidgetCenter("IsoSwitchButton");
    ASSERT_TRUE(place);
    EXPECT_LT(place->x, c.width / 2.f) << "at the top-left corner";
    EXPECT_GT(place->y, c.height * 0.85f);
    // The bar is out: the close-up's rectangle is the picture's, corner to corner, on the screen.
    auto* info = hud().gameObject()->GetComponent<CharacterInfoBar>();
    ASSERT_TRUE(info);
    const auto bl = info->camBottomLeft->GetComponent<engine::Widget>()->ScreenCenter();
    const auto ur = info->camUpperRight->GetComponent<engine::Widget>()->ScreenCenter();
    ASSERT_TRUE(bl && ur);
    const engine::Rect r = info->enemyCamera->pixelRect();
    EXPECT_NEAR(r.x, bl->x, 1);
    EXPECT_NEAR(r.y, bl->y, 1);
    EXPECT_NEAR(r.xMax(), ur->x, 1);
    EXPECT_NEAR(r.yMax(), ur->y, 1);
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.yMax(), float(c.height));
    tap("ChoiceButtonSitRep");
    settle();
    EXPECT_FLOAT_EQ(button->transform().localPosition().y, before);
}

INSTANTIATE_TEST_SUITE_P(Screens, InformationViewTest, testing::Values(0, 1));
