#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}
class RurozDetailPanel;
class RurozListData;
class RurozListDataItem;

// A tab of detail panels, one per entry of a list, side by side as the panels of a menu tab, so that the
// menu slides from entry to entry and the item cards jump to a panel by its name: the tab's name, "Panel"
// and the entry's number among the entries that passed the filters ("None" entries take a number but get
// no panel; panels are packed StdWidth apart).
//
// The filters follow `dataString`: "Consumables" lists only the shop's global consumables (slot
// consumables are not sold), "Gear" leaves out "None"; a non-empty name leaves out entries hidden from the
// marketplace; `showHidden` also lists entries hidden by their star threshold (the equip tab).
class RurozItemListTab : public engine::Component {
public:
    engine::Ref<RurozListData> data;
    std::string dataString;
    std::vector<engine::Ref<RurozListDataItem>> rawData;
    // Builds one detail panel (or, for mission categories, a mission panel); unparented.
    std::function<engine::Object*()> detailPanelPrefab;
    // Called for each detail panel, with its number, before it is given its entry (the equip tab sets
    // the soldier being dressed and who has the item now).
    std::function<void(RurozDetailPanel&, RurozListDataItem&, int number)> preparePanel;
    bool showHidden = false;
    int lastItemCount = -1;
    int frameRefreshed = -1;

    // Rebuilds the panels from a list.
    void SetData(const std::vector<RurozListDataItem*>& aData);
    // Completes the category, rebuilds the panels from its entries, then keeps the category.
    void SetData(RurozListData* aData);
    // The panels built, in order.
    std::vector<RurozDetailPanel*> Panels() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool Skipped(const RurozListDataItem& entry) const;
};
