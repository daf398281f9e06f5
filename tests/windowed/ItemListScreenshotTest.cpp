/*
 * Checks the gun shop's grid through the pixels of a single screenshot. The test opens the window,
 * loads the menu scene, scrolls to the shop panel and lets frames run until that panel is current.
 * The list's own activeItems gives the number of cards to expect, and each card's parts are
 * measured against colours sampled from the same shot, so no gun name or exact colour is written
 * into the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Png.h"
#include "WindowedFixture.h"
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
using windowed::Distance;

namespace {

// The shop's gun grid drawn by the window backend on the virtual display.
class ItemListScreenshotTest : public windowed::WindowedFixture<EngineTest> {
protected:
    // The base fixture comes first, and all registration happens before the test asks for the menu
    // scene by name.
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
    // The cards' parts stand out less from their plates than the menu's texts: a lower threshold.
    static float DrawnShare(const Png& image, Widget* w, Color32 background) {
        return windowed::DrawnShare(image, w, background, 60);
    }
    // A null card or a missing child gives null here instead of being dereferenced.
    template <class T>
    static T* Part(Object* card, const char* name) {
        Object* o = card ? card->FindDescendant(name) : nullptr;
        return o ? o->GetComponent<T>() : nullptr;
    }
};

TEST_F(ItemListScreenshotTest, TheGunGridShowsACardForEachGunOnSale) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    // Set before the scene loads, so the menu already finds a created squad when it starts.
    dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad1"))->isCreated = true;
    ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
    for (int i = 0; i < 60; ++i) Frame();
    RurozUISlider::Instance()->ScrollTo("ShopGunsPanel");
    // The slide needs frames to run; the check below ends the test if another panel is still
    // current, since the pixels would then belong to that panel.
    for (int i = 0; i < 240; ++i) Frame();
    ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), "ShopGunsPanel");
    auto* list = Object::Find("ShopGunsPanel")->GetComponentInChildren<RurozItemList>();
    ASSERT_NE(list, nullptr);
    // The loop takes the first onSale cards as the filled ones, which holds only while the whole
    // stock fits on one page.
    const size_t onSale = list->activeItems.size();
    ASSERT_GE(onSale, 3u);
    ASSERT_LT(onSale, 15u) << "one page";

    std::string path = (dir / "guns.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    Png shot = Png::Load(path);
    EXPECT_FALSE(shot.Flat());
    // A fixed point beside the cards gives the colour that every plate must differ from.
    Color32 backdrop = shot.At(1200, 150);
    for (size_t i = 0; i < size_t(list->PageSize()); ++i) {
        Object* card = list->currCards[i].get();
        SCOPED_TRACE("card " + std::to_string(i));
        // Unused slots must hold a card with a Widget too; they are hidden, not absent.
        auto* plate = card ? card->GetComponent<Widget>() : nullptr;
        ASSERT_NE(plate, nullptr);
        // With 4 guns on sale, cards 0 to 3 must be active and those from 4 up inactive.
        if (i >= onSale) {
            EXPECT_FALSE(card->activeInHierarchy()) << "no card beyond the guns on sale";
            continue;
        }
        ASSERT_TRUE(card->activeInHierarchy());
        auto centre = plate->ScreenCenter();
        ASSERT_TRUE(centre);
        // Above the icon, inside the plate.
        Color32 plateColor = shot.At(centre->x, centre->y + 45);
        EXPECT_GT(Distance(plateColor, backdrop), 15) << "the card's plate";
        // The gun's icon, drawn from its model: a pistol's is short, a rifle's long and thin.
        EXPECT_GT(DrawnShare(shot, Part<Sprite>(card, "Icon"), plateColor), 0.03f) << "the gun's icon";
        EXPECT_GT(DrawnShare(shot, Part<Label>(card, "Name"), plateColor), 0.04f) << "the gun's name";
    }
    EXPECT_FALSE(list->currCards[size_t(list->nextCard())]->activeInHierarchy());
}

}  // namespace
