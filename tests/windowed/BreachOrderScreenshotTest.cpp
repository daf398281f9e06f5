// Door selection on a bomb level drawn in the window: the breach order's faces dragged by mouse and kept,
// the panel's ready button taking its colour, and the bomb's bars beside the portraits once planning opens.
// Each shot is checked by its pixels; the shots are kept in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "mission/GameManager.h"
#include "planning/DoorEntryManager.h"
#include "planning/ZedezuingReorderer.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

namespace {

using State = GameManager::GameState;

class BreachOrderScreenshotTest : public windowed::WindowedFixture<EngineTest> {
protected:
    Png shoot(const std::string& name) { return KeptShot("BreachOrderScreenshots", name); }
    static void frames(int n) {
        for (int f = 0; f < n; ++f) engine::World::RunFrame();
    }
    // The door letter's orange inside a face's screen rectangle.
    static int orangeIn(const Png& image, engine::Widget* face) {
        auto corners = face ? face->ScreenCorners() : std::nullopt;
        if (!corners) return 0;
        int orange = 0;
        for (float y = (*corners)[0].y; y <= (*corners)[2].y; y += 1)
            for (float x = (*corners)[0].x; x <= (*corners)[2].x; x += 1) {
                const engine::Color32 c = image.At(x, y);
                orange += c.r > 200 && c.g > 120 && c.g < 210 && c.b < 80;
            }
        return orange;
    }
    // The widget of the face standing in a slot now.
    // The ready button's plate, beside its label.
    static engine::Color32 plateColor(const Png& image) {
        engine::Widget* w = UiDriver::FindWidget("ZedezuButtonPC");
        auto corners = w ? w->ScreenCorners() : std::nullopt;
        return corners ? image.At((*corners)[0].x + 4, (*corners)[0].y + 4) : engine::Color32{};
    }
    // The screen rectangle of a widget: its lower left corner and its size.
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;
    };
    static Rect rectOf(const std::string& widget) {
        engine::Widget* w = UiDriver::FindWidget(widget);
        auto corners = w ? w->ScreenCorners() : std::nullopt;
        if (!corners) return {};
        return {(*corners)[0].x, (*corners)[0].y, (*corners)[2].x - (*corners)[0].x,
                (*corners)[2].y - (*corners)[0].y};
    }
    // The share of points, sampled over the middle of two equal rectangles, at which `a` in `inA` and `b` in
    // `inB` differ: near 0 when both show the same picture.
    static float differingShare(const Png& a, Rect inA, const Png& b, Rect inB) {
        int differing = 0, total = 0;
        for (float v = 0.2f; v <= 0.8f; v += 0.05f)
            for (float u = 0.2f; u <= 0.8f; u += 0.05f) {
                ++total;
                differing += windowed::Distance(a.At(inA.x + u * inA.w, inA.y + v * inA.h),
                                                b.At(inB.x + u * inB.w, inB.y + v * inB.h)) > 60;
            }
        return total ? float(differing) / float(total) : 1;
    }
    // Whether every widget of face `front` is drawn after every widget of the other faces.
    static bool drawnInFront(int front) {
        auto faceOf = [](engine::Widget* w) {
            for (engine::Object* o = w->gameObject(); o; o = o->parent())
                if (o->name().rfind("Button,", 0) == 0 && o->parent() &&
                    o->parent()->name() == "BreachOrderRow")
                    return o->name()[7] - '0';
            return -1;
        };
        size_t lastOther = 0, firstFront = SIZE_MAX;
        const std::vector<engine::UiWidgetEntry>& entries = engine::UiSystem::CollectWidgets();
        for (size_t i = 0; i < entries.size(); ++i) {
            const int face = faceOf(entries[i].widget);
            if (face == front)
                firstFront = std::min(firstFront, i);
            else if (face >= 0)
                lastOther = std::max(lastOther, i);
        }
        return firstFront != SIZE_MAX && firstFront > lastOther;
    }
    static engine::Widget* faceInSlot(int slot) {
        const ZedezuingReorderer& order = *DoorEntryManager::current->reorderer;
        return order.portraits[size_t(order.reversePortraitLocations[size_t(slot)])]
            ->GetComponent<engine::Widget>();
    }
};

}  // namespace

