/*
 * Drives the squad, recruitment and workbench screens in a real window and checks them from
 * screenshots. A test usually fills the saved squad first, then loads the menu scene, brings a
 * panel to rest, taps what it needs and takes a shot. The pixel helpers then judge the shot in
 * three ways: the number of distinct colours in an area, the share of pixels that differ from a
 * sampled background, and the share around a point that passes a colour test. Widget positions
 * come from the live scene, so a shot must be measured while the layout it shows is still in
 * place.
 */
#include <gtest/gtest.h>

#include <set>

#include "MenuWindowFixture.h"
#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/store/IntegrityStore.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozTab.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/items/RurozMarketScreens.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSquadScreens.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

using namespace engine;
using windowed::Distance;

namespace {

// The squad screens drawn by the window backend on the virtual display.
class SquadScreenshotTest : public windowed::MenuWindowFixture<EngineTest> {
protected:
    // Everything the tests load is registered here, before the first LoadScene. The record source
    // is set here too, so that documents are read as JSON through Resources.
    void SetUp() override {
        EngineTest::SetUp();
        IntegrityStore::SetSecret("squad screenshot");
        RegisterShellServices();
        AudioController::RegisterTypes();
        RegisterCampaign();
        RegisterRecords();
        ObjectDocument::SetSource([](const std::string& path) { return Resources::LoadJson(path); });
        RurozMenuScene::Register();
        RurozMarketScreens::Register();  // the icon atlases
        RurozWorkbenchScreens::Register();
        RurozSquadScreens::Register();
    }
    // Loads the menu afresh and scrolls to the named panel. The assertions here return only from
    // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Open(const std::string& panel) {
        ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
        Frames(60);
        RurozUISlider::Instance()->ScrollTo(panel);
        Settle();
        ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), panel);
        Frames(4);
    }
    // Writes a finished squad of four into the records: levels 3 to 6 and guns 61 to 64, odd
    // soldiers with Prefab_SOPMOD and even ones with Prefab_M24. The tests call it before they
    // load the scene, so the screens start with these records present.
    static void Squad() {
        RurozData* hub = RurozData::Instance();
        auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad1"));
        squad->isCreated = true;
        squad->teamName = "Night Owls";
        const char* names[] = {"Abe Ash", "Bo Lind", "Cy Moss", "Di Vance"};
        for (int k = 1; k <= 4; ++k) {
            RurozSaveDataSquaddie* s = hub->GetSquaddie(1, k);
            s->name = names[k - 1];
            s->level = 2 + k;
            RurozGunSaveInfo gun;
            gun.gunIndex = 60 + k;
            gun.customName = "Gun " + std::to_string(k);
            gun.baseGunId = gun.originalGunId = k % 2 ? "Prefab_SOPMOD" : "Prefab_M24";
            // The map key, the gun's own gunIndex and the soldier's gunId must be the same number,
            // since the soldier refers to his gun by it alone.
            RurozSaveDataGuns::GunSave().Insert(gun.gunIndex, gun);
            s->gunId = gun.gunIndex;
        }
    }
    // How many distinct colours a screen rectangle (pixels, origin bottom left) holds, sampled sparsely.
    static size_t Colours(const Png& image, float x0, float y0, float x1, float y1) {
        // Colours are reduced to 5 bits a channel before counting, so slight shading does not pass
        // for variety. For example (200, 100, 50) becomes 25, 12, 6 and is stored as 25990, the
        // same as (203, 101, 52).
        std::set<int> seen;
        // The rectangle is clamped to the image, so a widget partly off screen is counted by its
        // visible part; one wholly outside gives 0.
        for (float y = std::max(0.f, y0); y <= std::min(float(image.height - 1), y1); y += 3)
            for (float x = std::max(0.f, x0); x <= std::min(float(image.width - 1), x1); x += 3) {
                Color32 c = image.At(x, y);
                seen.insert((c.r / 8) << 10 | (c.g / 8) << 5 | (c.b / 8));
            }
        return seen.size();
    }
    // Counts within a widget's bounding rectangle. A missing widget records a failure and returns
    // 0 rather than ending the test, so checks in a loop still report the other widgets.
    static size_t Colours(const Png& image, const std::string& widget) {
        Widget* w = UiDriver::FindWidget(widget);
        auto c = w ? w->ScreenCorners() : std::nullopt;
        EXPECT_TRUE(c) << widget;
        if (!c) return 0;
        // Corners 0 and 2 are opposite, but either may hold the smaller x or y, so both axes are
        // sorted first.
        return Colours(image, std::min((*c)[0].x, (*c)[2].x), std::min((*c)[0].y, (*c)[2].y),
                       std::max((*c)[0].x, (*c)[2].x), std::max((*c)[0].y, (*c)[2].y));
    }
    // The colour of a widget's screen point `dx` pixels left or right of its centre.
    static Color32 CenterColorOf(const Png& image, const std::string& widget, float dx) {
        auto c = UiDriver::WidgetCenter(widget);
        EXPECT_TRUE(c) << widget;
        return c ? image.At(c->x + dx, c->y) : Color32{};
    }
    // The screen point (origin bottom left) of a model part drawn by the painter of `figure`.
    static Vector2 ScreenPointOf(const Png& image, const std::string& figure, const Object& part) {
        // The part's world position is taken into the painter's local space, whose x and y are
        // canvas units from the widget's centre, and then scaled to pixels. With 720 rows a unit
        // is 0.9375 pixels, so a part 100 units up lands 93.75 pixels above the centre. Depth is
        // dropped.
        Widget* painter = UiDriver::FindWidget(figure);
        auto feet = UiDriver::WidgetCenter(figure);
        EXPECT_TRUE(painter && feet) << figure;
        if (!painter || !feet) return {};
        const Vector3 local =
            painter->gameObject()->transform().InverseTransformPoint(part.transform().position());
        return {feet->x + local.x * Unit(image), feet->y + local.y * Unit(image)};
    }
    // The share of pixels within `radius` of a point that pass `test`.
    template <class Test>
    static float ShareAround(const Png& image, Vector2 at, float radius, Test test) {
        // The area is a square, not a disc: a radius of 2 takes about 5 x 5 samples. Pixels
        // outside the image count neither as tested nor as passed, and a square wholly outside
        // gives 0.
        int all = 0, passed = 0;
        for (float y = at.y - radius; y <= at.y + radius; y += 1)
            for (float x = at.x - radius; x <= at.x + radius; x += 1) {
                if (x < 0 || y < 0 || x >= float(image.width) || y >= float(image.height)) continue;
                ++all;
                passed += test(image.At(x, y)) ? 1 : 0;
            }
        return all ? float(passed) / float(all) : 0.f;
    }
    // Screen pixels per canvas unit (the canvas is 768 units high).
    static float Unit(const Png& image) { return float(image.height) / 768.f; }
};

