#pragma once
#include <any>
#include <functional>
#include <vector>

#include "campaign/IRefreshable.h"
#include "menus/touch/items/RurozCardDisplayData.h"
#include "menus/touch/items/RurozCardPager.h"

class RurozListDataItem;

// A paged card grid whose contents come from its owner: the data callback returns any items (held as
// std::any; the owner knows what it put there) with one display record each, the selection callback
// receives the item of a pressed card. Grid of numColumns x numRows (4 x 3 by default); the first page
// shows P - 1 items, later pages P - 2.
class RurozItemListCustom : public RurozCardPager, public IRefreshable {
public:
    using DataDelegate =
        std::function<void(std::vector<std::any>& items, std::vector<RurozCardDisplayData>& displays)>;

    std::vector<std::any> items;
    std::vector<RurozCardDisplayData> itemDisplays;
    std::function<void(const std::any&)> onSelectItem;
    DataDelegate onRefreshData;
    float cardHeight = 160;

    RurozItemListCustom() {
        numColumns = 4;
        numRows = 3;
        rowStep = cardHeight + 6;
    }

    // Asks the data callback for fresh contents and rebuilds the cards; a callback whose two lists differ
    // in length leaves the list as it was, with a log line.
    void Refresh() override;
    void SetItems(const std::vector<std::any>& newItems, const std::vector<RurozCardDisplayData>& displays);
    // Runs the steps of enabling without a change of the active state.
    void simulateOnEnable();
    // Makes the page objects and both pages' cards for the grid's current size.
    void CreateCards();
    int EntryCount() const override { return int(items.size()); }

    // Feeds the list catalogue entries (null for a "None" card): `data` fills the entries and their
    // cards, `select` receives the entry of a tapped card. The list is rebuilt at once.
    using EntryData = std::function<void(std::vector<RurozListDataItem*>& entries,
                                         std::vector<RurozCardDisplayData>& displays)>;
    void ShowEntries(EntryData data, std::function<void(RurozListDataItem*)> select);

protected:
    void OnEnable() override { simulateOnEnable(); }
    void FillCard(engine::Object* card, int index) override;
    void LinkPageCard(engine::Object* pageCard) override;
};
