/*
 * Feeds the custom item list with numbered items through its refresh callback and checks paging,
 * refreshing, card contents and selection. MakeList wires a list to a counter owned by the test,
 * so changing the counter and calling Refresh acts as a change of stock. Page reads back what the
 * visible cards hold, and selections collect in a vector on the fixture. A scroll starts a slide,
 * so the tests finish the slide before they read the page or scroll again. The last test uses the
 * real sell-back panel and key events instead.
 */
#include <gtest/gtest.h>

#include "ItemListFixture.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/items/RurozItemListCustom.h"
#include "menus/touch/items/RurozItemListCustomCard.h"
#include "menus/touch/items/RurozItemListCustomJump.h"

namespace {

class DataFedListTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        OpenMenu();  // the cards refuse presses without the menu root
    }
    // A list fed `count` items 0, 1, ... with one display record each (or `displays` of them).
    RurozItemListCustom* MakeList(int& count, int columns = 4, int rows = 3, int* displays = nullptr) {
        engine::Object* o = engine::Object::Create("FedGrid");
        // Kept inactive until the grid size, card makers and callbacks are set, so that the list
        // does not start up without them.
        o->SetActive(false);
        auto* list = o->AddComponent<RurozItemListCustom>();
        list->numColumns = columns;
        list->numRows = rows;
        list->cardPrefab = RurozMarketScreens::CustomCardMaker();
        list->prevPrefab = RurozMarketScreens::CustomJumpMaker(true);
        list->nextPrefab = RurozMarketScreens::CustomJumpMaker(false);
        // The counter is captured by reference, so a later Refresh sees the test's new value; the
        // variable must outlive the list's last refresh. The displays pointer may be null, and
        // then there are as many records as items.
        list->onRefreshData = [&count, displays](std::vector<std::any>& items,
                                                 std::vector<RurozCardDisplayData>& d) {
            for (int i = 0; i < count; ++i) items.emplace_back(i);
            for (int i = 0; i < (displays ? *displays : count); ++i)
                d.emplace_back("Item" + std::to_string(i), nullptr, "Blank", "", false, "", 0, "");
        };
        // The items are stored as int, and any_cast throws if a card hands back something else.
        list->onSelectItem = [this](const std::any& item) { selected.push_back(std::any_cast<int>(item)); };
        o->SetActive(true);
        return list;
    }
    static std::vector<int> Page(RurozItemListCustom& list) {
        std::vector<int> shown;
        // Slots without a card and cards switched off are skipped, so a part-filled page gives
        // just its visible items, in slot order.
        for (int i = 0; i < list.PageSize(); ++i) {
            engine::Object* card = list.currCards[size_t(i)].get();
            if (card && card->activeSelf())
                shown.push_back(std::any_cast<int>(card->GetComponent<RurozItemListCustomCard>()->item));
        }
        return shown;
    }
    // The upper end is left out: Range(11, 13) is 11, 12, and equal ends give an empty page.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i < to; ++i) r.push_back(i);
        return r;
    }
    std::vector<int> selected;
};

// A 4 by 3 grid has twelve cells. The first page holds 11 items and later ones 10, which leaves
// room for the page cards. With 22 items the pages start at 0, 11 and 21, so the last item has a
// page to itself.
TEST_F(DataFedListTest, PagesHoldElevenThenTen) {
    struct Case {
        int items, scrolls;
        int start, first, last;
        bool prev, next;
    };
    const Case cases[] = {
        {11, 0, 0, 0, 11, false, false},  {12, 0, 0, 0, 11, false, true},  {12, 1, 11, 11, 12, true, false},
        {21, 1, 11, 11, 21, true, false}, {22, 1, 11, 11, 21, true, true}, {22, 2, 21, 21, 22, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.scrolls) + " scrolls");
        int count = c.items;
        RurozItemListCustom* list = MakeList(count);
        for (int i = 0; i < c.scrolls; ++i) {
            list->ScrollDown();
            FinishSlide(*list);
        }
        EXPECT_EQ(list->currIndex, c.start);
        EXPECT_EQ(Page(*list), Range(c.first, c.last));
        EXPECT_EQ(PrevShown(*list), c.prev);
        EXPECT_EQ(NextShown(*list), c.next);
        // The list goes before the counter its callback refers to leaves scope.
        engine::Object::DestroyImmediate(list->gameObject());
    }
}

