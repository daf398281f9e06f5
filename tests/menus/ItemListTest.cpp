#include <gtest/gtest.h>

#include "ItemListFixture.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/items/RurozListJump.h"
#include "shell/PlayerValues.h"

namespace {

using ItemListTest = ShopTest;

// Pages of the item grid: 15 entries on the first, 14 on each later one behind the previous-page card.
TEST_F(ItemListTest, PagesHoldFifteenThenFourteenEntries) {
    struct Case {
        int entries;
        int start;  // the page looked at
        int firstShown, lastShown;
        bool prev, next;
    };
    const Case cases[] = {
        {15, 0, 0, 15, false, false},  {16, 0, 0, 15, false, true},  {16, 15, 15, 16, true, false},
        {29, 15, 15, 29, true, false}, {30, 15, 15, 29, true, true}, {30, 29, 29, 30, true, false},
        {0, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entries " + std::to_string(c.entries) + " start " + std::to_string(c.start));
        RurozItemList* list = MakeItemList(MakeCategory(c.entries));
        while (list->currIndex < c.start) {
            list->ScrollDown();
            FinishSlide(*list);
        }
        ASSERT_EQ(list->currIndex, c.start);
        EXPECT_EQ(Page(*list), Names(c.firstShown, c.lastShown));
        EXPECT_EQ(PrevShown(*list), c.prev);
        EXPECT_EQ(NextShown(*list), c.next);
        engine::Object::DestroyImmediate(list->gameObject());
        engine::Object::DestroyImmediate(engine::Object::Find("TestCategory"));
    }
}

TEST_F(ItemListTest, ScrollingGoesBothWaysAndEnablingKeepsThePage) {
    RurozListData* category = MakeCategory(30);
    RurozItemList* list = MakeItemList(category);
    std::vector<int> starts;
    for (int i = 0; i < 3; ++i) {
        list->ScrollDown();
        FinishSlide(*list);
        starts.push_back(list->currIndex);
    }
    for (int i = 0; i < 3; ++i) {
        list->ScrollUp();
        FinishSlide(*list);
        starts.push_back(list->currIndex);
    }
    EXPECT_EQ(starts, (std::vector<int>{15, 29, 29, 15, 0, 0}));
    // The slid-in page rests where the slide left it, within 2 units of its place; the other is hidden.
    EXPECT_LT(std::abs(list->currPage->transform().localPosition().y), 2.f);
    EXPECT_FALSE(list->nextPage->activeSelf());

    list->ScrollDown();
    FinishSlide(*list);
    list->gameObject()->SetActive(false);
    EXPECT_EQ(list->currCards[0].get(), nullptr) << "cards go with the disabling";
    list->gameObject()->SetActive(true);
    EXPECT_EQ(list->currIndex, 15);
    EXPECT_EQ(Page(*list).front(), "Entry15");

    // Entries shrank below the kept start: only the previous-page card, and up clamps to the last entry.
    list->gameObject()->SetActive(false);
    category->data.resize(10);
    list->gameObject()->SetActive(true);
    EXPECT_TRUE(Page(*list).empty());
    EXPECT_TRUE(PrevShown(*list));
    list->ScrollUp();
    EXPECT_EQ(list->currIndex, 0);
}

TEST_F(ItemListTest, ASlideDisabledHalfwayEndsAtOnce) {
    RurozItemList* list = MakeItemList(MakeCategory(20));
    list->ScrollDown();
    RunFrames(3);
    ASSERT_TRUE(list->slide);
    engine::Object* incoming = list->nextPage.get();
    list->gameObject()->SetActive(false);
    EXPECT_FALSE(list->slide);
    EXPECT_EQ(list->currPage.get(), incoming);
    EXPECT_FALSE(list->nextPage->activeSelf());
    list->gameObject()->SetActive(true);
    EXPECT_EQ(Page(*list).front(), "Entry15");
}

// The catalogue filters: market-hidden, the category's "None", personal entries, consumables that are
// not global, and other kinds of gun part.
TEST_F(ItemListTest, TheShopGridsShowWhatTheCatalogueSells) {
    RurozUISlider* root = OpenMenu();
    root->ScrollTo("ShopConsumablesPanel");
    Settle();
    RunFrames(1);
    auto* list = engine::Object::Find("ShopConsumablesPanel")->GetComponentInChildren<RurozItemList>();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> shown;
    for (RurozListDataItem* e : list->activeItems) shown.push_back(e->name);
    EXPECT_EQ(shown, (std::vector<std::string>{"conLockpick", "conZedezuCharge"}))
        << "only global consumables, and none above the star total";
    list->showGlobalConsumables = false;
    list->Refresh();
    EXPECT_TRUE(list->activeItems.empty());

    auto* parts = engine::Object::Find("ShopPartsPanel")->GetComponentInChildren<RurozItemList>();
    parts->filterByAttachmentType = true;
    parts->filterType = RurozListDataAttachment::Optic;
    parts->showBlank = true;
    parts->Refresh();
    ASSERT_FALSE(parts->activeItems.empty());
    EXPECT_EQ(parts->activeItems.front()->name, "None") << "the blank first";
    for (size_t i = 1; i < parts->activeItems.size(); ++i)
        EXPECT_EQ(dynamic_cast<RurozListDataAttachment*>(parts->activeItems[i])->attachmentType,
                  RurozListDataAttachment::Optic);
}

// A card jumps to its entry's detail panel by name: the detail tab, "Panel", the entry's index.
TEST_F(ItemListTest, ACardJumpsToTheDetailPanelOfItsEntry) {
    RurozItemList* list = MakeItemList(MakeCategory(20));
    list->ScrollDown();
    FinishSlide(*list);
    RunFrames(1);
    auto* jump = list->currCards[2]->GetComponent<RurozJumpToEvent>();
    EXPECT_EQ(jump->panelName, "TestDetailTabPanel17");
    EXPECT_TRUE(jump->enabled());
}

// Holding the vertical axis changes the page at most every half second, and only while the page card
// rests in its band on the panel on show.
TEST_F(ItemListTest, TheVerticalAxisPagesWhileThePageCardIsInView) {
    RurozUISlider* root = OpenMenu();
    root->ScrollTo("ShopGunsPanel");
    Settle();
    auto* list = engine::Object::Find("ShopGunsPanel")->GetComponentInChildren<RurozItemList>();
    ASSERT_NE(list, nullptr);
    // Enough guns for two pages: every gun is shown once the star total allows.
    PlayerValues::totalStars = 100;
    list->gameObject()->SetActive(false);
    list->gameObject()->SetActive(true);
    ASSERT_TRUE(NextShown(*list));
    float h = RurozCardPager::ViewHeight(list->currCards[size_t(list->nextCard())].get());
    EXPECT_GE(h, -0.7f);
    EXPECT_LE(h, 0.f);
    engine::Input::Inject({engine::InputEvent::Type::KeyDown, {}, 0, 0, engine::KeyCode::DownArrow});
    RunFrames(2);
    EXPECT_EQ(list->currIndex, 15);
    RunFrames(5);
    EXPECT_EQ(list->currIndex, 15) << "held on, nothing more while the page slides and within half a second";
}

// In equip mode a list hands its entries to the equip tab, with the soldiers who wear them; a slot's
// consumable is never taken from the inventory, so an equip list of owned consumables offers none.
TEST_F(ItemListTest, AnEquipListHandsItsEntriesToTheEquipTabAndNoOwnedConsumables) {
    HaveSquad(1);
    PlayerValues::CurrentlySelectedSquadIndex(1);
    RurozData* hub = RurozData::Instance();
    hub->CreateInventoryObject()->AddItem("helmetCap", "GearHelmets");
    hub->CreateInventoryObject()->AddItem("conLockpick", "Consumables");
    hub->GetSquaddie(1, 2)->helmet = "helmetMICH";
    OpenMenu();
    engine::Object* o = engine::Object::Create("EquipGrid");
    o->SetActive(false);
    auto* list = o->AddComponent<RurozItemList>();
    list->useInventoryCategory = "GearHelmets";
    list->soldierID = 1;
    list->showBlank = true;
    list->includeEquippedItems = true;
    list->Refresh();
    // The blank, the worn helmets, the category's None, the owned ones; "None" takes a number, no panel.
    EXPECT_EQ(TabPanels("EquipTab"),
              (std::vector<std::string>{"EquipTabPanel1 helmetMICH/2", "EquipTabPanel3 helmetCap/0"}));
    ASSERT_NE(RurozEquipTab::Instance(), nullptr);
    EXPECT_EQ(RurozEquipTab::Instance()->soldierID, 1);

    list->useInventoryCategory = "Consumables";
    list->showBlank = false;
    list->includeEquippedItems = false;
    list->Refresh();
    EXPECT_TRUE(list->activeItems.empty());
    EXPECT_TRUE(engine::Log::CaptureContains("does not fill item slots from the inventory"));
    list->soldierID = 0;
    list->Refresh();
    ASSERT_EQ(list->activeItems.size(), 1u) << "browsing still shows what is owned";
    EXPECT_EQ(list->activeItems[0]->count, 1);
}

}  // namespace
