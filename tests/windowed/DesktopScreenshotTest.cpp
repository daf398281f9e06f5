/*
 * Walks the desktop menus through one long session on a virtual display and judges the rendered
 * pixels as well as the widget state. The fixture registers what the menus need, and its helpers
 * press widgets by name, turn them into screen rectangles and count the pixels of a shot that pass
 * a colour test. The test itself is one continuous path through squad creation, stats, missions,
 * marketplace and loadout. Each stage relies on the page, selection and save data left by the
 * stage before it, so a step that is moved or dropped changes what the later ones find.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MenuWindowFixture.h"
#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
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
#include "engine/ui/Sprite.h"
#include "engine/ui/UiComponents.h"
#include "menus/desktop/PCMainMenuScene.h"
#include "menus/desktop/PCMarketplaceItemCard.h"
#include "menus/desktop/PCMarketplacePage.h"
#include "menus/desktop/PCMenu.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/desktop/PCMenuSoldierMeshes.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

// The desktop front-end drawn by the window backend on the virtual display.
class DesktopScreenshotTest : public windowed::MenuWindowFixture<EngineTest> {
protected:
    // The base fixture is set up first and the registrations follow. All of it has to happen here,
    // because the test body loads the scene by name almost at once.
    void SetUp() override {
        EngineTest::SetUp();
        IntegrityStore::SetSecret("desktop screenshot");
        RegisterShellServices();
        AudioController::RegisterTypes();
        RegisterCampaign();
        RegisterRecords();
        ObjectDocument::SetSource([](const std::string& path) { return Resources::LoadJson(path); });
        // The mission page copies its first card, widgets and all.
        engine::UiComponents::Register();
        PCMainMenuScene::Register();
    }
    // The desktop pages do not slide: a tap and the frames its fade takes.
    void Press(const std::string& widget) {
        // An unknown widget gives an empty optional. ASSERT_TRUE returns only from this helper, so
        // callers wrap Press in ASSERT_NO_FATAL_FAILURE; without that the test would carry on from
        // the wrong page.
        auto at = UiDriver::WidgetCenter(widget);
        ASSERT_TRUE(at) << widget;
        // The centre is read once, so press and release land on the same point even if the widget
        // moves in between.
        Mouse(InputEvent::Type::PointerDown, *at);
        Mouse(InputEvent::Type::PointerUp, *at);
        Frames(20);
    }
    static std::string ActivePage() {
        PCMenu* page = PCMenuManager::activeMenu();
        return page ? page->gameObject()->name() : "<none>";
    }
    // How much of a widget's rectangle stands out from the page's plate.
    static float Drawn(const Png& shot, const std::string& widget) {
        // The colour given here is the page plate's. A widget lying on another background needs
        // its own DrawnShare call, as the side menu's entries do.
        return windowed::DrawnShare(shot, widget, Color32{21, 28, 36, 255}, 90, 1);
    }
    // The defaults describe an empty box: x1 and y1 lie below x0 and y0, so loops over it run zero
    // times.
    struct Box {
        float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    };
    static Box Rect(engine::Widget* w) {
        // A null widget and a widget without corners both end in the empty box. Share then returns
        // 0 for it, which would satisfy any upper bound, so a check that relies on a box should
        // first assert that x0 is less than x1.
        auto corners = w ? w->ScreenCorners() : std::nullopt;
        if (!corners) return {};
        // Two opposite corners are enough for the rectangle, and min and max put them in order
        // whichever way round they come.
        const Vector2 a = (*corners)[0], b = (*corners)[2];
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    static Box Rect(const std::string& widget) { return Rect(UiDriver::FindWidget(widget)); }
    // The share of a rectangle's pixels that `keep` accepts.
    template <class Keep>
    static float Share(const Png& shot, Box b, Keep keep) {
        // Samples the box in steps of one pixel, both edges included and clipped to the image. A
        // box from 10,10 to 12,12 gives 9 samples; if `keep` accepts 3 of them the share is 0.33.
        int hit = 0, total = 0;
        for (float y = std::max(0.f, b.y0); y <= std::min(float(shot.height - 1), b.y1); y += 1)
            for (float x = std::max(0.f, b.x0); x <= std::min(float(shot.width - 1), b.x1); x += 1) {
                hit += keep(shot.At(x, y));
                ++total;
            }
        // A box that is empty or wholly outside the image has no samples, and the test on total
        // avoids dividing by zero.
        return total ? float(hit) / float(total) : 0;
    }
    // Pixels of some colour: the plates and captions of the pages are greys, the figures are not.
    static bool Colourful(Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 30; }
    // Narrower than Colourful: {212, 100, 29} passes, while {200, 200, 60} is colourful but fails
    // because its green is not below 150.
    static bool Orange(Color32 c) { return c.r > 180 && c.g > 70 && c.g < 150 && c.b < 90; }
};

// Navigation uses fatal assertions, since nothing after a wrong page would mean anything. Most
// pixel checks are EXPECTs, so one bad picture still lets the remaining pages be checked.
TEST_F(DesktopScreenshotTest, TheTitleThenTheSideMenuBesideASquadPage) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(SceneManager::LoadScene(PCMainMenuScene::kSceneName));
    Frames(160);  // the splash card goes
    Png title = Shot("title");
    ASSERT_FALSE(UiDriver::FindWidget("SplashText"));
    EXPECT_GT(windowed::DrawnShare(title, "TitleText", Color32{11, 15, 20, 255}, 120, 1), 0.15f)
        << "the title's letters show";
    // Only the prompt's presence matters here; the title is left with a key, not by pressing this
    // widget.
    const auto press = UiDriver::WidgetCenter("PressAnyKey");
    ASSERT_TRUE(press);

    // A frame runs between the two events, so the key is down during a whole frame instead of
    // being pressed and released within one.
    Input::Inject({InputEvent::Type::KeyDown, {}, 0, 0, KeyCode::Space});
    Frames(1);
    Input::Inject({InputEvent::Type::KeyUp, {}, 0, 0, KeyCode::Space});
    Frames(30);
    ASSERT_EQ(ActivePage(), "SquadCreationMenu");
    Png creation = Shot("new_squad");
    EXPECT_GT(Drawn(creation, "SquadChoice1"), 0.01f) << "the squad choices show";

    ASSERT_NO_FATAL_FAILURE(Press("SquadChoice1"));
    // Soldiers are numbered from 1, portraits and classes from 0. The first pass needs no edit
    // button, as the first soldier is already open; the last one, i = 3, presses EditSoldier4,
    // Portrait6 and Class3.
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            ASSERT_NO_FATAL_FAILURE(Press("EditSoldier" + std::to_string(i + 1)));
        }
        ASSERT_NO_FATAL_FAILURE(Press("Portrait" + std::to_string(2 * i)));
        ASSERT_NO_FATAL_FAILURE(Press("Class" + std::to_string(i)));
        // The shot belongs between choosing the class and confirming it, while the confirm button
        // and the figure are on screen together.
        if (i == 0) {
            Png classStep = KeptShot("DesktopScreenshots", "class_step");
            EXPECT_LT(Share(classStep, Rect("ConfirmClass"), Colourful), 0.01f)
                << "the figure stands clear of it";
        }
        ASSERT_NO_FATAL_FAILURE(Press("ConfirmClass"));
        ASSERT_NO_FATAL_FAILURE(Press("SaveSoldier"));
    }
    ASSERT_NO_FATAL_FAILURE(Press("CompleteSquad"));
    ASSERT_EQ(ActivePage(), "SquadMenu");
    Frames(40);  // the side menu slides in
    Png squad = Shot("side_menu_squad_page");
    EXPECT_GT(Drawn(squad, "SquadName"), 0.05f) << "the squad's name shows";
    // The side menu's entries are measured against a different background colour from the one
    // Drawn uses.
    EXPECT_GT(windowed::DrawnShare(squad, "MISSIONS", Color32{13, 18, 24, 255}, 90, 1), 0.02f)
        << "the side menu shows its entries";
    EXPECT_GT(windowed::DrawnShare(squad, "SEALS Alpha Squad", Color32{13, 18, 24, 255}, 90, 1), 0.02f)
        << "the active squad's entry shows";
    for (int k = 1; k <= 4; ++k) EXPECT_GT(Drawn(squad, "SoldierName" + std::to_string(k)), 0.05f) << k;
    // The cast gives null both for a missing widget and for one of another type, so the assertion
    // below covers both cases.
    auto* painter = dynamic_cast<RurozPreviewPainter*>(UiDriver::FindWidget("ModelZone"));
    ASSERT_NE(painter, nullptr);
    // More than 80 triangles for four soldiers matches the bound of 20 used for a single soldier
    // further on.
    EXPECT_GT(painter->triangleCount(), 80u) << "the four soldiers stand on the page";
    for (int k = 1; k <= 4; ++k)
        for (const char* button : {"SoldierStats", "SoldierLoadout"})
            EXPECT_LT(Share(squad, Rect(button + std::to_string(k)), Colourful), 0.01f)
                << button << k << " stands clear of the figures";
    {
        // The first figure's gun: drawn again without the guns, the column over his buttons changes.
        PlayerCharacter* first = PCMenuSoldierMeshes::Instance()->GetSoldier(1);
        ASSERT_TRUE(first && first->gear.myGun);
        const Box stats = Rect("SoldierStats1"), loadout = Rect("SoldierLoadout1");
        // y grows upwards here: the column runs from the top of the buttons to the bottom of the
        // squad's name, and from the first button's left edge to the second one's right edge.
        const Box column{stats.x0, stats.y1, loadout.x1, Rect("SquadName").y0};
        std::vector<Object*> guns;
        for (int k = 1; k <= 4; ++k)
            guns.push_back(PCMenuSoldierMeshes::Instance()->GetSoldier(k)->gear.myGun->gameObject());
        // A frame has to be drawn after each switch before the shot is taken. Nothing else is
        // changed between the two shots, so a difference in the column is put down to the guns.
        // They end switched on, as the later steps expect.
        for (Object* g : guns) g->SetActive(false);
        Frames(1);
        Png bare = KeptShot("DesktopScreenshots", "squad_page_without_guns");
        for (Object* g : guns) g->SetActive(true);
        Frames(1);
        Png armed = KeptShot("DesktopScreenshots", "squad_page");
        // The two limits of 40 measure different things: the first is the colour distance at which
        // a pixel counts as changed, the second the number of such pixels.
        int changed = 0;
        for (float y = column.y0; y <= column.y1; ++y)
            for (float x = column.x0; x <= column.x1; ++x)
                changed += windowed::Distance(armed.At(x, y), bare.At(x, y)) > 40;
        EXPECT_GT(changed, 40) << "gun pixels at the first figure's hands";
    }

    // A soldier's stats: his model in its zone, his six rating bars.
    ASSERT_NO_FATAL_FAILURE(Press("SoldierStats1"));
    ASSERT_EQ(ActivePage(), "SoldierStatsMenu");
    Png stats = Shot("soldier_stats");
    auto* zone = dynamic_cast<RurozPreviewPainter*>(UiDriver::FindWidget("ManZone"));
    ASSERT_NE(zone, nullptr);
    EXPECT_GT(zone->triangleCount(), 20u) << "the soldier stands in his zone";
    EXPECT_GT(Drawn(stats, "RatingText1"), 0.05f);
    ASSERT_NO_FATAL_FAILURE(Press("StatsBack"));

    // The first location of the first mode: its mission cards, the chosen mission's picture and the launch.
    ASSERT_NO_FATAL_FAILURE(Press("MISSIONS"));
    ASSERT_NO_FATAL_FAILURE(Press("KILLHOUSE"));
    ASSERT_EQ(ActivePage(), "MissionMenu");
    // The list opens on the process's difficulty (normal), which a new player has not the stars for.
    for (int i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(Press("DifficultyPopup"));
    Png missions = Shot("mission_page");
    // Filled areas cover far more of their rectangle than letters do, hence 0.3 here against about
    // 0.05 for captions.
    EXPECT_GT(Drawn(missions, "MissionPanel1"), 0.3f) << "the chosen card is orange";
    EXPECT_GT(Drawn(missions, "MissionImage"), 0.3f) << "the map picture shows";
    EXPECT_GT(Drawn(missions, "LaunchButton"), 0.3f) << "the launch button is orange";

    // The marketplace's guns with one selected: the cards, the item panel's rows and price.
    ASSERT_NO_FATAL_FAILURE(Press("MARKETPLACE"));
    Frames(60);  // the header's fade ends before its entry is chosen
    ASSERT_NO_FATAL_FAILURE(Press("BUY"));
    ASSERT_EQ(ActivePage(), "MarketplaceMenu");
    ASSERT_NO_FATAL_FAILURE(Press("GunsButton"));
    ASSERT_NO_FATAL_FAILURE(Press("PCMarketplaceItemCard"));
    Frames(10);
    Png market = Shot("marketplace");
    EXPECT_GT(Drawn(market, "Highlight"), 0.08f) << "the frame round the selected first card";
    EXPECT_GT(Drawn(market, "Icon"), 0.05f) << "the first card shows its gun";
    EXPECT_GT(Drawn(market, "StatName"), 0.05f) << "the selected gun's first row shows";
    EXPECT_GT(Drawn(market, "ItemSilverLabel"), 0.05f) << "its price shows";

    // The loadout of the squad's first soldier: his model, his gun's slots and name.
    // His gun with a grip and a red dot fitted.
    RurozGunSaveInfo* gun =
        RurozSaveDataGuns::GunSave().Find(RurozData::Instance()->GetSquaddie(1, 1)->gunId);
    ASSERT_NE(gun, nullptr);
    // The attachments go straight into the gun's save record, before the loadout page is opened,
    // because the grip and optics views are expected to have something to paint once it is.
    gun->gripId = "gripVertical";
    gun->sightsId = "opticRedDot";
    ASSERT_NO_FATAL_FAILURE(Press("SQUADS"));
    ASSERT_NO_FATAL_FAILURE(Press("SoldierLoadout1"));
    ASSERT_EQ(ActivePage(), "LoadoutMenu");
    Frames(40);  // the side menu slides away, the soldier slides in
    Png loadout = Shot("loadout");
    auto* man = dynamic_cast<RurozPreviewPainter*>(UiDriver::FindWidget("TheManZone"));
    ASSERT_NE(man, nullptr);
    EXPECT_GT(man->triangleCount(), 20u) << "the soldier stands in his zone";
    EXPECT_GT(Drawn(loadout, "LoadoutManLabel"), 0.05f) << "his name shows";
    EXPECT_GT(Drawn(loadout, "GunNameField"), 0.05f) << "his gun's name shows";
    EXPECT_GT(Drawn(loadout, "OpticsSlot"), 0.05f) << "the gun's slots show";
    for (const char* piece : {"GunParentView", "GripParentView", "OpticsParentView"}) {
        auto* view = dynamic_cast<RurozPreviewPainter*>(UiDriver::FindWidget(piece));
        ASSERT_NE(view, nullptr) << piece;
        EXPECT_GT(view->triangleCount(), 4u) << piece << " shows its piece";
    }

    // A gear list: its label row, without the tab's heading standing in it.
    ASSERT_NO_FATAL_FAILURE(Press("GearTabButton"));
    // The rectangle is kept from the start view, before the list opens. Looked up afterwards, a
    // heading that had gone would give an empty box and the orange check would prove nothing.
    const Box heading = Rect("GearLabel");
    ASSERT_LT(heading.x0, heading.x1) << "the heading shows on the tab's start view";
    ASSERT_NO_FATAL_FAILURE(Press("VestsButton"));
    Png gearList = KeptShot("DesktopScreenshots", "gear_list");
    EXPECT_LT(Share(gearList, heading, Orange), 0.01f) << "no orange heading inside the label row";
    EXPECT_GT(Drawn(gearList, "FacegearLabel"), 0.05f) << "the label row shows";

    // The consumables tab after a frag grenade went into SLOT 2: that slot shows its icon.
    ASSERT_NO_FATAL_FAILURE(Press("ConsumablesTabButton"));
    ASSERT_NO_FATAL_FAILURE(Press("ConsumableSlot2"));
    auto* page = dynamic_cast<PCMarketplacePage*>(PCMenuManager::activeMenu());
    ASSERT_NE(page, nullptr);
    // Borrowed from the page's card list, so it is used only until the card has been tapped. The
    // loop has no break: with several matches the last one is kept.
    PCMarketplaceItemCard* grenade = nullptr;
    for (auto& card : page->cardList)
        if (card && card->data && card->data->name == "conGenericFragGrenade") grenade = card.get();
    ASSERT_NE(grenade, nullptr);
    engine::Widget* cardWidget = grenade->gameObject()->GetComponent<engine::Widget>();
    ASSERT_NE(cardWidget, nullptr);
    // The card is identified by its data's name, which Press cannot search for, so the pointer
    // events go to the card's own centre.
    const auto cardAt = cardWidget->ScreenCenter();
    ASSERT_TRUE(cardAt);
    Mouse(InputEvent::Type::PointerDown, *cardAt);
    Mouse(InputEvent::Type::PointerUp, *cardAt);
    ASSERT_NO_FATAL_FAILURE(Press("PurchaseButton"));
    Frames(10);
    Png consumables = KeptShot("DesktopScreenshots", "consumables_after_slot2");
    // Widgets count the slots from 1 and the save fields from 0, so ConsumableSlot2 is stored in
    // invSlot1.
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(1, 1)->invSlot1, "conGenericFragGrenade");
    auto* slotImage = dynamic_cast<Sprite*>(UiDriver::FindWidget("ConsumableSlot2Image"));
    ASSERT_NE(slotImage, nullptr);
    EXPECT_NE(slotImage->spriteName.find("icon_conGenericFragGrenade"), std::string::npos)
        << slotImage->spriteName;
    // The icon lies on the slot, not on the page plate, so the background colour is sampled from
    // the slot in the same shot.
    EXPECT_GT(windowed::DrawnShare(consumables, "ConsumableSlot2Image",
                                   windowed::CenterColor(consumables, "ConsumableSlot2"), 60, 1),
              0.1f)
        << "the grenade's icon is drawn in the slot";
    EXPECT_EQ(page->currTab, PCMarketplacePage::MarketplaceTab::consumables) << "the equip stays on the tab";

    // Afghanistan's mission page: the name and the briefing, and the name's bars stay on the page.
    ASSERT_NO_FATAL_FAILURE(Press("WeaponsTabButton"));
    ASSERT_NO_FATAL_FAILURE(Press("MarketBackButton"));
    ASSERT_EQ(ActivePage(), "SquadMenu");
    Frames(40);  // the side menu slides in
    // The list of locations may still be open from the earlier visit, so MISSIONS is pressed only
    // when the entry is not found.
    if (!UiDriver::FindWidget("AFGHANISTAN")) {
        ASSERT_NO_FATAL_FAILURE(Press("MISSIONS"));
    }
    ASSERT_NO_FATAL_FAILURE(Press("AFGHANISTAN"));
    ASSERT_EQ(ActivePage(), "MissionMenu");
    Png mission = KeptShot("DesktopScreenshots", "mission_afghanistan");
    EXPECT_GT(Drawn(mission, "MissionName"), 0.05f) << "the mission's name shows";
    EXPECT_GT(Drawn(mission, "Briefing"), 0.02f) << "the briefing shows under the map";
    const Box plate = Rect("PagePlate");
    const Box name = Rect("MissionName");
    // A missing plate would have x1 = -1, and the strip below would start at x = 1, across the
    // page itself.
    ASSERT_LT(plate.x0, plate.x1);
    // Right of the page's plate, along the name's line: only the backdrop.
    const Box pastThePage{plate.x1 + 2, name.y0, float(mission.width - 1), name.y1};
    EXPECT_LT(Share(mission, pastThePage, Orange), 0.01f) << "the name's bars end on the page";

    // The marketplace's guns list at 16:9 and at 4:3, a size the graphics page offers.
    ASSERT_NO_FATAL_FAILURE(Press("MARKETPLACE"));
    Frames(60);
    ASSERT_NO_FATAL_FAILURE(Press("BUY"));
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Rectangles read before the resize no longer hold, so each pass draws frames, opens the
        // list again and looks its widgets up afresh.
        ASSERT_NO_FATAL_FAILURE(windowed::ResizeWindow(*backend, w, h));
        Frames(2);
        ASSERT_NO_FATAL_FAILURE(Press("WeaponsTabButton"));
        ASSERT_NO_FATAL_FAILURE(Press("GunsButton"));
        Frames(20);
        Png market = KeptShot("DesktopScreenshots", "market_" + std::to_string(w) + "x" + std::to_string(h));
        const float edge = Rect("SideMenuEdge").x1;
        // A missing edge gives -1, which the comparisons below would pass without testing
        // anything.
        ASSERT_GT(edge, 0);
        for (const char* widget : {"WeaponsTabButton", "MarketBackButton"}) {
            EXPECT_GT(Rect(widget).x0, edge) << widget << " lies right of the side menu's edge";
            EXPECT_LT(Share(market, Rect(widget), Orange), 0.01f) << widget << ": no divider through it";
        }
        EXPECT_LT(Rect("PagePlate").x1, float(w)) << "the page ends on the screen";
    }
    // The last pass leaves the window at 1024x768, so the first size is put back.
    ASSERT_NO_FATAL_FAILURE(windowed::ResizeWindow(*backend, 1280, 720));
}

}  // namespace
