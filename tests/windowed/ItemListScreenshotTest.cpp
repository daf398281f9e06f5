#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Png.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquad.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderHooks.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/store/IntegrityStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/items/RurozItemList.h"
#include "menus/touch/items/RurozMarketScreens.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The shop's gun grid drawn by the window backend on the virtual display.
class ItemListScreenshotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        IntegrityStore::SetSecret("item list screenshot");
        RegisterShellServices();
        AudioController::RegisterTypes();
        RegisterCampaign();
        ObjectDocument::SetSource([](const std::string& path) { return Resources::LoadJson(path); });
        RurozMenuScene::Register();
        RurozMarketScreens::Register();
    }
    void TearDown() override {
        RenderHooks::SetUiSource(nullptr);
        backend.reset();
        EngineTest::TearDown();
    }
    void Frame() {
        ASSERT_TRUE(backend->PumpEvents());
        World::RunFrame();
        backend->Present();
    }
    // The share of pixels inside a widget's screen rectangle that stand out from `background`.
    static float DrawnShare(const Png& image, Widget* w, Color32 background) {
        auto corners = w ? w->ScreenCorners() : std::nullopt;
        if (!corners) return 0;
        float x0 = std::max(0.0f, std::min((*corners)[0].x, (*corners)[2].x));
        float x1 = std::min(float(image.width - 1), std::max((*corners)[0].x, (*corners)[2].x));
        float y0 = std::max(0.0f, std::min((*corners)[0].y, (*corners)[2].y));
        float y1 = std::min(float(image.height - 1), std::max((*corners)[0].y, (*corners)[2].y));
        int drawn = 0, total = 0;
        for (float y = y0; y <= y1; y += 2)
            for (float x = x0; x <= x1; x += 2) {
                Color32 c = image.At(x, y);
                drawn += std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 60;
                ++total;
            }
        return total ? float(drawn) / float(total) : 0;
    }
    static int Distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
    template <class T>
    static T* Part(Object* card, const char* name) {
        Object* o = card ? card->FindDescendant(name) : nullptr;
        return o ? o->GetComponent<T>() : nullptr;
    }

    std::unique_ptr<sdl::SdlBackend> backend;
    TempDir dir;
};

TEST_F(ItemListScreenshotTest, TheGunGridShowsACardForEachGunOnSale) {
    RUN_UNDER_XVFB();
    std::string why;
    backend = sdl::SdlBackend::Create(PlayerOptions{}, why);
    ASSERT_NE(backend, nullptr) << why;
    RenderHooks::SetUiSource(&UiSystem::FrameDrawList);
    dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad1"))->isCreated = true;
    ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
    for (int i = 0; i < 60; ++i) Frame();
    RurozUISlider::Instance()->ScrollTo("ShopGunsPanel");
    for (int i = 0; i < 240; ++i) Frame();
    ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), "ShopGunsPanel");
    auto* list = Object::Find("ShopGunsPanel")->GetComponentInChildren<RurozItemList>();
    ASSERT_NE(list, nullptr);
    const size_t onSale = list->activeItems.size();
    ASSERT_GE(onSale, 3u);
    ASSERT_LT(onSale, 15u) << "one page";

    std::string path = (dir / "guns.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    Png shot = Png::Load(path);
    EXPECT_FALSE(shot.Flat());
    Color32 backdrop = shot.At(1200, 150);
    for (size_t i = 0; i < size_t(list->PageSize()); ++i) {
        Object* card = list->currCards[i].get();
        SCOPED_TRACE("card " + std::to_string(i));
        auto* plate = card ? card->GetComponent<Widget>() : nullptr;
        ASSERT_NE(plate, nullptr);
        if (i >= onSale) {
            EXPECT_FALSE(card->activeInHierarchy()) << "no card beyond the guns on sale";
            continue;
        }
        ASSERT_TRUE(card->activeInHierarchy());
        auto centre = plate->ScreenCenter();
        ASSERT_TRUE(centre);
        Color32 plateColor = shot.At(centre->x, std::max(0.f, centre->y - 60));
        EXPECT_GT(Distance(plateColor, backdrop), 15) << "the card's plate";
        EXPECT_GT(DrawnShare(shot, Part<Sprite>(card, "Icon"), plateColor), 0.15f) << "the gun's icon";
        EXPECT_GT(DrawnShare(shot, Part<Label>(card, "Name"), plateColor), 0.04f) << "the gun's name";
    }
    EXPECT_FALSE(list->currCards[size_t(list->nextCard())]->activeInHierarchy());
}

}  // namespace