// Checks each soldier twice: that his model has geometry, and that its parts show up on screen
// where the model places them.
TEST_F(SquadScreenshotTest, TheRosterShowsMemberCardsAndTheSoldiersFigures) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    Squad();
    ASSERT_NO_FATAL_FAILURE(Open("RosterPanel"));
    Png shot = Shot("roster");
    EXPECT_GT(Colours(shot, 0, 0, float(shot.width - 1), float(shot.height - 1)), 12u)
        << "not one flat colour";
    // Offsets below are in canvas units and multiplied by this, so they hold for any window
    // height.
    const float u = Unit(shot);
    for (int k = 1; k <= 4; ++k) {
        const std::string card = "MemberCard" + std::to_string(k);
        EXPECT_GT(Colours(shot, card), 3u) << card << ": plate, portrait, texts and bar";
        const std::string figure = "Figure" + std::to_string(k);
        auto* painter = UiDriver::FindWidget(figure);
        ASSERT_NE(painter, nullptr);
        // The triangle count tells a model that was never built from one that was built but not
        // drawn, which the pixel checks below would show alike.
        EXPECT_GT(dynamic_cast<RurozPreviewPainter*>(painter)->triangleCount(), 20u) << figure;
        auto feet = UiDriver::WidgetCenter(figure);
        ASSERT_TRUE(feet);
        // The figure stands on its mount; beside it is the bare backdrop.
        const Color32 backdrop = shot.At(feet->x + 125 * u, feet->y + 90 * u);
        // The widget's centre serves as the figure's feet. The region is 50 units wide and reaches
        // from 10 to 160 units above them, narrow enough to leave out the backdrop sample 125
        // units to the side.
        EXPECT_GT(windowed::DrawnShare(shot, feet->x - 25 * u, feet->y + 10 * u, feet->x + 25 * u,
                                       feet->y + 160 * u, backdrop, 40),
                  0.3f)
            << figure << ": the figure's region holds figure pixels";

        PlayerCharacter* model = RurozSoldierMeshes::Instance()->GetSoldier(k);
        ASSERT_NE(model, nullptr);
        // The face of his portrait: skin, warmer than it is blue.
        const Object* skin = model->gameObject()->FindDescendant("Head_Skin");
        ASSERT_NE(skin, nullptr) << figure << " wears a head";
        const Vector2 face = ScreenPointOf(shot, figure, *skin);
        // Samples a small patch 3 units below the head part's origin. The test wants red above
        // green and more than 30 above blue: (200, 150, 120) passes, while a grey (180, 180, 180)
        // fails.
        EXPECT_GT(ShareAround(shot, face - Vector2{0, 3 * u}, 2 * u,
                              [](Color32 c) { return int(c.r) > int(c.b) + 30 && c.r > c.g; }),
                  0.5f)
            << figure << ": the face shows";
        // The gun in gun metal, not plain white.
        ASSERT_TRUE(model->gear.myGun) << figure;
        const Vector2 gun = ScreenPointOf(shot, figure, *model->gear.myGun->gameObject());
        // A pixel counts as white only when all three channels exceed 220, and under a tenth of
        // the patch may be so.
        EXPECT_LT(
            ShareAround(shot, gun, 2 * u, [](Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; }),
            0.1f)
            << figure << ": the gun is not white";
        // Screen y grows upwards, so the head must be more than 10 units above the gun's origin; a
        // head drawn at the model's feet would fail.
        EXPECT_GT(face.y, gun.y + 10 * u) << figure << ": the head sits on the shoulders";
    }
}

