/*
 * Walks through the sell-back screen as a player does and checks what is offered, what each
 * question says, how much silver is credited and what remains owned. SetUp gives a squad, a
 * balance of 1000 and an inventory; a test then adds guns or items before OpenSellBack, which
 * fills the card list. Tapping the first card opens the message box, whose buttons decide how the
 * sale goes. ExpectStoredBalance closes most paths by comparing the balance in memory, in the
 * store and on the header bar.
 */
#include <gtest/gtest.h>

#include "ItemListFixture.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/store/IntegrityStore.h"
#include "menus/touch/RurozHeaderBar.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/items/RurozItemListCustom.h"
#include "menus/touch/items/RurozShowSellback.h"
#include "shell/PlayerValues.h"

namespace {

class SellTest : public ShopTest {
protected:
    // Squad, selection, balance and inventory are all in place before the menu opens. The table
    // test calls this again for each case, so every member pointer has to be assigned anew here.
    void SetUp() override {
        ShopTest::SetUp();
        HaveSquad(1);
        PlayerValues::CurrentlySelectedSquadIndex(1);
        hub = RurozData::Instance();
        hub->Silver(1000);
        inventory = hub->CreateInventoryObject();
        root = OpenMenu();
    }
    static RurozListDataItem* Entry(const std::string& category, const std::string& name) {
        return RurozData::Instance()->Get(category, name, false);
    }
    static RurozSaveDataGuns* Guns() {
        return dynamic_cast<RurozSaveDataGuns*>(RurozData::Instance()->GetSave("GunDatabase"));
    }
    // A custom gun of the catalogue gun `base`, with the given grip and sights.
    static int AddGun(const std::string& base, const std::string& grip, const std::string& sights,
                      const std::string& boughtAs = "") {
        RurozGunSaveInfo gun;
        gun.baseGunId = base;
        // A gun normally counts as bought under its own base id. Another id in boughtAs marks one
        // that was bought as something else, which the Premium case uses.
        gun.originalGunId = boughtAs.empty() ? base : boughtAs;
        gun.gripId = grip;
        gun.sightsId = sights;
        // The returned number is what tests use to find the gun again or to hand it to a soldier.
        return Guns()->Add(gun, "Sold Gun", true, 0);
    }
    // Opens the sell-back screen from the shop front, as the player does.
    RurozItemListCustom* OpenSellBack() {
        // These checks are EXPECT and not ASSERT because an ASSERT needs a function that returns
        // void. A failed step is therefore reported while the helper runs on.
        EXPECT_TRUE(Tap("LabelButton3"));
        EXPECT_EQ(root->GetCurrPanel(), "MarketPanel");
        EXPECT_TRUE(Tap("SellBackButton"));
        EXPECT_EQ(root->GetCurrPanel(), "SellBackPanel");
        RunFrames(1);
        return engine::Object::Find("SellBackPanel")->GetComponentInChildren<RurozItemListCustom>();
    }
    static std::string BoxText() {
        auto* label =
            engine::Object::Find("MessageBox")->FindDescendant("Label")->GetComponent<engine::Label>();
        return label->text;
    }
    static std::string BoxPrice() {
        return engine::Object::Find("MessageBox")
            ->FindDescendant("SilverCost")
            ->GetComponent<engine::Label>()
            ->text;
    }
    // The names the list's cards stand for: catalogue entries by name, guns as "gun N", "None".
    static std::vector<std::string> Offered(RurozItemListCustom& list) {
        std::vector<std::string> names;
        for (const std::any& item : list.items) {
            // The pointer form of any_cast gives null for another type instead of throwing, so the
            // types can be tried in turn. What is neither an entry nor a gun number counts as the
            // None card.
            if (auto* e = std::any_cast<RurozListDataItem*>(&item))
                names.push_back((*e)->name);
            else if (auto* g = std::any_cast<RurozShowSellback::GunNumber>(&item))
                names.push_back("gun " + std::to_string(g->value));
            else
                names.push_back("None");
        }
        return names;
    }
    void ExpectStoredBalance(int expected) {
        EXPECT_EQ(hub->Silver(), expected);
        // The default of -1 keeps a missing entry from passing as a balance of 0.
        EXPECT_EQ(engine::IntegrityStore::GetInt("fernCastle", -1), expected);
        EXPECT_EQ(RurozHeaderBar::Instance()->Silver(), expected);
    }

