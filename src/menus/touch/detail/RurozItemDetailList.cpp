/*
 * Builds one panel per data entry on enable and destroys them on disable, so changes to data or
 * the prefab show only after the list is enabled again.
 */
#include "menus/touch/detail/RurozItemDetailList.h"

#include "campaign/RurozListDataItem.h"
#include "engine/core/Object.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/detail/RurozItemDetailPanel.h"

void RurozItemDetailList::OnEnable() {
    objects.clear();
    if (!detailPanelPrefab) return;
    for (size_t i = 0; i < data.size(); ++i) {
        engine::Object* panel = detailPanelPrefab();
        // A skipped panel leaves a gap in the row, and later indexes in objects then no longer
        // match those in data.
        if (!panel) continue;
        panel->setName(gameObject()->name() + "Panel" + std::to_string(i));
        panel->SetParent(gameObject(), false);
        panel->transform().setLocalPosition({float(i) * RurozUISlider::StdWidth, 0, 0});
        panel->transform().setLocalScale({1, 1, 1});
        panel->AddComponent<RurozItemDetailPanel>()->SetData(data[i].get());
        objects.emplace_back(panel);
    }
}

void RurozItemDetailList::OnDisable() {
    for (auto& o : objects)
        if (o) engine::Object::Destroy(o.get());
    objects.clear();
}
