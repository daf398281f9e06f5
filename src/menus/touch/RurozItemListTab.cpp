/*
 * Turns a list of entries into a row of detail panels and rebuilds the row when the list may have
 * changed. The category overload of SetData completes the category, hands its entries to the list
 * overload and then remembers the category. Awake does the first build from whichever source is
 * set, and OnEnable compares a fresh count with lastItemCount to decide on a rebuild.
 */
#include "menus/touch/RurozItemListTab.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozListDataItem.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailPanelColors.h"

using engine::Object;

bool RurozItemListTab::Skipped(const RurozListDataItem& entry) const {
    if (dataString == "Consumables" && !entry.globalConsumable) return true;
    if (!showHidden && entry.HiddenObject()) return true;
    if (!dataString.empty() && entry.hiddenFromMarketplace) return true;
    // Dropped here, "None" takes no number in the "Gear" tab; in other tabs it passes this filter
    // and uses one up.
    return dataString == "Gear" && entry.name == "None";
}

void RurozItemListTab::SetData(const std::vector<RurozListDataItem*>& aData) {
    // Immediate destruction lowers the child count at once, which this loop needs in order to end.
    Object* tab = gameObject();
    while (tab->childCount() > 0) Object::DestroyImmediate(tab->GetChild(tab->childCount() - 1));
    // a numbers the entries that passed the filters and c counts the panels built. For A, "None",
    // B outside the "Gear" tab, A gets number 0 at x = 0, and B gets number 2 at x = one StdWidth.
    int a = -1;
    int c = 0;
    for (RurozListDataItem* entry : aData) {
        if (!entry || Skipped(*entry)) continue;
        ++a;
        if (entry->name == "None") continue;
        Object* panel = detailPanelPrefab ? detailPanelPrefab() : nullptr;
        if (!panel) {
            engine::Log::Error("detail tab " + tab->name() + " has no panel template");
            break;
        }
        panel->setName(tab->name() + "Panel" + std::to_string(a));
        panel->SetParent(tab, false);
        panel->transform().setLocalScale({1, 1, 1});
        panel->transform().setLocalPosition({float(c) * RurozUISlider::StdWidth, 0, 0});
        if (auto* detail = panel->GetComponent<RurozDetailPanel>()) {
            if (preparePanel) preparePanel(*detail, *entry, a);
            detail->SetData(entry);
            auto* gear = dynamic_cast<RurozListDataGear*>(entry);
            // Colour choices are added only in tabs without a dataString, and only for gear that
            // has variants.
            if (dataString.empty() && gear && gear->hasAlternateVariants) {
                RurozDetailPanelColors* colors = RurozDetailPanelColors::Create();
                detail->colorOptions = colors;
                colors->gameObject()->SetParent(panel, false);
                colors->gameObject()->transform().setLocalPosition({0, 0, 0});
                colors->gameObject()->transform().setLocalScale({1, 1, 1});
                colors->setup(gear->variantData);
            }
        }
        ++c;
    }
    // The unfiltered list is kept, so a later rebuild from it applies the filters afresh.
    rawData.assign(aData.begin(), aData.end());
    lastItemCount = c;
    frameRefreshed = engine::Time::frameCount();
}

void RurozItemListTab::SetData(RurozListData* aData) {
    if (!aData) return;
    aData->CheckData();
    SetData(aData->data);
    data = aData;
}

std::vector<RurozDetailPanel*> RurozItemListTab::Panels() const {
    std::vector<RurozDetailPanel*> out;
    Object* tab = gameObject();
    for (size_t i = 0; i < tab->childCount(); ++i)
        if (auto* panel = tab->GetChild(i)->GetComponent<RurozDetailPanel>()) out.push_back(panel);
    return out;
}

void RurozItemListTab::Awake() {
    // The category takes precedence, then the kept entries, then a lookup by dataString.
    if (RurozListData* d = data.get()) return SetData(d);
    if (!rawData.empty()) {
        std::vector<RurozListDataItem*> list;
        for (auto& r : rawData)
            if (r) list.push_back(r.get());
        // A separate list is passed because SetData reassigns rawData.
        return SetData(list);
    }
    if (!dataString.empty()) SetData(RurozData::Instance()->GetRurozListData(dataString));
}

void RurozItemListTab::OnEnable() {
    if (!data && !dataString.empty()) SetData(RurozData::Instance()->GetRurozListData(dataString));
    RurozListData* d = data.get();
    // Nothing is compared before a first build, or in the frame that already built the panels.
    if (!d || lastItemCount == -1 || frameRefreshed == -1 || frameRefreshed == engine::Time::frameCount())
        return;
    int visible = 0;
    for (RurozListDataItem* entry : d->data)
        if (!entry->HiddenObject() && (dataString.empty() || !entry->hiddenFromMarketplace)) ++visible;
    if (visible == lastItemCount) return;
    SetData(d);
    // The rebuild replaced the panel objects, so the slider is told to refresh its tabs.
    if (RurozUISlider* root = RurozUISlider::Instance()) root->RefreshAllTabs();
}
