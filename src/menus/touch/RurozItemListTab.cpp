#include "menus/touch/RurozItemListTab.h"

#include "campaign/RurozListData.h"

void RurozItemListTab::SetData(RurozListData* aData) {
    if (!aData) return;
    aData->CheckData();
    entries = aData->data;
    data = aData;
}
