/*
 * Walks the workbench as a player would: it fits a scope to a saved gun, then opens the full view,
 * turns the gun and zooms it. Each step is checked twice, through program state such as the
 * current panel or the saved gun, and through screenshots. The pixel checks take no reference
 * images: they count samples that stand out from a background colour read from a screenshot, or
 * that differ between two shots of the same run. The steps build on one another, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "MenuWindowFixture.h"
#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquad.h"
#include "combat/CombatRegistration.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/RenderHooks.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/store/IntegrityStore.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozTab.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

using namespace engine;
using windowed::Distance;

namespace {

// The workbench drawn by the window backend on the virtual display.
class WorkbenchScreenshotTest : public windowed::MenuWindowFixture<EngineTest> {
protected:
    // The registrations and the document source have to be in place before the test body loads the
    // menu scene.
    void SetUp() override {
        EngineTest::SetUp();
        IntegrityStore::SetSecret("workbench screenshot");
        RegisterShellServices();
        AudioController::RegisterTypes();
        RegisterCampaign();
        RegisterRecords();
        ObjectDocument::SetSource([](const std::string& path) { return Resources::LoadJson(path); });
        RurozMenuScene::Register();
        RurozWorkbenchScreens::Register();
    }
    // Pixels of a screen rectangle (pixels, origin bottom left) that stand out from `background`.
    static int Drawn(const Png& image, float x0, float y0, float x1, float y1, Color32 background) {
        // Clips the rectangle to the image and samples every second pixel both ways, ends
        // included: x from 10 to 14 reads 10, 12 and 14. The result is thus about a quarter of the
        // true pixel count, and the thresholds in the test are in these samples.
        int drawn = 0;
        for (float y = std::max(0.f, y0); y <= std::min(float(image.height - 1), y1); y += 2)
            for (float x = std::max(0.f, x0); x <= std::min(float(image.width - 1), x1); x += 2)
                drawn += Distance(image.At(x, y), background) > 40;
        return drawn;
    }
    // Walks the size of `a` only, so `b` must be at least as large. Like Drawn, it counts one
    // sample per 2 x 2 block.
    static int Differing(const Png& a, const Png& b) {
        int n = 0;
        for (int y = 0; y < a.height; y += 2)
            for (int x = 0; x < a.width; x += 2)
                n += Distance(a.At(float(x), float(y)), b.At(float(x), float(y))) > 30;
        return n;
    }
    // Takes the pixel at (8, 8) as the background, so that corner of the screen must show plain
    // backdrop.
    static float DrawnShareOf(const Png& image, const std::string& widget) {
        return windowed::DrawnShare(image, widget, image.At(8, 8), 40);
    }
    // EXPECT is used because gtest's ASSERT macros need a void function. A missing widget records
    // a failure and yields four zero points, so the caller goes on without a null dereference.
    static std::array<Vector2, 4> Corners(const std::string& widget) {
        Widget* w = UiDriver::FindWidget(widget);
        EXPECT_NE(w, nullptr) << widget;
        auto c = w ? w->ScreenCorners() : std::nullopt;
        return c ? *c : std::array<Vector2, 4>{};
    }
};

// The parent process returns from RUN_UNDER_XVFB, so everything after it runs only in the child.
TEST_F(WorkbenchScreenshotTest, TheWorkbenchShowsAFittedPartAndTheFullViewTurnsAndZoomsWithTheMouse) {
    RUN_UNDER_XVFB();
    // A fatal failure inside the helper would only leave the helper; this wrapper ends the test
    // too.
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    RurozData* hub = RurozData::Instance();
    dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad1"))->isCreated = true;
    // Index 5 ties the steps together: the gun is saved under it, the panel is opened with it and
    // the result is read back from it. sightsId is left alone here, so the value checked later
    // comes from the fitting.
    RurozGunSaveInfo gun;
    gun.gunIndex = 5;
    gun.customName = "Bench Gun";
    gun.baseGunId = gun.originalGunId = "Prefab_SOPMOD";
    gun.gripId = "gripVertical";
    RurozSaveDataGuns::GunSave().Insert(5, gun);
    hub->CreateInventoryObject()->AddItem("Part_OpticScope", "Attachments", 0);
    ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
    Frames(120);
    ASSERT_TRUE(RurozWorkbenchDetailsPanel::Open(nullptr, 5));
    Settle();
    ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), "WorkbenchDetailsPanel");
    RurozWorkbenchDetailsPanel* bench = RurozWorkbenchDetailsPanel::Find();
    auto* painter = RurozHelper::GetComponent<RurozPreviewPainter>(bench->gameObject(), "Preview");
    ASSERT_NE(painter, nullptr);
    // Taken before the scope is fitted, as the baseline for the later count from the same painter.
    const size_t bare = painter->triangleCount();
    Png before = Shot("workbench_bare");

    // Fitting the scope through the cards and the list, as the player does.
    Tap("Optics");
    ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), "OpticsList");
    Png list = KeptShot("workbench_shots", "optics_list");
    EXPECT_GT(DrawnShareOf(list, "OpticsListCard1"), 0.05f) << "the scope's card";
    Tap("OpticsListCard1");
    Object* panel = Object::Find(RurozUISlider::Instance()->GetCurrPanel());
    ASSERT_NE(panel, nullptr);
    KeptShot("workbench_shots", "scope_panel");
    Widget* equip = RurozHelper::GetComponent<Widget>(panel, "PurchasableButton");
    ASSERT_NE(equip, nullptr);
    auto equipCorners = equip->ScreenCorners();
    ASSERT_TRUE(equipCorners);
    // Corners 0 and 2 are opposite, so their mean is the button's centre: (100, 40) and (300, 80)
    // give (200, 60).
    const Vector2 at = ((*equipCorners)[0] + (*equipCorners)[2]) * 0.5f;
    Mouse(InputEvent::Type::PointerDown, at);
    Mouse(InputEvent::Type::PointerUp, at);
    Settle();
    ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), "WorkbenchDetailsPanel");
    ASSERT_EQ(RurozSaveDataGuns::GunSave().Find(5)->sightsId, "opticScope");
    Frames(10);
    EXPECT_GT(painter->triangleCount(), bare) << "the scope is drawn with the gun";
    Png fitted = Shot("workbench_fitted");
    // The fixed coordinates used in full screen below assume this width.
    ASSERT_EQ(fitted.width, 1280);

    // The view's backdrop holds the gun: body, grip and scope stand out from it.
    auto view = Corners("Fullscreen");
    // Samples 6 pixels inside the view's corner, which the model must leave free for the count to
    // mean anything.
    const Color32 backdrop = fitted.At(view[0].x + 6, view[0].y + 6);
    const int gunPixels = Drawn(fitted, view[0].x, view[0].y, view[2].x, view[2].y, backdrop);
    EXPECT_GT(gunPixels, 300) << "the preview model";
    EXPECT_GT(Differing(before, fitted), 40) << "the fitted scope shows on the model and its card";
    auto card = Corners("Optics");
    const Color32 plate = fitted.At(card[2].x - 6, card[2].y - 6);
    EXPECT_GT(Drawn(fitted, card[0].x, card[0].y, card[2].x, card[2].y, plate), 40)
        << "the scope's card icon";

    // Full screen: the gun grows, the right button turns it and the wheel zooms it.
    Tap("FullscreenOnButton");
    Frames(90);
    RurozFullscreenView* fullView = RurozFullscreenView::ActiveInstance();
    ASSERT_NE(fullView, nullptr);
    Png full = Shot("workbench_full");
    // This one colour serves the full, turned and zoomed shots, so their counts are comparable.
    // The counted area stops at y = 640.
    const Color32 far = full.At(640, 120);
    const int fullPixels = Drawn(full, 0, 0, 1280, 640, far);
    EXPECT_GT(fullPixels, gunPixels) << "the gun drawn larger over the whole screen";

    const Vector2 centre{640, 400};
    Mouse(InputEvent::Type::PointerDown, centre, 1);
    // The last step, i = 6, lands at an offset of (150, 60), exactly where the button is released.
    for (int i = 1; i <= 6; ++i)
        Mouse(InputEvent::Type::PointerMove, centre + Vector2{25.f * float(i), 10.f * float(i)}, 1);
    Mouse(InputEvent::Type::PointerUp, centre + Vector2{150, 60}, 1);
    Frames(5);
    Png turned = Shot("workbench_turned");
    EXPECT_GT(Differing(full, turned), 200) << "turned with the right button";

    InputEvent wheel;
    wheel.type = InputEvent::Type::Wheel;
    wheel.position = {0, 2};
    Input::Inject(wheel);
    Frames(5);
    Png zoomed = Shot("workbench_zoomed");
    // Compared with the turned shot, not the first full one, because only the wheel event lies
    // between these two.
    EXPECT_GT(Drawn(zoomed, 0, 0, 1280, 640, far), Drawn(turned, 0, 0, 1280, 640, far))
        << "zoomed in with the wheel";
}

}  // namespace
