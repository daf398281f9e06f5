// Door selection drawn in the window on levels whose stacks stand on different sides of their doors: each
// door's letter floats over its door, the door view looks at a door from its stack's side, and the panel
// shows which door and which way in are chosen. The shots are kept in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Widget.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "mission/PlayerSpawnPoint.h"
#include "presentation/cameras/GameCamera.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

namespace {

using State = GameManager::GameState;
using windowed::Distance;

struct Level {
    const char* name;
    // The side of each door its stack stands on, in cells.
    std::vector<std::array<int, 2>> outward;
};

class DoorSelectionScreenshotTest : public windowed::WindowedFixture<EngineTest>,
                                    public testing::WithParamInterface<Level> {
protected:
    static void frames(int n) {
        for (int f = 0; f < n; ++f) engine::World::RunFrame();
    }
    static engine::Camera& eye() { return *GameManager::m->gameCamera->ActiveCamera(); }
    static const std::vector<GameManager::InsertionPoint>& doors() {
        return GameManager::m->levelManager->insertionPoints;
    }
    // Pixels within `r` of a screen point within `within` of a colour.
    static int near(const Png& image, engine::Vector2 at, float r, engine::Color32 colour, int within) {
        int n = 0;
        for (float y = at.y - r; y <= at.y + r; y += 1)
            for (float x = at.x - r; x <= at.x + r; x += 1) n += Distance(image.At(x, y), colour) < within;
        return n;
    }
    static engine::Vector2 centre(const std::string& widget) {
        return UiDriver::WidgetCenter(widget).value_or(engine::Vector2{-1000, -1000});
    }
};

TEST_P(DoorSelectionScreenshotTest, TheLettersStandOverTheDoorsAndEachDoorIsSeenFromItsStack) {
    RUN_UNDER_XVFB();
    const Level& level = GetParam();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(backend->PumpEvents());
    ASSERT_NO_FATAL_FAILURE(windowed::OpenStillBattle(level.name, 5));
    frames(5);
    ASSERT_EQ(GameManager::m->state, State::SelectingDoors);
    ASSERT_EQ(doors().size(), level.outward.size());
    const std::string folder = "DoorSelectionScreenshots";

    // Over the level: each letter's centre where its door's draw point is seen, and drawn there.
    Png over = KeptShot(folder, std::string(level.name) + "_letters");
    for (size_t d = 0; d < doors().size(); ++d) {
        SCOPED_TRACE("door " + std::to_string(d));
        ASSERT_TRUE(doors()[d].doorIconDrawPoint);
        const engine::Vector3 s = eye().WorldToScreenPoint(*doors()[d].doorIconDrawPoint);
        const engine::Vector2 letter = centre("DoorButton," + std::to_string(d) + " Letter");
        EXPECT_LE(std::hypot(letter.x - s.x, letter.y - s.y), 4)
            << "letter at " << letter.x << "," << letter.y << ", door at " << s.x << "," << s.y;
        // A door the camera does not show has its letter off the screen too.
        if (s.x > 20 && s.x < float(over.width) - 20 && s.y > 20 && s.y < float(over.height) - 20) {
            EXPECT_GT(near(over, {s.x, s.y}, 12, {0, 0, 0, 255}, 120), 15) << "no letter drawn";
            EXPECT_GT(near(over, {s.x, s.y}, 18, {232, 225, 207, 255}, 40), 60) << "no plate drawn";
        }
    }

    // Each door seen from its stack's side, its cell in the middle of the screen: the first door's letter
    // pressed, then the panel's next-door button.
    for (size_t d = 0; d < doors().size(); ++d) {
        SCOPED_TRACE("door " + std::to_string(d));
        ASSERT_TRUE(UiDriver::TapWidget(d == 0 ? "DoorButton,0" : "NextDoorButton"));
        frames(3);
        const GridCell* door = doors()[d].DoorGridCell();
        ASSERT_TRUE(door);
        const auto [nx, nz] = level.outward[d];
        engine::Camera* view = GameManager::m->gameCamera->followCam.get();
        ASSERT_TRUE(view && view->isActiveAndEnabled()) << "no door view";
        const engine::Vector3 from = view->gameObject()->transform().position(), at = door->position();
        EXPECT_GE(float(nx) * (from.x - at.x) + float(nz) * (from.z - at.z), 4)
            << "the camera is not outside";
        const engine::Vector3 slot = doors()[d].spawnPoints.front()->gameObject()->transform().position();
        EXPECT_GT(float(nx) * (slot.x - at.x) + float(nz) * (slot.z - at.z), 0)
            << "the stack is not that side";
        const engine::Vector3 seen = view->WorldToScreenPoint(at);
        const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
        EXPECT_TRUE(seen.z > 0 && seen.x > w / 4 && seen.x < 3 * w / 4 && seen.y > h / 4 &&
                    seen.y < 3 * h / 4)
            << "the door cell is seen at " << seen.x << "," << seen.y;
        if (d == 1 || doors().size() == 1) {
            Png panel = KeptShot(folder, std::string(level.name) + "_door" + std::to_string(d));
            // The row's current letter in orange, the other grey; the chosen way in white on orange.
            const engine::Color32 orange{212, 100, 29, 255}, grey{190, 190, 190, 255};
            EXPECT_GT(near(panel, centre("DoorButton," + std::to_string(d)), 14, orange, 70), 12);
            EXPECT_EQ(near(panel, centre("DoorButton," + std::to_string(d)), 14, grey, 40), 0);
            if (doors().size() > 1) {
                EXPECT_GT(near(panel, centre("DoorButton,0"), 14, grey, 40), 12);
                EXPECT_EQ(near(panel, centre("DoorButton,0"), 14, orange, 70), 0);
            }
            engine::Widget* open = UiDriver::FindWidget("RegularOpenButton");
            ASSERT_TRUE(open && open->ScreenCorners());
            const auto corners = *open->ScreenCorners();
            const engine::Vector2 low = corners[0];
            EXPECT_LT(Distance(panel.At(low.x + 6, low.y + 6), {255, 255, 255, 255}), 30)
                << "the way in is not white";
            EXPECT_LT(Distance(panel.At(low.x - 1.5f, (low.y + corners[2].y) / 2), {244, 128, 1, 255}), 40)
                << "its border is not orange";
            const engine::Color32 other =
                panel.At(UiDriver::FindWidget("ShotgunOpenButton")->ScreenCorners()->at(0).x + 6,
                         UiDriver::FindWidget("ShotgunOpenButton")->ScreenCorners()->at(0).y + 6);
            EXPECT_LT(Distance(other, {128, 128, 128, 255}), 30) << "another way in is not grey";
        }
    }

    // On a 4:3 screen the row of letters stays clear of the portraits.
    ASSERT_NO_FATAL_FAILURE(windowed::ResizeWindow(*backend, 1024, 768));
    frames(5);
    float portraits = 0;
    for (int i = 0; i < 4; ++i)
        if (engine::Widget* mug = UiDriver::FindWidget("SoldierMugButton," + std::to_string(i)))
            if (auto c = mug->ScreenCorners()) portraits = std::max(portraits, (*c)[2].x);
    engine::Widget* first = UiDriver::FindWidget("DoorButton,0");
    ASSERT_TRUE(first && first->ScreenCorners());
    EXPECT_GT(first->ScreenCorners()->at(0).x, portraits);
    KeptShot(folder, std::string(level.name) + "_4x3");
}

INSTANTIATE_TEST_SUITE_P(Levels, DoorSelectionScreenshotTest,
                         testing::Values(Level{"Killhouse", {{0, 1}, {0, 1}}},
                                         Level{"China_Hunt_01", {{1, 0}, {0, -1}}}),
                         [](const testing::TestParamInfo<Level>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