TEST_F(DataFedListTest, AThreeByThreeGridPagesByEightThenSeven) {
    int count = 30;
    RurozItemListCustom* list = MakeList(count, 3, 3);
    EXPECT_EQ(Page(*list), Range(0, 8));
    std::vector<int> starts;
    // Nine cells give 8 items and then 7, so going down the starts are 8 and 8 + 7 = 15. Going up,
    // the step to the first page must be 8 again, or the list would miss 0.
    for (bool down : {true, true, false, false}) {
        down ? list->ScrollDown() : list->ScrollUp();
        FinishSlide(*list);
        starts.push_back(list->currIndex);
    }
    EXPECT_EQ(starts, (std::vector<int>{8, 15, 8, 0}));
    // Rows stand cardHeight + 6 apart.
    EXPECT_FLOAT_EQ(list->GetPos(3, 0).y, 313.f - 166.f);
    // Back to the default grid: the cards of the old size leave the page.
    list->numColumns = 4;
    list->numRows = 3;
    list->Refresh();
    // Cards left over from the 3 by 3 grid would raise this count.
    EXPECT_EQ(list->currPage->childCount(), 14u);
}

TEST_F(DataFedListTest, ARefreshThatEmptiesThePageGoesBackAPage) {
    int count = 13;  // the second page holds 11 and 12
    RurozItemListCustom* list = MakeList(count);
    list->ScrollDown();
    FinishSlide(*list);
    ASSERT_EQ(Page(*list), (std::vector<int>{11, 12}));
    list->Refresh();
    EXPECT_EQ(list->currIndex, 11) << "nothing removed: the page stays";
    // Item 11 still exists, yet the page is left: when a removal leaves a single item on a later
    // page, the list steps back.
    count = 12;
    list->Refresh();
    EXPECT_EQ(list->currIndex, 0) << "one item left on the page: back to the first";
    FinishSlide(*list);
    EXPECT_EQ(Page(*list), Range(0, 11));
    // With 11 items the last index is 10, so a page starting at 11 would have nothing to show.
    count = 11;
    list->ScrollDown();
    FinishSlide(*list);
    list->Refresh();
    FinishSlide(*list);
    EXPECT_EQ(list->currIndex, 0) << "the page emptied entirely";
}

// Items and records are paired by position, so a refresh with 5 items and 4 records is refused
// whole. The old 4 items stay, and so does the page.
TEST_F(DataFedListTest, CountsThatDoNotMatchLeaveTheListAsItWas) {
    int count = 4, displays = 4;
    RurozItemListCustom* list = MakeList(count, 4, 3, &displays);
    ASSERT_EQ(Page(*list), Range(0, 4));
    engine::Log::TakeCapture();
    count = 5;
    list->Refresh();
    EXPECT_TRUE(engine::Log::CaptureContains("Data and display counts don't match up! 5 vs. 4"));
    EXPECT_EQ(list->items.size(), 4u);
    EXPECT_EQ(Page(*list), Range(0, 4));
}

