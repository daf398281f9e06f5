// The palette swatches of a gun's detail panel in the shop: the colour its body is bought in.
#include "campaign/RurozListDataItem.h"
#include "engine/core/Object.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/squad/RurozColorSwatch.h"

using engine::Object;

void RurozDetailPanel::ShowPaletteSwatches() {
    selectedColor(-1);
    RurozListDataItem* entry = data.get();
    Object* row = Child("Colors");
    // Only a gun keeps a colour of its own once bought; an equip panel buys nothing.
    if (!row || !entry || !entry->isGun || equipTab) return;
    // The row sits below the description; the swatches tint the panel's preview as it is when tapped.
    row->transform().setLocalPosition({32, -515, 0});
    std::vector<engine::Ref<RurozColorSwatch>> swatches;
    for (int i = 0; i < int(RurozListDataItem::colors.size()); ++i) {
        RurozColorSwatch* swatch = RurozColorSwatch::Create(row, "ColorSwatch" + std::to_string(i));
        swatch->gameObject()->transform().setLocalPosition({56.f * float(i), 0, 0});
        swatch->gameObject()->transform().setLocalScale({0.8f, 0.8f, 1});
        swatch->panel = this;
        swatch->SetColor(i, 0);
        swatches.emplace_back(swatch);
    }
    for (auto& swatch : swatches) swatch->otherSwatches = swatches;
}
