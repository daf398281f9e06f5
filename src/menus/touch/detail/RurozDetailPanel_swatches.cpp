// The palette swatches of a gun's detail panel in the shop: the colour its body is bought in.
#include "campaign/RurozListDataItem.h"
#include "engine/core/Object.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "menus/touch/squad/RurozColorSwatch.h"
#include "menus/touch/squad/RurozColorizer.h"

using engine::Object;

void RurozDetailPanel::ShowPaletteSwatches() {
    selectedColor(-1);
    RurozListDataItem* entry = data.get();
    Object* row = Child("Colors");
    // Only a gun keeps a colour of its own once bought; an equip panel buys nothing.
    if (!row || !entry || !entry->isGun || equipTab) return;
    Object* preview = previewObj.get();
    if (preview && !preview->GetComponent<RurozColorizer>())
        preview->AddComponent<RurozColorizer>()->colors.assign(RurozListDataItem::colors.begin(),
                                                               RurozListDataItem::colors.end());
    std::vector<engine::Ref<RurozColorSwatch>> swatches;
    for (int i = 0; i < int(RurozListDataItem::colors.size()); ++i) {
        RurozColorSwatch* swatch = RurozColorSwatch::Create(row, "ColorSwatch" + std::to_string(i));
        swatch->gameObject()->transform().setLocalPosition({70.f * float(i), 0, 0});
        swatch->panel = this;
        swatch->previewObj = engine::Ref<Object>(preview);
        swatch->SetColor(i, 0);
        swatches.emplace_back(swatch);
    }
    for (auto& swatch : swatches) swatch->otherSwatches = swatches;
}