TEST_F(DataFedListTest, ACardShowsItsRecordAndReportsItsItem) {
    // The list starts empty, and SetItems then hands it the records directly. The items 7 and 8
    // differ from their positions 0 and 1, so a card that reported its position would be caught.
    int count = 0;
    RurozItemListCustom* list = MakeList(count);
    list->SetItems({std::any(7), std::any(8)},
                   {RurozCardDisplayData("Free", nullptr, "Blank", "x2", false, "", 0, ""),
                    RurozCardDisplayData("Dear", nullptr, "Blank", "", true, "short", 25, "LOCKED")});
    engine::Object* free = list->currCards[0].get();
    engine::Object* dear = list->currCards[1].get();
    auto text = [](engine::Object* card, const char* name) {
        return card->FindDescendant(name)->GetComponent<engine::Label>()->text;
    };
    EXPECT_EQ(text(free, "Name"), "<color='#ffffffff'>Free</color>");
    EXPECT_EQ(text(free, "Count"), "x2");
    // A cost of 0 shows neither text nor icon, while 25 becomes "25 per use" with the icon on.
    EXPECT_EQ(text(free, "SilverCost"), "");
    EXPECT_FALSE(free->FindDescendant("SilverIcon")->GetComponent<engine::Sprite>()->enabled());
    EXPECT_FALSE(free->FindDescendant("Darkness")->activeSelf());
    EXPECT_EQ(text(dear, "SilverCost"), "25 per use");
    EXPECT_TRUE(dear->FindDescendant("SilverIcon")->GetComponent<engine::Sprite>()->enabled());
    EXPECT_TRUE(dear->FindDescendant("Wrench")->activeSelf());
    EXPECT_TRUE(dear->FindDescendant("Darkness")->activeSelf());
    EXPECT_EQ(text(dear, "Unavailable"), "LOCKED");

    dear->GetComponent<RurozItemListCustomCard>()->OnClick();
    EXPECT_EQ(selected, (std::vector<int>{8})) << "an unavailable item is reported too; the callback decides";
    // While the list slides no card and no page card acts.
    list->slide = true;
    free->GetComponent<RurozItemListCustomCard>()->OnClick();
    EXPECT_EQ(selected.size(), 1u);
}

// The sell-back list pages with the arrow keys while its panel is on show, like the item grids.
TEST_F(DataFedListTest, TheArrowKeysPageTheSellBackList) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    // Three helmets, five consumables and four attachments make 12 items, one more than the first
    // page holds, so there is a second page to go to.
    auto* inventory = RurozData::Instance()->CreateInventoryObject();
    for (const char* name : {"helmetBoonie", "helmetCap", "helmetMICH"})
        inventory->AddItem(name, "GearHelmets");
    for (const char* name : {"conGenericFragGrenade", "conGenericFlashGrenade", "conGenericMedpack",
                             "conLockpick", "conZedezuCharge"})
        inventory->AddItem(name, "Consumables");
    for (const char* name : {"Part_GripVertical", "Part_GripAngled", "Part_GripStubby", "Part_OpticRedDot"})
        inventory->AddItem(name, "Attachments");
    root->ScrollTo("MarketPanel");
    Settle();
    ASSERT_TRUE(Tap("SellBackButton"));
    ASSERT_EQ(root->GetCurrPanel(), "SellBackPanel");
    auto* list = engine::Object::Find("SellBackPanel")->GetComponentInChildren<RurozItemListCustom>();
    ASSERT_EQ(list->items.size(), 12u);
    ASSERT_TRUE(NextShown(*list));
    engine::Input::Inject({engine::InputEvent::Type::KeyDown, {}, 0, 0, engine::KeyCode::DownArrow});
    RunFrames(2);
    // The index moves as soon as the key is handled, before the slide has finished.
    EXPECT_EQ(list->currIndex, 11);
    engine::Input::Inject({engine::InputEvent::Type::KeyUp, {}, 0, 0, engine::KeyCode::DownArrow});
    // The slide has to end before the next key, because page changes are not taken while the list
    // is moving.
    FinishSlide(*list);
    RunFrames(40);
    engine::Input::Inject({engine::InputEvent::Type::KeyDown, {}, 0, 0, engine::KeyCode::UpArrow});
    RunFrames(2);
    EXPECT_EQ(list->currIndex, 0);
}

}  // namespace
