/*
 * Stores the entry that RurozItemDetailList gives each panel it builds.
 */
#include "menus/touch/detail/RurozItemDetailPanel.h"

#include "campaign/RurozListDataItem.h"

void RurozItemDetailPanel::SetData(RurozListDataItem* aData) {
    data = aData;
}
