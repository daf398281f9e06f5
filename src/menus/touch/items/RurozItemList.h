#pragma once
#include <string>
#include <vector>

#include "campaign/RurozListDataAttachment.h"
#include "engine/core/Handle.h"
#include "menus/touch/items/RurozCardPager.h"

class RurozListData;
class RurozListDataItem;
class RurozWorkbenchDetailsPanel;

// The grid of one catalogue category, or of the owned entries of one inventory category, 16 cards a page.
// A card jumps to the entry's detail panel (detail tab name + "Panel" + index) or, when the list serves
// soldier `soldierID` of the selected squad, equips. Every setting comes from the menu scene; the list
// builds itself each time it is enabled and keeps the page it showed.
class RurozItemList : public RurozCardPager {
public:
    bool showGlobalConsumables = true;
    engine::Ref<RurozListData> data;
    std::string dataString;
    std::string detailTab;
    bool preActivateTab = false;
    std::string useInventoryCategory;
    int soldierID = 0;
    bool filterByAttachmentType = false;
    RurozListDataAttachment::AttachmentType filterType = RurozListDataAttachment::Grip;
    engine::Ref<RurozWorkbenchDetailsPanel> workbench;
    bool showBlank = false;
    bool includeEquippedItems = false;
    int consumableSlot = 0;

    // The entries that passed the filters (with the blank one), and those shown with their wearers.
    std::vector<RurozListDataItem*> items;
    std::vector<RurozListDataItem*> activeItems;
    std::vector<int> ownedSquaddieIDs;

    RurozItemList() {
        numColumns = numRows = 4;
        rowStep = 175;
    }
    // Rebuilds the entries from the catalogue or the inventory; the page on show is redrawn by the next
    // enabling or scroll.
    void Refresh();
    void SetItems(const std::vector<RurozListDataItem*>* entries);
    int EntryCount() const override { return int(activeItems.size()); }

protected:
    void OnEnable() override;
    void FillCard(engine::Object* card, int index) override;
    void LinkPageCard(engine::Object* pageCard) override;

private:
    // The blank "None" entry of this list, on a hidden child of the list.
    engine::Ref<RurozListDataAttachment> blank_;
    RurozListDataAttachment* Blank();
};
