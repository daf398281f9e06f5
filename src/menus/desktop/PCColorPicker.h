#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Label;
class Object;
class Sprite;
}  // namespace engine
class EquipmentPiece;
class PCColorPickerSwatch;
class PCScrollBar;

// The loadout page's colour picker for the soldier's gun: hue, saturation and brightness bars in whole
// steps of 1/255, swatches shared with the touch picker's stored ones, and buttons that take the selected
// swatch's colour, overwrite it with the current one (flushing the store) or return to the piece's own
// colour. While open it tints the edited piece every frame; Finish gives the packed colour (0 at
// brightness 0: the piece's own colour).
class PCColorPicker : public engine::Component {
public:
    static PCColorPicker* instance();
    static bool isActive;

    int hValue = 0, sValue = 0, bValue = 0;
    int initialColor = 0;
    engine::Ref<PCScrollBar> hSlider, sSlider, bSlider;
    engine::Ref<EquipmentPiece> editingPiece;
    std::vector<engine::Color> defaultColors;
    // HSB colours (hue, saturation, brightness in r, g, b).
    std::vector<engine::Color> colorList, defaultList;
    std::vector<engine::Ref<PCColorPickerSwatch>> swatchList;
    engine::Ref<PCColorPickerSwatch> defaultSwatch, selectedSwatch;
    bool movedHueSlider = false;

    void Initialize(EquipmentPiece* piece, int _initialColor);
    void Initialize(EquipmentPiece* piece, engine::Color _initialColor);
    int Finish();
    void SelectSwatch(PCColorPickerSwatch* swatch);
    void useSelectedSwatchColor();
    void overwriteSelectedSwatch();
    void useDefaultColor();
    void LoadColors();
    void SaveColors();
    void matchColorListToSwatches();
    void UpdateSwatchColors();
    static void SetSwatchColor(PCColorPickerSwatch* aSwatchObj, engine::Color aColor);
    // The colour of the current values.
    engine::Color CurrentColor() const;

    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SetValues(engine::Color hsb);
    // The creation steps, once: the default colours, the stored swatches, the default swatch selected.
    void EnsureLoaded();
    bool built_ = false;
};

// One swatch of the desktop picker: a frame and a colour block; a tap selects it.
class PCColorPickerSwatch : public engine::Component {
public:
    engine::Ref<engine::Sprite> borderSprite, colorBlockSprite;

    void showSelected();
    void showUnselected();
    void setColorBlock(engine::Color color);
    engine::Color getColor() const;
    void OnClick();
};
