/*
 * Opens the shop on one gun's detail panel and checks it in two ways: first the objects and label
 * texts, then the pixels of a screenshot. The test marks a squad as created, loads the menu scene,
 * finds the panel through its entry's name and scrolls the slider to it. The model has no widget
 * rectangle of its own, so its bounds are projected through the canvas to find where it should
 * appear. The slider therefore has to be at rest before the shot is taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataSquad.h"
#include "combat/equipment/Gun.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/store/IntegrityStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

using namespace engine;
using windowed::Distance;

namespace {

// A gun's detail panel of the shop, drawn by the window backend on the virtual display.
class DetailPanelScreenshotTest : public windowed::WindowedFixture<EngineTest> {
protected:
    // The scene and the detail screens are both registered before the test body loads the scene.
    void SetUp() override {
        EngineTest::SetUp();
        IntegrityStore::SetSecret("detail panel screenshot");
        RegisterShellServices();
        AudioController::RegisterTypes();
        RegisterCampaign();
        ObjectDocument::SetSource([](const std::string& path) { return Resources::LoadJson(path); });
        RurozMenuScene::Register();
        RurozDetailScreens::Register();
    }
    // The panel's parts stand out less from its plate than the menu's texts: a lower threshold.
    static float DrawnShare(const Png& image, float x0, float y0, float x1, float y1, Color32 background) {
        // With a threshold of 60, a pixel that differs from the plate by 75 counts as drawn; at 90
        // it would not.
        return windowed::DrawnShare(image, x0, y0, x1, y1, background, 60);
    }
    static float WidgetShare(const Png& image, Widget* w, Color32 background) {
        return windowed::DrawnShare(image, w, background, 60);
    }
};

TEST_F(DetailPanelScreenshotTest, AGunsPanelShowsItsModelPriceBuyButtonAndStatLines) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    // Set before the scene is loaded, so that the menu finds an existing squad when it is built.
    // The cast is needed to reach the squad's own field.
    dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad1"))->isCreated = true;
    ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
    for (int i = 0; i < 60; ++i) Frame();
    // The shop's carbine: a price, parts of its own and a model.
    std::string panelName;
    // The slider goes by object names, so the entry's data name is first turned into the name of
    // the panel that shows it. Panels without data are skipped.
    for (RurozDetailPanel* p : World::FindObjectsOfType<RurozDetailPanel>(true))
        if (p->data && p->data->name == "Prefab_SOPMOD") panelName = p->gameObject()->name();
    ASSERT_FALSE(panelName.empty());
    RurozUISlider::Instance()->ScrollTo(panelName);
    // Scrolling takes many frames; the check that follows confirms that the slider arrived at this
    // panel.
    for (int i = 0; i < 240; ++i) Frame();
    ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), panelName);
    Object* panelObject = Object::Find(panelName);
    ASSERT_NE(panelObject, nullptr);
    auto* panel = panelObject->GetComponent<RurozDetailPanel>();
    ASSERT_NE(panel, nullptr);

    // The content: the entry's title and price, the buy button, the five gun lines with the damage label.
    ASSERT_NE(panel->PreviewGun(), nullptr) << "the 3D preview is the gun's model";
    // The search starts at this panel, because names such as Title are not specific to one gun.
    auto label = [&](const std::string& name) { return RurozHelper::GetComponent<Label>(panelObject, name); };
    EXPECT_FALSE(label("Title")->text.empty());
    // The expected price includes the accessories and is compared as plain digits, so a thousands
    // separator in the label would fail.
    EXPECT_EQ(label("Cost")->text, std::to_string(panel->data->SilverCostWithAccessories()));
    EXPECT_TRUE(RurozHelper::GetChild(panelObject, "PurchasableButton")->activeInHierarchy());
    // rfind with position 0 is a prefix test: it gives 0 when the text starts with "DAMAGE: " and
    // npos otherwise.
    EXPECT_EQ(label("DamageLabel")->text.rfind("DAMAGE: ", 0), 0u);
    for (int slot : {0, 1, 3, 4}) {
        Object* line = RurozHelper::GetChild(RurozHelper::GetChild(panelObject, "StatItems"),
                                             "Stat" + std::to_string(slot));
        ASSERT_NE(line, nullptr) << slot;
        EXPECT_TRUE(line->activeInHierarchy()) << slot;
    }

    // The lambda returns a Png, and ASSERT macros work only in functions returning void, hence the
    // EXPECT on saving.
    Png shot = [&] {
        std::string path = (dir / "gun_panel.png").string();
        EXPECT_TRUE(backend->SaveScreenshot(path));
        return Png::Load(path);
    }();
    ASSERT_EQ(shot.width, 1280);
    // This point near the left edge is taken as bare background for the widget checks below;
    // anything drawn there would upset them all.
    Color32 background = shot.At(8, 300);
    EXPECT_GT(WidgetShare(shot, label("Title"), background), 0.05f) << "the title";
    EXPECT_GT(WidgetShare(shot, label("Cost"), background), 0.05f) << "the price";
    EXPECT_GT(
        WidgetShare(shot, RurozHelper::GetComponent<Widget>(panelObject, "PurchasableButton"), background),
        0.5f)
        << "the buy button";
    Object* stats = RurozHelper::GetChild(panelObject, "StatItems");
    EXPECT_GT(WidgetShare(shot, RurozHelper::GetComponent<Label>(stats, "Name"), background), 0.05f)
        << "a stat line's name";
    // The model: painted into the canvas where its renderers' box lies.
    auto* painter = RurozHelper::GetComponent<RurozPreviewPainter>(panelObject, "ItemDescription");
    ASSERT_NE(painter, nullptr);
    EXPECT_GT(painter->triangleCount(), 0u);
    std::optional<Bounds> box = Renderer::CombinedBounds(*panel->previewObj.get());
    ASSERT_TRUE(box.has_value());
    std::vector<UiRoot*> roots = World::FindObjectsOfType<UiRoot>();
    ASSERT_FALSE(roots.empty());
    // The middle half of the box, where the body is.
    Vector3 a = box->center - box->extents * 0.5f, b = box->center + box->extents * 0.5f;
    // Extents are half the box's size, so a box from 100 to 300 has centre 200 and extents 100,
    // and its middle half runs from 150 to 250. Projection may swap the corners' order, which is
    // why the calls below use min and max.
    Vector2 lo = roots[0]->CanvasToScreen({a.x, a.y}), hi = roots[0]->CanvasToScreen({b.x, b.y});
    EXPECT_GT(std::abs(hi.x - lo.x), 40.f) << "the model is large enough to see";
    // The background for the model is sampled 60 pixels to the left of the measured area, not at
    // the screen's edge.
    EXPECT_GT(DrawnShare(shot, std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x),
                         std::max(lo.y, hi.y), shot.At(std::min(lo.x, hi.x) - 60, lo.y)),
              0.1f)
        << "the gun model";
}

}  // namespace