TEST_F(BreachOrderScreenshotTest, TheBreachOrderIsDraggedByMouseAndKeptAndTheBombsBarsShow) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(backend->PumpEvents());
    ZiruvOrava::SetInt("BombWelcome", 1);  // the mode's welcome popup is another test's
    ASSERT_NO_FATAL_FAILURE(windowed::OpenStillBattle("Killhouse_Bomb_01", 5));
    GameManager& battle = *GameManager::m;
    ASSERT_TRUE(GameManager::doingBombDefusal());
    frames(5);
    ASSERT_EQ(battle.state, State::SelectingDoors);

    // The first door's panel with soldier 0 alone at it: his face carries the door's letter.
    ASSERT_TRUE(UiDriver::TapWidget("DoorButton,0"));
    ASSERT_TRUE(UiDriver::TapWidget("Button,0"));
    frames(2);
    Png before = shoot("breach_before");
    EXPECT_GT(orangeIn(before, faceInSlot(0)), 15) << "soldier 0's letter is not drawn on his face in slot 0";
    EXPECT_LT(orangeIn(before, faceInSlot(3)), 5);
    // Not every soldier has a door: the panel's ready button is grey.
    const engine::Color32 grey = plateColor(before);
    EXPECT_LT(windowed::Distance(grey, {70, 70, 70, 255}), 60)
        << int(grey.r) << "," << int(grey.g) << "," << int(grey.b);

    // His face dragged by mouse to the right end of the row: he takes slot 3 and the row settles. While
    // it is dragged it is drawn in front of the faces it passes over: over soldier 1's face, it shows his
    // own.
    const std::optional<engine::Vector2> from = UiDriver::WidgetCenter("Button,0");
    ASSERT_TRUE(from);
    const Rect ownFace = rectOf("BreachFace0"), passedFace = rectOf("BreachFace1");
    UiDriver::PointerDown(*from);
    Frame();
    for (int step = 1; step <= 12; ++step) {
        UiDriver::PointerMove({from->x + 50.f * float(step), from->y});
        Frame();
        if (step != 2) continue;
        Png dragged = shoot("breach_dragged");
        const Rect draggedFace = rectOf("BreachFace0");
        EXPECT_GT(draggedFace.x, passedFace.x - 0.25f * passedFace.w) << "the face is not over soldier 1's";
        EXPECT_TRUE(drawnInFront(0)) << "the dragged face is drawn behind another";
        EXPECT_LT(differingShare(dragged, draggedFace, before, ownFace), 0.2f)
            << "the dragged face does not show soldier 0's face";
        EXPECT_GT(differingShare(before, passedFace, before, ownFace), 0.3f)
            << "soldier 0's and soldier 1's faces look alike: the check cannot tell them apart";
    }
    UiDriver::PointerUp({from->x + 600, from->y});
    Frame();  // the release is seen by the frame after it
    for (int f = 0; f < 300 && ZedezuingReorderer::resolving; ++f) Frame();
    ASSERT_FALSE(ZedezuingReorderer::resolving);
    EXPECT_EQ(DoorEntryManager::current->reorderer->portraitLocations, (std::vector<int32_t>{3, 0, 1, 2}));
    for (int i = 1; i < 4; ++i) ASSERT_TRUE(UiDriver::TapWidget("Button," + std::to_string(i)));
    frames(2);
    Png after = shoot("breach_after");
    EXPECT_GT(orangeIn(after, faceInSlot(3)), 15) << "soldier 0's face is not drawn in slot 3";
    const engine::Color32 ready = plateColor(after);
    EXPECT_TRUE(ready.r > 200 && ready.g > 130 && ready.b < 60)
        << "the ready button is " << int(ready.r) << "," << int(ready.g) << "," << int(ready.b);

    // The panel's ready button breaches: the order is stored for the squad, soldier 0 stacks first and
    // is focused first, and the bomb's bars stand beside the portraits.
    ASSERT_TRUE(UiDriver::TapWidget("ZedezuButtonPC"));
    EXPECT_EQ(ZiruvOrava::GetInt(
                  ZedezuingReorderer::storageKey(PlayerValues::CurrentlySelectedSquadIndex(), 0), -1),
              3);
    for (int f = 0; f < 3000 && battle.state != State::ChoosingForTactic; ++f) Frame();
    ASSERT_EQ(battle.state, State::ChoosingForTactic);
    EXPECT_EQ(battle.currentlyFocusedOnSoldier.get(), battle.playerCharacters[0].get());
    EXPECT_EQ(battle.playerCharacters[0]->place.placeInStack, 0);
    frames(30);
    Png planning = shoot("bomb_planning");
    ASSERT_FALSE(battle.bombs.empty());
    // Nothing defused yet: each bomb's track is dark with its tick, white, at the start.
    for (size_t i = 0; i < battle.bombs.size() && i < 3; ++i) {
        const std::string n = std::to_string(i);
        const engine::Color32 tick = windowed::CenterColor(planning, "BombHealthTickSprite" + n);
        EXPECT_GT(std::min({tick.r, tick.g, tick.b}), 200) << "bomb " << n << "'s tick is not drawn";
        EXPECT_GT(windowed::DrawnShare(planning, "BombSlotTrack" + n, {235, 235, 235, 255}, 200), 0.6f)
            << "bomb " << n << "'s track is not drawn";
    }
}
