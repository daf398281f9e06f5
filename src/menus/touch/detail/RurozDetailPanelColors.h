#pragma once
#include <string>
#include <vector>

#include "campaign/RurozListDataGear.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "menus/touch/squad/RurozGearColorOption.h"

// The row of colour variants on the detail panel of a piece of gear: one swatch per variant, the first
// selected at first; the equip action stores the chosen variant's model name in the soldier record.
class RurozDetailPanelColors : public engine::Component, public RurozSwatchRow {
public:
    static constexpr int kSwatchCount = 6;

    std::vector<engine::Ref<RurozGearColorOption>> swatches;
    std::vector<std::string> prefabStrings;
    int selectedSwatch = 0;

    // Shows the variants; a list longer than the row keeps only the variants that fit (logged).
    void setup(const std::vector<RurozListDataGear::VariantData>& data);
    void selectSwatch(int index) override;
    // The chosen variant's model name; "" before a setup with at least one variant.
    std::string getSelectedPrefab() const;

    // A row object "ColorOptions" with kSwatchCount swatches.
    static RurozDetailPanelColors* Create();
};
