/*
 * Runs a paged card grid on contents supplied through callbacks. Refresh asks onRefreshData for
 * items and display records, SetItems stores both and redraws, and FillCard copies one pair into
 * each visible card. ShowEntries wraps callbacks that deal in catalogue entries, so that the grid
 * itself handles only std::any.
 */
#include "menus/touch/items/RurozItemListCustom.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "menus/touch/items/RurozItemListCustomCard.h"
#include "menus/touch/items/RurozItemListCustomJump.h"

// The height is a public setting, so the step is worked out again before the pages are laid out:
// 160 gives 166.
void RurozItemListCustom::CreateCards() {
    rowStep = cardHeight + 6;
    SetUpPages();
}

// Both lists must have the same length, as FillCard reads them at one index while EntryCount looks
// at items alone. Refresh checks this; a direct caller has to.
void RurozItemListCustom::SetItems(const std::vector<std::any>& newItems,
                                   const std::vector<RurozCardDisplayData>& displays) {
    items = newItems;
    itemDisplays = displays;
    CreateCards();
    UpdateList(currCards, currIndex);
}

// Without a data callback the list is emptied. The step back at the end matters when entries
// vanish: in a 4 x 3 grid, going from 12 items to 11 leaves the second page with none.
void RurozItemListCustom::Refresh() {
    if (!onRefreshData) {
        SetItems({}, {});
    } else {
        std::vector<std::any> newItems;
        std::vector<RurozCardDisplayData> displays;
        onRefreshData(newItems, displays);
        if (newItems.size() == displays.size())
            SetItems(newItems, displays);
        else
            engine::Log::Warning("Data and display counts don't match up! " +
                                 std::to_string(newItems.size()) + " vs. " + std::to_string(displays.size()));
    }
    // A page left with its previous-page card and no second card has nothing of its own: go back one.
    if (currCards.size() > size_t(prevCard()) && currCards[size_t(prevCard())] &&
        currCards[size_t(prevCard())]->activeSelf() && currCards[1] && !currCards[1]->activeSelf())
        ScrollUp();
}

void RurozItemListCustom::ShowEntries(EntryData data, std::function<void(RurozListDataItem*)> select) {
    onRefreshData = [data = std::move(data)](std::vector<std::any>& newItems,
                                             std::vector<RurozCardDisplayData>& displays) {
        std::vector<RurozListDataItem*> entries;
        data(entries, displays);
        for (RurozListDataItem* entry : entries) newItems.emplace_back(entry);
    };
    // The pointer form of any_cast yields null instead of throwing when the stored type differs,
    // so select must accept null.
    onSelectItem = [select = std::move(select)](const std::any& item) {
        const auto* entry = std::any_cast<RurozListDataItem*>(&item);
        select(entry ? *entry : nullptr);
    };
    Refresh();
}

// Clears slide first, because cards refuse presses while it is set. The cards are made before
// Refresh, which skips SetItems when the callback's lists do not match.
void RurozItemListCustom::simulateOnEnable() {
    slide = false;
    CreateCards();
    Refresh();
    if (currPage) currPage->SetActive(true);
}

void RurozItemListCustom::FillCard(engine::Object* card, int index) {
    auto* c = card->GetComponent<RurozItemListCustomCard>();
    if (!c) return;
    c->display = itemDisplays[size_t(index)];
    c->parentList = this;
    c->item = items[size_t(index)];
    c->Refresh();
}

void RurozItemListCustom::LinkPageCard(engine::Object* pageCard) {
    if (auto* jump = pageCard->GetComponent<RurozItemListCustomJump>()) jump->list = this;
}