TEST_F(SquadScreenshotTest, ASoldierCardShowsTwoPatches) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    Squad();
    RurozSaveDataSquaddie* s = RurozData::Instance()->GetSquaddie(1, 1);
    // Both patches are set before the panel opens, so the card is first shown with them.
    s->patchID = 8;
    s->patchID2 = 12;
    ASSERT_NO_FATAL_FAILURE(Open("SoldierPanel1"));
    Png shot = Shot("soldier_card");
    Object* panel = Object::Find("SoldierPanel1");
    ASSERT_NE(panel, nullptr);
    for (const char* name : {"Patch1Icon", "Patch2Icon"}) {
        // The icon names carry no soldier number, so the search is kept to this soldier's panel.
        Object* icon = RurozHelper::GetChild(panel, name);
        ASSERT_TRUE(icon && icon->activeInHierarchy()) << name;
        auto* w = icon->GetComponent<Widget>();
        auto c = w->ScreenCorners();
        ASSERT_TRUE(c) << name;
        // Four pixels outside the icon's corner 0 lies the bare card, the colour the icon has to
        // stand out from.
        const Color32 plate = shot.At((*c)[0].x - 4, (*c)[0].y - 4);
        EXPECT_GT(windowed::DrawnShare(shot, w, plate, 40), 0.3f) << name << " is drawn on the card";
    }
    EXPECT_GT(Colours(shot, "CardPlate"), 8u) << "texts, patches and bars on the card";
    auto* figure = dynamic_cast<RurozPreviewPainter*>(RurozHelper::GetComponent<Widget>(panel, "Figure"));
    ASSERT_NE(figure, nullptr);
    EXPECT_GT(figure->triangleCount(), 20u) << "the soldier stands beside his card";
}

// The skill points open over the soldier's panel, drawn above his card with their rows and buttons; the
// perks open in their place.
TEST_F(SquadScreenshotTest, TheSkillPointsOpenOverTheSoldiersPanel) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    Squad();
    // Gives the Plus tap below points to spend.
    RurozData::Instance()->GetSquaddie(1, 1)->skillPoints = 4;
    ASSERT_NO_FATAL_FAILURE(Open("SoldierPanel1"));
    // This shot is taken before the skill points open, to learn the colour of the card 40 pixels
    // above its centre. The same spot is examined afterwards: if most of it still has that colour,
    // the new screen was drawn beneath the card or not at all.
    const Png before = Shot("soldier_panel");
    const Vector2 card = *UiDriver::WidgetCenter("CardPlate");
    const Color32 plate = before.At(card.x, card.y + 40);
    Tap("SkillsButton");
    Tap("Plus,1");
    Frames(4);
    Png shot = Shot("skill_points");
    EXPECT_LT(ShareAround(shot, card + Vector2{0, 40}, 6, [&](Color32 c) { return Distance(c, plate) < 20; }),
              0.2f)
        << "the card's light plate is covered";
    // Two reduced colours are the least a label or button can have, its mark and its ground; a
    // flat fill gives 1 and fails.
    for (const char* widget : {"SkillAmount1", "Plus,1", "Minus,1", "ConfirmButton", "CloseButton"})
        EXPECT_GE(Colours(shot, widget), 2u) << widget << " is drawn";

    Tap("CloseButton");
    Tap("PerksButton");
    Frames(4);
    Png perks = Shot("perks");
    for (const char* widget : {"PerkName", "PerkLevel", "PerkButton,30"})
        EXPECT_GE(Colours(perks, widget), 2u) << widget << " is drawn";
}

