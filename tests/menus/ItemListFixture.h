/*
 * Registers the touch shop's market and detail screens, then lets a test build categories and
 * grids small enough to predict. The usual path is MakeCategory, MakeItemList, a scroll,
 * FinishSlide and then Page, whose result is compared with Names. The readers look at the cards of
 * the current page, so a slide should have ended before they are called. Names and MakeCategory
 * share one naming scheme and have to change together.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataItem.h"
#include "engine/core/Object.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/equip/RurozEquipEvent.h"
#include "menus/touch/items/RurozCardPager.h"
#include "menus/touch/items/RurozItemCard.h"
#include "menus/touch/items/RurozItemList.h"
#include "menus/touch/items/RurozMarketScreens.h"

// The menu with the shop and its detail screens, and grids built on their own from made-up categories.
class ShopTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        RurozMarketScreens::Register();
        RurozDetailScreens::Register();
    }

    // The detail panels a tab of the menu holds now, each as "name entry/equippedBy".
    static std::vector<std::string> TabPanels(const std::string& tabName) {
        std::vector<std::string> out;
        // The search covers inactive objects too, so a tab that is off can still be read; a
        // missing tab, or one without a list, gives an empty result.
        engine::Object* tab = engine::Object::FindIncludingInactive(tabName);
        auto* list = tab ? tab->GetComponent<RurozItemListTab>() : nullptr;
        if (!list) return out;
        for (RurozDetailPanel* p : list->Panels())
            out.push_back(p->gameObject()->name() + " " + p->data->name + "/" +
                          std::to_string(p->equippedBy));
        return out;
    }

    // A category of `n` plain entries "Entry0", "Entry1", ... in that order.
    static RurozListData* MakeCategory(int n, const std::string& name = "TestCategory") {
        engine::Object* holder = engine::Object::Create(name);
        auto* category = holder->AddComponent<RurozListData>();
        for (int i = 0; i < n; ++i) {
            // Parented to the holder, so a test has only the holder to destroy.
            engine::Object* o = engine::Object::Create("Entry" + std::to_string(i), holder);
            auto* entry = o->AddComponent<RurozListDataItem>();
            entry->name = o->name();
            entry->icon = "icon_" + o->name();
            category->data.push_back(entry);
        }
        category->checkedData = true;
        return category;
    }

    // A catalogue grid of the shop's look over the category, enabled.
    static RurozItemList* MakeItemList(RurozListData* category) {
        engine::Object* o = engine::Object::Create("TestGrid");
        // Kept inactive until the fields are set, because enabling fills the cards from the
        // category and the makers.
        o->SetActive(false);
        auto* list = o->AddComponent<RurozItemList>();
        list->data = category;
        list->detailTab = "TestDetailTab";
        list->cardPrefab = RurozMarketScreens::ItemCardMaker();
        list->prevPrefab = RurozMarketScreens::ListJumpMaker(true);
        list->nextPrefab = RurozMarketScreens::ListJumpMaker(false);
        o->SetActive(true);
        return list;
    }

    // The entries the page on show presents, in slot order.
    static std::vector<std::string> Page(RurozCardPager& pager) {
        std::vector<std::string> names;
        for (int i = 0; i < pager.PageSize(); ++i) {
            engine::Object* card = pager.currCards[size_t(i)].get();
            // Empty and hidden slots are left out, so 16 entries seen from start 15 give just
            // Entry15.
            if (!card || !card->activeSelf()) continue;
            auto* e = card->GetComponent<RurozEquipEvent>();
            names.push_back(e && e->data      ? e->data->name
                            : e && e->gunData ? std::to_string(*e->gunData)
                                              : "?");
        }
        return names;
    }
    static bool PrevShown(RurozCardPager& p) { return Shown(p, p.prevCard()); }
    static bool NextShown(RurozCardPager& p) { return Shown(p, p.nextCard()); }
    static bool Shown(RurozCardPager& p, int slot) {
        // A slot past the end, an empty handle and a hidden card all count as not shown.
        engine::Object* card = p.currCards.size() > size_t(slot) ? p.currCards[size_t(slot)].get() : nullptr;
        return card && card->activeSelf();
    }
    // Frames until the page slide ends.
    static void FinishSlide(RurozCardPager& p) {
        // The cap keeps a slide that never ends from hanging the run; the test's next check fails
        // instead.
        for (int i = 0; i < 1000 && p.slide; ++i) RunFrames(1);
    }
    static std::vector<std::string> Names(int from, int to) {
        // The upper bound is left out: Names(15, 16) is Entry15 alone, and equal bounds give an
        // empty list.
        std::vector<std::string> names;
        for (int i = from; i < to; ++i) names.push_back("Entry" + std::to_string(i));
        return names;
    }
};
