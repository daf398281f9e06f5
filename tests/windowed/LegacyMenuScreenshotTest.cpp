#include <gtest/gtest.h>

#include "../menus/LegacyMenuFixture.h"
#include "MenuWindowFixture.h"
#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "combat/PlayerCharacter.h"
#include "engine/render/Camera.h"
#include "menus/legacy/MainMenu_3DCamera.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "menus/legacy/MainMenu_SquadGroup.h"

using namespace engine;

namespace {

// The legacy menu drawn by the window backend: the mission map and the squad view with its 3D viewport.
class LegacyMenuScreenshotTest : public windowed::WindowedFixture<LegacyMenuTest> {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ASSERT_NO_FATAL_FAILURE(Frame());
    }
    void Tap(const std::string& widget) {
        auto at = UiDriver::WidgetCenter(widget);
        ASSERT_TRUE(at) << widget;
        for (auto type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
            InputEvent e;
            e.type = type;
            e.position = *at;
            Input::Inject(e);
            Frames(1);
        }
    }
    // The share of a widget's screen rectangle drawn in colours other than the backdrop's.
    static float Drawn(const Png& shot, const std::string& widget, Color32 backdrop) {
        return windowed::DrawnShare(shot, UiDriver::FindWidget(widget), backdrop, 60);
    }
};

TEST_F(LegacyMenuScreenshotTest, TheMapShowsItsMissionAndRoomsAndTheSquadViewItsSoldiers) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    HaveSquad();
    LoadScreen::firstLoaded = true;
    ASSERT_TRUE(SceneManager::LoadScene(LegacyMenuScene::kMenuScene));
    Frames(80);
    Png map = Shot("legacy_map");
    const auto backdrop = UiDriver::WidgetCenter("Backdrop");
    ASSERT_TRUE(backdrop);
    const Color32 plain = map.At(backdrop->x, backdrop->y - 330);  // below the map board
    for (const char* text : {"MissionName", "MissionNumber", "RoomName", "RewardSilver", "RewardXP"})
        EXPECT_GT(Drawn(map, text, plain), 0.05f) << text << " shows its text";
    for (const char* room : {"Mission1Room1", "Mission1Room2", "Mission1Room3", "Mission1Room4"})
        EXPECT_GT(Drawn(map, room, plain), 0.9f) << room << " is drawn on the board";
    EXPECT_GT(Drawn(map, "Button_Deploy", plain), 0.9f);

    ASSERT_NO_FATAL_FAILURE(Tap("Squad_Button"));
    Frames(60);
    Png squad = Shot("legacy_squad");
    MainMenu_3DCamera* viewport = MainMenu_3DCamera::camera3d.get();
    ASSERT_TRUE(viewport);
    Camera& cam = *viewport->manCamera;
    const Rect r = cam.pixelRect();
    const Color32 empty = cam.backgroundColor.ToColor32();
    // The viewport clears to its own colour, and each soldier stands in it where his slot is.
    EXPECT_LT(windowed::Distance(squad.At(r.x + 8, r.yMax() - 8), empty), 20) << "the viewport's corner";
    EXPECT_LT(windowed::DrawnShare(squad, r.x + 4, r.y + r.height * 0.6f, r.x + r.width * 0.3f, r.yMax() - 60,
                                   empty, 40),
              0.05f)
        << "above the soldiers the viewport is empty";
    for (size_t i = 0; i < 4; ++i) {
        const Vector3 chest =
            cam.WorldToScreenPoint(viewport->manSlots[i]->transform().position() + Vector3{0, 1.1f, 0});
        ASSERT_TRUE(r.Contains({chest.x, chest.y})) << "soldier " << i << " stands in the viewport";
        EXPECT_GT(
            windowed::DrawnShare(squad, chest.x - 6, chest.y - 20, chest.x + 6, chest.y + 20, empty, 40),
            0.6f)
            << "soldier " << i << "'s figure is drawn";
        EXPECT_GT(Drawn(squad, "Button" + std::to_string(i + 1), plain), 0.9f);
    }
    EXPECT_GT(Drawn(squad, "SquadName", empty), 0.05f) << "the squad's name";

    // The soldier's part list, opened by its codes: its rows are cut to their window below the header.
    MainMenu_Controller::upgradeType = EquipmentPiece::EquipmentType::SightsOptics;
    Controller()->TransitionMenu(9);
    Frames(40);
    Png parts = Shot("legacy_parts");
    EXPECT_GT(Drawn(parts, "Item_Button1", plain), 0.9f) << "the first row";
    const auto last = UiDriver::WidgetCenter("Item_Button7");
    ASSERT_TRUE(last);
    EXPECT_LT(
        windowed::DrawnShare(parts, last->x - 200, last->y - 20, last->x + 200, last->y - 12, plain, 60),
        0.05f)
        << "the last row's lower edge is cut off at the window";

    // The item screen: the soldier's slot and the consumables' column.
    Controller()->TransitionMenu(7);
    Frames(40);
    Png items = Shot("legacy_items");
    for (const char* thumb : {"ItemSlot1", "InventoryItem1", "InventoryItem2"})
        EXPECT_GT(Drawn(items, thumb, plain), 0.9f) << thumb;
}

}  // namespace