// The recruit's names and class come tagged black: each stands out from what is drawn right beside it.
TEST_F(SquadScreenshotTest, TheRecruitsNamesReadOnTheRecruitmentPanel) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    // Squad() is not called here: the test starts without a recruited squad and goes in by the
    // recruit button.
    ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
    Frames(60);
    Settle();
    Tap("RecruitSquadButton");
    ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), "PortraitPanel1");
    Frames(4);
    Png shot = Shot("recruitment");
    for (const char* label : {"FullNameText1", "FirstNameText1", "LastNameText1", "ClassDisplayText1"}) {
        Widget* w = UiDriver::FindWidget(label);
        ASSERT_NE(w, nullptr) << label;
        auto c = w->ScreenCorners();
        ASSERT_TRUE(c) << label;
        // Just left of the text, at its height: what the text is drawn on.
        const float left = std::min((*c)[0].x, (*c)[2].x), mid = ((*c)[0].y + (*c)[2].y) / 2;
        const Color32 behind = shot.At(left - 4, mid);
        // The difference of 300 is far above the 15 to 60 used elsewhere in these tests, so faint
        // text does not count. The share needed is only 0.04 because letters cover little of their
        // rectangle.
        EXPECT_GT(windowed::DrawnShare(shot, w, behind, 300, 1), 0.04f)
            << label << ": the text's pixels stand out from what is behind them";
    }
}

TEST_F(SquadScreenshotTest, TheColourPickerOpensOverTheWorkbench) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    Squad();
    ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
    Frames(60);
    // Gun 61 is the one Squad() gave to the first soldier. The panel is opened directly for that
    // gun, then checked to be the slider's current one.
    ASSERT_TRUE(RurozWorkbenchDetailsPanel::Open(nullptr, 61));
    Settle();
    ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), "WorkbenchDetailsPanel");
    Tap("ColorButton");
    Tap("PickGun");
    // Checked before the capture, so a tap that opened nothing fails here and not as a puzzling
    // colour count.
    ASSERT_TRUE(RurozColorpicker::IsActive());
    Frames(4);
    Png shot = Shot("colour_picker");
    // The slider column: hue, saturation and brightness, each a coloured track.
    const Color32 plate = CenterColorOf(shot, "FarBackground", -300);
    // Starts above any real position, so the first slider passes; each later one must then have a
    // smaller y, which is lower on screen.
    float lastY = 1e9f;
    for (const char* slider : {"SliderHue", "SliderSaturation", "SliderBrightness"}) {
        EXPECT_GT(windowed::DrawnShare(shot, UiDriver::FindWidget(slider), plate, 15), 0.6f)
            << slider << "'s track";
        // A track of one flat colour with a thumb would give only 2, so the track itself must vary
        // or the thumb must have several shades.
        EXPECT_GE(Colours(shot, slider), 3u) << slider << ": track and thumb";
        auto at = UiDriver::WidgetCenter(slider);
        ASSERT_TRUE(at) << slider;
        EXPECT_LT(at->y, lastY) << "the sliders stand one under the other";
        lastY = at->y;
    }
    Object* swatches = Object::Find("SwatchStart");
    ASSERT_NE(swatches, nullptr);
    ASSERT_GE(swatches->childCount(), 4u) << "the swatch grid";
    std::set<int> swatchColours;
    // Children without a widget or a screen position are passed over. Colours are kept here at
    // full 24 bits, unlike in Colours, so close shades count separately while repeated ones count
    // once.
    for (size_t i = 0; i < swatches->childCount(); ++i) {
        auto w = RurozHelper::GetComponents<Widget>(swatches->GetChild(i));
        if (w.empty()) continue;
        auto centre = w.front()->ScreenCenter();
        if (!centre) continue;
        Color32 c = shot.At(centre->x, centre->y);
        swatchColours.insert(c.r << 16 | c.g << 8 | c.b);
    }
    EXPECT_GE(swatchColours.size(), 4u) << "swatches of several colours";
    EXPECT_GT(Colours(shot, 0, 0, float(shot.width - 1), float(shot.height - 1)), 30u);
}

}  // namespace
