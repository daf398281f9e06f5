/*
 * Fills a row of colour swatches from a list of variants and remembers which one is chosen. The
 * setup writes swatches and model names side by side, so one index serves both lists, and then
 * selects the first. Later choices come in through selectSwatch, and getSelectedPrefab turns the
 * index back into a model name.
 */
#include "menus/touch/detail/RurozDetailPanelColors.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"

void RurozDetailPanelColors::setup(const std::vector<RurozListDataGear::VariantData>& data) {
    size_t shown = data.size();
    if (shown > swatches.size()) {
        engine::Log::Warning("a colour row has " + std::to_string(swatches.size()) + " swatches for " +
                             std::to_string(data.size()) + " variants; the rest are left out");
        shown = swatches.size();
    }
    // As long as the variants shown, so never longer than the row; this length bounds selectSwatch
    // and getSelectedPrefab.
    prefabStrings.assign(shown, "");
    for (size_t j = 0; j < shown; ++j) {
        if (RurozGearColorOption* swatch = swatches[j].get()) {
            swatch->gameObject()->SetActive(true);
            swatch->colorID = int(j);
            swatch->myDetailPanelColors = this;
            swatch->setMySprite(data[j].swatchSpriteName, data[j].swatchColor);
        }
        prefabStrings[j] = data[j].prefab;
    }
    // Swatches beyond the list may still be visible from a longer one: with 4 variants and 6
    // swatches, indices 4 and 5 are hidden.
    for (size_t j = shown; j < swatches.size(); ++j)
        if (RurozGearColorOption* swatch = swatches[j].get()) swatch->gameObject()->SetActive(false);
    if (shown > 0) selectSwatch(0);
}

void RurozDetailPanelColors::selectSwatch(int index) {
    selectedSwatch = index;
    for (size_t j = 0; j < prefabStrings.size() && j < swatches.size(); ++j)
        if (RurozGearColorOption* swatch = swatches[j].get()) {
            if (int(j) == index)
                swatch->selectMe();
            else
                swatch->unselectMe();
        }
}

std::string RurozDetailPanelColors::getSelectedPrefab() const {
    // After a setup with no variants selectedSwatch keeps its old value, so this range check is
    // what yields the empty name.
    if (selectedSwatch < 0 || size_t(selectedSwatch) >= prefabStrings.size()) return "";
    return prefabStrings[size_t(selectedSwatch)];
}

RurozDetailPanelColors* RurozDetailPanelColors::Create() {
    engine::Object* row = engine::Object::Create("ColorOptions");
    auto* colors = row->AddComponent<RurozDetailPanelColors>();
    for (int j = 0; j < kSwatchCount; ++j) {
        RurozGearColorOption* swatch = RurozGearColorOption::Create(row, "Swatch" + std::to_string(j));
        // Swatches stand 80 apart, from x -380 for the first to x 20 for the sixth.
        swatch->gameObject()->transform().setLocalPosition({-380.f + 80.f * float(j), -300.f, 0.f});
        colors->swatches.push_back(swatch);
    }
    return colors;
}
