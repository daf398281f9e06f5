#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class RurozListDataGear;

// The loadout page's row of colour variants of a piece of clothing: one swatch per variant (at most 12),
// a frame on the chosen one and a caption. Equipping stores the chosen variant's model.
class PCSwatchesPanel : public engine::Component {
public:
    static constexpr int kSwatches = 12;

    std::array<engine::Ref<engine::Sprite>, kSwatches> swatches;
    engine::Ref<engine::Sprite> highlight;
    engine::Ref<engine::Label> label;
    int currentSelection = 0;
    RurozListDataGear* gearItem = nullptr;

    void InitializeSwatches(RurozListDataGear* _gearItem);
    void SetSelection(int swatch);
    std::string GetSelectedPrefab() const;

protected:
    void Start() override;
};

// The button behind one variant swatch.
class PCSwatchButton : public engine::Component {
public:
    engine::Ref<PCSwatchesPanel> panel;
    int swatchIndex = 0;

    void OnClick();
    static void Register();
};
