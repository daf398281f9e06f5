/*
 * Plays one long round of shopping, dressing, selling and recolouring by mouse taps, then restarts
 * on the same settings file and compares what was saved with what the round should have left. The
 * fixture's helpers build on each other: Buy and Equip find a card by its catalogue item, tap it,
 * and finish on whatever panel that opened. Every payment goes into a ledger whose sum must match
 * the silver after the restart. Last, the dressed figure is drawn and its helmet's pixels are
 * compared with the saved colour.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <any>
#include "MenuWindowFixture.h"
#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gear.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/store/IntegrityStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/equip/RurozEquipEvent.h"
#include "menus/touch/items/RurozItemList.h"
#include "menus/touch/items/RurozItemListCustom.h"
#include "menus/touch/items/RurozMarketScreens.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSquadScreens.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"
#include "shell/ShellServices.h"
#include "support/BuildDirs.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

// The soldier's gear screens and the recruitment panels as the window draws them; the shots are kept in
// the build folder ("GearScreenshots").
class GearScreensShotTest : public windowed::MenuWindowFixture<EngineTest> {
protected:
    // The test calls this a second time, after ResetRegistry::ResetAll, to play the restart. The
    // settings store is therefore left for the test to open, and the secret is a constant, so both
    // runs use the same one on the same file.
    void SetUp() override {
        EngineTest::SetUp();
        IntegrityStore::SetSecret("gear screens");
        RegisterShellServices();
        AudioController::RegisterTypes();
        RegisterCampaign();
        RegisterRecords();
        ObjectDocument::SetSource([](const std::string& path) { return Resources::LoadJson(path); });
        RurozMenuScene::Register();
        RurozMarketScreens::Register();
        RurozWorkbenchScreens::Register();
        RurozSquadScreens::Register();
    }
    // Scrolls straight to a panel with no taps on the way; used after the restart, when only the
    // figure on that panel matters.
    void Open(const std::string& panel) {
        ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
        Frames(60);
        RurozUISlider::Instance()->ScrollTo(panel);
        Settle();
        ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), panel);
        Frames(4);
    }
    // A click at the centre of the widget `name` under `root`.
    void TapUnder(Object* root, const std::string& name) {
        // A null root, a missing widget and a widget without a centre all end in the same failure,
        // which names the widget. A fatal assertion leaves only the function it stands in, which
        // is why callers wrap these helpers in ASSERT_NO_FATAL_FAILURE.
        auto* w = root ? RurozHelper::GetComponent<Widget>(root, name) : nullptr;
        auto at = w ? w->ScreenCenter() : std::nullopt;
        ASSERT_TRUE(at) << name;
        Mouse(InputEvent::Type::PointerDown, *at);
        Mouse(InputEvent::Type::PointerUp, *at);
        Settle();
    }
    // Several panels have a button of the same name, such as PurchasableButton, so the search
    // starts at the given panel and not at the whole scene.
    void TapIn(const std::string& panel, const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(TapUnder(Object::FindIncludingInactive(panel), name));
    }
    std::string Panel() { return RurozUISlider::Instance()->GetCurrPanel(); }
    // The shop card of catalogue item `item` in the grid `prefix` + "Card" + slot.
    std::string ShopCard(const std::string& prefix, const std::string& item) {
        // Slots without a card, or whose card has no entry, are passed over. When nothing matches,
        // the failure is a non-fatal one, since gtest's fatal assertions can't be used in a
        // function that returns a value; the empty name then stops Buy.
        for (int i = 0; i < 16; ++i) {
            Object* card = Object::Find(prefix + "Card" + std::to_string(i));
            auto* event = card ? card->GetComponent<RurozEquipEvent>() : nullptr;
            RurozListDataItem* e = event ? event->data.get() : nullptr;
            if (e && e->gameObject() && e->gameObject()->name() == item) return card->name();
        }
        ADD_FAILURE() << "no card of " << item << " in " << prefix;
        return "";
    }
    // Buys `item` on its detail panel from the shop grid now shown.
    void Buy(const std::string& grid, const std::string& item) {
        const std::string card = ShopCard(grid, item);
        ASSERT_FALSE(card.empty());
        ASSERT_NO_FATAL_FAILURE(Tap(card));
        // Read after the card's tap, because the tap has moved the slider to the item's detail
        // panel.
        const std::string panel = Panel();
        ASSERT_NO_FATAL_FAILURE(TapIn(panel, "PurchasableButton"));
        ASSERT_NO_FATAL_FAILURE(Tap("OKButton"));
    }
    // From the squad screen to soldier `n`'s loadout.
    void Loadout(int n) {
        // Begins at the LabelButton4 tap every time, so it also works right after a purchase in
        // the shop or from another soldier's loadout.
        ASSERT_NO_FATAL_FAILURE(Tap("LabelButton4"));
        ASSERT_NO_FATAL_FAILURE(Tap("RosterButton"));
        ASSERT_NO_FATAL_FAILURE(Tap("MemberCard" + std::to_string(n)));
        ASSERT_NO_FATAL_FAILURE(TapIn("SoldierPanel" + std::to_string(n), "LoadoutButton"));
        ASSERT_EQ(Panel(), "LoadoutPanel" + std::to_string(n));
    }
    // On soldier `n`'s loadout: the equip list `list`, the card of `item` worn by `wearer` (0 owned), equip.
    void Equip(int n, const std::string& list, const std::string& item, int wearer) {
        ASSERT_NO_FATAL_FAILURE(Loadout(n));
        ASSERT_NO_FATAL_FAILURE(TapIn("LoadoutPanel" + std::to_string(n), list + "Button"));
        auto* grid = Object::FindIncludingInactive(list + "Grid")->GetComponent<RurozItemList>();
        int card = -1;
        // activeItems and ownedSquaddieIDs run in parallel, and their index is also the number in
        // the card's name. The item's name alone isn't enough, because who wears the piece
        // matters: helmetMICH with wearer 1 is the one on the first soldier's head, with wearer 0
        // a spare one. If two cards match, the last is taken.
        for (size_t i = 0; i < grid->activeItems.size(); ++i)
            if (grid->activeItems[i]->gameObject()->name() == item && grid->ownedSquaddieIDs[i] == wearer)
                card = int(i);
        ASSERT_GE(card, 0) << item;
        ASSERT_NO_FATAL_FAILURE(Tap(list + "Card" + std::to_string(card)));
        // Tapping the "None" card takes the piece off at once and leads back to the loadout; a
        // real piece first opens its own panel, where one more tap puts it on.
        if (item != "None") {
            ASSERT_NO_FATAL_FAILURE(TapIn(Panel(), "PurchasableButton"));
        }
        ASSERT_EQ(Panel(), "LoadoutPanel" + std::to_string(n));
    }
    // Counts the spare pieces only: a helmet on a soldier's head isn't among them, so helmetMICH
    // gives 0 while the second soldier wears it.
    static int Count(const std::string& item) {
        return RurozData::Instance()->CreateInventoryObject()->HasItem(item);
    }
    // Prices are read from the catalogue, so the ledger follows a change of the data. A missing
    // entry fails the test but still returns 0, and the round goes on.
    static int Cost(const std::string& category, const std::string& item) {
        RurozListDataItem* e = RurozData::Instance()->Get(category, item, false);
        EXPECT_NE(e, nullptr) << item;
        return e ? e->silverCost : 0;
    }
    // Gives the window two frames to show the latest state, then reads the saved PNG back, so the
    // checks see the very picture that is kept in the folder.
    Png Keep(const std::string& name) {
        Frames(2);
        const std::filesystem::path folder =
            std::filesystem::path(STACKUP_TEST_BINARY_DIR) / "GearScreenshots";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (name + ".png")).string();
        EXPECT_TRUE(backend->SaveScreenshot(path));
        return Png::Load(path);
    }
};

// The round by mouse alone: a new player recruits, buys a helmet and a vest, puts the helmet on his first
// soldier and passes it to the second, puts the vest on the first and takes it off again, sells it, buys a
// gun in a palette colour and recolours the second soldier's helmet; a restart finds every piece where it
// was left and in its colour, and silver and item totals match the ledger of the round.
TEST_F(GearScreensShotTest, AMouseRoundDressesRecoloursAndKeepsItAll) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    TempDir dir;
    const auto file = dir / "settings.db";
    ASSERT_TRUE(SettingsStore::Open(file));
    ASSERT_TRUE(SceneManager::LoadScene(RurozMenuScene::kSceneName));
    Frames(60);
    Settle();
    ASSERT_NO_FATAL_FAILURE(Tap("RecruitSquadButton"));
    for (int n = 1; n <= 4; ++n) ASSERT_NO_FATAL_FAILURE(Tap("NextButton" + std::to_string(n)));
    ASSERT_NO_FATAL_FAILURE(Tap("CreateSquadButton"));
    RurozData* hub = RurozData::Instance();
    // Copied as strings because the round changes these records, and the names are needed again
    // after the restart.
    const std::string oldHelmet = hub->GetSquaddie(1, 1)->helmet, oldVest = hub->GetSquaddie(1, 1)->vest;
    // The first soldier ends up in the helmet the second one started with. Checking it against
    // oldHelmet works only if both started alike.
    ASSERT_EQ(oldHelmet, hub->GetSquaddie(1, 2)->helmet) << "the squad starts in one helmet";

    // The ledger: each route with what it moves.
    struct Route {
        std::string what;
        int silver;
    };
    std::vector<Route> ledger;
    // Taken after the recruitment, so the ledger has to account only for what follows.
    const int start = hub->Silver();
    ASSERT_NO_FATAL_FAILURE(Tap("LabelButton3"));
    ASSERT_NO_FATAL_FAILURE(Tap("ShopGearButton"));
    ASSERT_NO_FATAL_FAILURE(Buy("ShopHelmets", "helmetMICH"));
    ledger.push_back({"buy helmetMICH", -Cost("GearHelmets", "helmetMICH")});
    RurozUISlider::Instance()->ScrollTo("ShopVestsPanel");  // the shop's grids slide; no button leads there
    Settle();
    ASSERT_NO_FATAL_FAILURE(Buy("ShopVests", "vestChestRig"));
    ledger.push_back({"buy vestChestRig", -Cost("GearVests", "vestChestRig")});

    // The helmets move like this: the first soldier puts on the MICH and his old helmet becomes a
    // spare; the second takes the MICH from him and gives his own in exchange. That leaves one
    // spare old helmet and no spare MICH. The vests end with the old one spare and the chest rig
    // spare too, until it is sold.
    ASSERT_NO_FATAL_FAILURE(Equip(1, "EquipHelmets", "helmetMICH", 0));
    ASSERT_NO_FATAL_FAILURE(Equip(2, "EquipHelmets", "helmetMICH", 1));
    ASSERT_NO_FATAL_FAILURE(Equip(1, "EquipVests", "vestChestRig", 0));
    ASSERT_NO_FATAL_FAILURE(Equip(1, "EquipVests", "None", 0));
    // The figures follow in the same run: the helmet on the second soldier, the first without a vest.
    ASSERT_NO_FATAL_FAILURE(Loadout(2));
    const Gear* passed = RurozSoldierMeshes::GearOn(*RurozSoldierMeshes::Instance()->GetSoldier(2),
                                                    EquipmentPiece::EquipmentType::Helmet);
    ASSERT_NE(passed, nullptr);
    EXPECT_EQ(passed->equipmentId, "helmetMICH");
    // GearOn gives null when nothing is worn in that place, so taking the vest off must have
    // removed it from the figure as well as from the record.
    EXPECT_EQ(RurozSoldierMeshes::GearOn(*RurozSoldierMeshes::Instance()->GetSoldier(1),
                                         EquipmentPiece::EquipmentType::BodyArmor),
              nullptr);

    ASSERT_NO_FATAL_FAILURE(Tap("LabelButton3"));
    ASSERT_NO_FATAL_FAILURE(Tap("SellBackButton"));
    RurozItemListCustom* sellList = nullptr;
    for (RurozItemListCustom* l :
         RurozHelper::GetComponents<RurozItemListCustom>(Object::FindIncludingInactive("SellBackPanel")))
        sellList = l;
    ASSERT_NE(sellList, nullptr);
    int sold = -1;
    // The list holds std::any values, and the pointer form of any_cast gives null for an entry of
    // another type, where the reference form would throw. The index found is the number in the
    // SellBackCard name.
    for (size_t i = 0; i < sellList->items.size(); ++i)
        if (auto* const* e = std::any_cast<RurozListDataItem*>(&sellList->items[i]);
            e && *e && (*e)->gameObject()->name() == "vestChestRig")
            sold = int(i);
    ASSERT_GE(sold, 0);
    ASSERT_NO_FATAL_FAILURE(Tap("SellBackCard" + std::to_string(sold)));
    ASSERT_NO_FATAL_FAILURE(Tap("OKButton"));
    // A sale pays a fifth of the price, with the fraction cut off: a price of 99 would give 19.8,
    // so 19 silver.
    ledger.push_back({"sell vestChestRig", int(float(Cost("GearVests", "vestChestRig")) * 0.2f)});

    ASSERT_NO_FATAL_FAILURE(Tap("LabelButton3"));
    ASSERT_NO_FATAL_FAILURE(Tap("ShopGunsButton"));
    const std::string gunCard = "ShopGunsCard0";
    auto* gunEntry = Object::Find(gunCard)->GetComponent<RurozEquipEvent>()->data.get();
    ASSERT_NO_FATAL_FAILURE(Tap(gunCard));
    const std::string gunPanel = Panel();
    // Swatch 2 is entry 2 of RurozListDataItem::colors, the value the gun's record is compared
    // with after the restart.
    ASSERT_NO_FATAL_FAILURE(TapIn(gunPanel, "ColorSwatch2"));
    ASSERT_NO_FATAL_FAILURE(TapIn(gunPanel, "PurchasableButton"));
    ASSERT_NO_FATAL_FAILURE(Tap("OKButton"));
    ledger.push_back({"buy " + gunEntry->name + " in colour 2", -gunEntry->SilverCostWithAccessories()});
    // Read straight after the purchase, when the highest index belongs to the new gun. As a plain
    // number it outlives the restart and finds the record again.
    const int boughtGun = RurozSaveDataGuns::highestGunIndex();

    ASSERT_NO_FATAL_FAILURE(Loadout(2));
    ASSERT_NO_FATAL_FAILURE(TapIn("LoadoutPanel2", "ClothingColourButton"));
    ASSERT_NO_FATAL_FAILURE(Tap("PickHelmet"));
    Frames(40);  // the picker grows in
    RurozColorpicker* picker = RurozColorpicker::Instance();
    ASSERT_TRUE(RurozColorpicker::IsActive());
    ASSERT_NO_FATAL_FAILURE(TapUnder(picker->gameObject(), "Swatch3"));
    EXPECT_NE(RurozColorpicker::ColorToInt(picker->CurrentColor()), 0) << "the swatch's colour is taken";
    ASSERT_NO_FATAL_FAILURE(TapUnder(picker->gameObject(), "ConfirmButton"));
    Frames(30);
    // Read only after the confirm tap, from the soldier's record and not from the picker. Zero
    // would mean that no colour had been stored.
    const int helmetColour = hub->GetSquaddie(1, 2)->helmetColor;
    ASSERT_GT(helmetColour, 0);

    // A restart on the same file.
    ASSERT_TRUE(SettingsStore::Save());
    ResetRegistry::ResetAll();
    SetUp();
    ASSERT_TRUE(SettingsStore::Open(file));
    hub = RurozData::Instance();
    int expected = start;
    for (const Route& r : ledger) expected += r.silver;
    EXPECT_EQ(hub->Silver(), expected);
    EXPECT_GE(hub->Silver(), 0);
    EXPECT_EQ(hub->GetSquaddie(1, 2)->helmet, "helmetMICH");
    EXPECT_EQ(hub->GetSquaddie(1, 2)->helmetColor, helmetColour);
    EXPECT_EQ(hub->GetSquaddie(1, 1)->helmet, oldHelmet) << "he has the second soldier's old helmet";
    EXPECT_EQ(hub->GetSquaddie(1, 1)->vest, "None");
    EXPECT_EQ(Count("helmetMICH"), 0);
    EXPECT_EQ(Count(oldHelmet), 1) << "the first soldier's own helmet, taken off for the new one";
    EXPECT_EQ(Count("vestChestRig"), 0) << "sold";
    EXPECT_EQ(Count(oldVest), 1);
    ASSERT_NE(RurozSaveDataGuns::GunSave().Find(boughtGun), nullptr);
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(boughtGun)->baseGunColor,
              Color::ToInt(RurozListDataItem::colors[2]));

    // And the second soldier's figure wears the helmet in its colour.
    ASSERT_NO_FATAL_FAILURE(Open("LoadoutPanel2"));
    Frames(10);
    Png shot = Keep("round_restarted");
    Gear* helmet = RurozSoldierMeshes::GearOn(*RurozSoldierMeshes::Instance()->GetSoldier(2),
                                              EquipmentPiece::EquipmentType::Helmet);
    ASSERT_NE(helmet, nullptr);
    Widget* painter = UiDriver::FindWidget("LoadoutFigure");
    auto feet = UiDriver::WidgetCenter("LoadoutFigure");
    ASSERT_TRUE(painter && feet);
    // The helmet's place is taken in the figure widget's own units and scaled by the shot's height
    // over 768. In a shot 720 pixels high the scale is 0.9375, so a helmet 100 units above the
    // widget's centre is looked for 93.75 pixels above it.
    const Vector3 local = painter->gameObject()->transform().InverseTransformPoint(
        helmet->gameObject()->transform().position());
    const float u = float(shot.height) / 768.f;
    const Color want = Color::FromInt(helmetColour);
    // Samples 13 by 13 points around the helmet, 169 in all. A point counts when its three channel
    // differences add up to less than 120, which leaves room for shading; more than a fifth, so at
    // least 34 points, must match.
    int near = 0, all = 0;
    for (float dy = -6; dy <= 6; dy += 1)
        for (float dx = -6; dx <= 6; dx += 1) {
            Color32 c = shot.At(feet->x + local.x * u + dx, feet->y + local.y * u + dy);
            ++all;
            near += std::abs(int(c.r) - int(want.r * 255)) + std::abs(int(c.g) - int(want.g * 255)) +
                        std::abs(int(c.b) - int(want.b * 255)) <
                    120;
        }
    EXPECT_GT(float(near) / float(all), 0.2f) << "the helmet shows its colour";
    SettingsStore::ResetForTests();
}

}  // namespace