    RurozData* hub = nullptr;
    RurozSaveDataInventory* inventory = nullptr;
    RurozUISlider* root = nullptr;
    // Holds the price shown just before the latest tap, because the box has closed by the time a
    // case's final check runs.
    std::string lastPrice;
};

// The selling cases as one table: each sets up what is owned, taps through the questions and checks the
// silver credited and what is left.
TEST_F(SellTest, SellingBackCreditsAFifthOfThePriceCutToAWholeNumber) {
    // An empty question skips the text check. Credited is the gain over the starting 1000, not the
    // final balance.
    struct Case {
        std::string what;
        std::function<void()> own;
        std::vector<std::string> taps;  // after the first card
        std::string question;           // a text the first question shows
        int credited;
        std::function<void()> after;
    };
    // The gun and its parts cost 600 + 100 + 150 = 850, a fifth of which is 170. The gun alone
    // brings 600 / 5 = 120.
    auto gun600 = [] {
        Entry("Guns", "Prefab_SOPMOD")->silverCost = 600;
        Entry("Attachments", "Part_GripStubby")->silverCost = 100;
        Entry("Attachments", "Part_OpticRedDot")->silverCost = 150;
        AddGun("Prefab_SOPMOD", "gripStubby", "opticRedDot");
    };
    const Case cases[] = {
        {"a gun with its parts",
         gun600,
         {"OKButton"},
         "\n$170",
         170,
         [this] {
             EXPECT_TRUE(RurozSaveDataGuns::GunSave().empty());
             // The parts were sold along with the gun, so none may turn up in the inventory.
             EXPECT_EQ(inventory->HasItem("Part_GripStubby"), 0);
         }},
        {"a gun without its parts",
         gun600,
         {"CancelButton", "OKButton"},
         "\n$170",
         120,
         [this] {
             EXPECT_TRUE(RurozSaveDataGuns::GunSave().empty());
             // Kept parts come back under their catalogue names, Part_GripStubby for the gun's
             // gripStubby, and exactly these two are added.
             EXPECT_EQ(inventory->HasItem("Part_GripStubby"), 1);
             EXPECT_EQ(inventory->HasItem("Part_OpticRedDot"), 1);
             EXPECT_EQ(inventory->GetCategory("Attachments").size(), 2u);
         }},
        {"a gun without parts goes to the second question",
         [] { AddGun("Prefab_M9", "", ""); },
         {"OKButton"},
         "\n$40",
         40,
         [] { EXPECT_TRUE(RurozSaveDataGuns::GunSave().empty()); }},
        {"two of three consumables at 50",
         [this] {
             // The same item added three times is one card with a count of 3. The right arrow
             // raises the amount to sell from 1 to 2, so the credit is 2 * 50 / 5 = 20 and one is
             // left.
             for (int i = 0; i < 3; ++i) inventory->AddItem("conEnergyDrink", "Consumables");
         },
         {"RightArrow", "OKButton"},
         "",
         20,
         [this] { EXPECT_EQ(inventory->HasItem("conEnergyDrink"), 1); }},
        {"the last of them",
         [this] { inventory->AddItem("conEnergyDrink", "Consumables"); },
         {"OKButton"},
         "",
         10,
         [this] {
             // Selling the last one removes the record itself instead of leaving it with a count
             // of 0, and the open list falls back to its None card.
             EXPECT_EQ(inventory->Get("conEnergyDrink"), nullptr);
             auto* list =
                 engine::Object::Find("SellBackPanel")->GetComponentInChildren<RurozItemListCustom>();
             EXPECT_EQ(Offered(*list), (std::vector<std::string>{"None"}));
         }},
        {"a price of 37",
         [this] {
             // A fifth of 37 is 7.4. The credit is cut to 7, while the box still shows the
             // fraction.
             Entry("GearHelmets", "helmetCap")->silverCost = 37;
             inventory->AddItem("helmetCap", "GearHelmets");
         },
         {"OKButton"},
         "",
         7,
         [this] { EXPECT_EQ(lastPrice, "7.4") << "the question shows the fifth uncut"; }},
        {"a gun bought from Premium",
         [] { AddGun("Prefab_M24", "", "opticScope", "Blueprint_M24_Ghost"); },
         {"OKButton"},
         "",
         1000 / 5 + 180,
         [] { EXPECT_TRUE(RurozSaveDataGuns::GunSave().empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp before the first case and will run TearDown after
        // the last, so this pair keeps the two balanced and lets no silver or guns carry over. The
        // lambdas capture this and not the pointers, so they read the values that the new SetUp
        // has assigned.
        TearDown();
        SetUp();
        c.own();
        RurozItemListCustom* list = OpenSellBack();
        ASSERT_NE(list, nullptr);
        ASSERT_FALSE(Offered(*list).empty());
        // With only the None card there would be no question to answer, so the case stops here
        // with a clear cause.
        ASSERT_NE(Offered(*list).front(), "None");
        ASSERT_TRUE(Tap("SellBackCard0"));
        ASSERT_TRUE(RurozMessageBox::IsOpen());
        if (!c.question.empty()) {
            EXPECT_NE(BoxText().find(c.question), std::string::npos) << BoxText();
        }
        for (const std::string& tap : c.taps) {
            // Read before the tap, since the tap may close the box.
            lastPrice = BoxPrice();
            ASSERT_TRUE(Tap(tap)) << tap;
        }
        EXPECT_FALSE(RurozMessageBox::IsOpen());
        ExpectStoredBalance(1000 + c.credited);
        c.after();
    }
}

TEST_F(SellTest, TheQuestionsOfAGunNameThePriceWithAndWithoutItsParts) {
    Entry("Guns", "Prefab_SOPMOD")->silverCost = 600;
    Entry("Attachments", "Part_GripStubby")->silverCost = 100;
    Entry("Attachments", "Part_OpticRedDot")->silverCost = 150;
    const int gun = AddGun("Prefab_SOPMOD", "gripStubby", "opticRedDot");
    // This is the full price with parts; dividing by five is left to the sale, which asks for 170.
    EXPECT_EQ(RurozShowSellback::GetGunValue(*RurozSaveDataGuns::GunSave().Find(gun), true), 850);
    OpenSellBack();
    ASSERT_TRUE(Tap("SellBackCard0"));
    EXPECT_NE(BoxText().find("\n$170"), std::string::npos);
    ASSERT_TRUE(Tap("CancelButton"));
    ASSERT_TRUE(RurozMessageBox::IsOpen()) << "no to selling with the parts offers the gun alone";
    EXPECT_NE(BoxText().find("\n$120"), std::string::npos);
    // A second no ends the matter: the balance and the gun are as they were.
    ASSERT_TRUE(Tap("CancelButton"));
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    ExpectStoredBalance(1000);
    EXPECT_NE(RurozSaveDataGuns::GunSave().Find(gun), nullptr);
}

TEST_F(SellTest, CarriedGunsAndSquadsAreNeverOffered) {
    const int carried = AddGun("Prefab_M9", "", "");
    // The soldier in slot 2 of squad 1 now carries the gun, which is enough to keep it off the
    // list.
    hub->GetSquaddie(1, 2)->gunId = carried;
    inventory->AddItem("Squad1", "Squads");
    RurozItemListCustom* list = OpenSellBack();
    EXPECT_EQ(Offered(*list), (std::vector<std::string>{"None"}));
    ASSERT_TRUE(Tap("SellBackCard0"));
    EXPECT_FALSE(RurozMessageBox::IsOpen()) << "the None card does nothing";
}

// The gun to sell is held by number: a gun that went away between the questions is not sold twice.
TEST_F(SellTest, AGunGoneBetweenTheQuestionsSellsNothing) {
    const int gun = AddGun("Prefab_SOPMOD", "gripStubby", "");
    OpenSellBack();
    ASSERT_TRUE(Tap("SellBackCard0"));
    // The gun is removed while its question is still open, so the box holds a number that no
    // longer finds anything when OK is tapped.
    Guns()->Remove(*RurozSaveDataGuns::GunSave().Find(gun));
    ASSERT_TRUE(Tap("OKButton"));
    ExpectStoredBalance(1000);
    EXPECT_TRUE(engine::Log::CaptureContains("the gun to sell (" + std::to_string(gun) + ") is gone"));
}

TEST_F(SellTest, AnItemWithoutANameIsNeverAdded) {
    inventory->AddItem("", "Attachments");
    EXPECT_TRUE(inventory->Items().empty());
    EXPECT_TRUE(engine::Log::CaptureContains("an item without a name"));
    // Selling a gun alone whose part names no catalogue part returns no nameless part.
    AddGun("Prefab_M9", "gripFromNowhere", "");
    OpenSellBack();
    ASSERT_TRUE(Tap("SellBackCard0"));
    // The grip is set on the gun even though the catalogue has no such part, so the question about
    // parts still comes first. Cancel declines it, and OK then sells the gun alone for 40.
    ASSERT_TRUE(Tap("CancelButton"));
    ASSERT_TRUE(Tap("OKButton"));
    EXPECT_TRUE(inventory->Items().empty());
    ExpectStoredBalance(1000 + 40);
}

}  // namespace
