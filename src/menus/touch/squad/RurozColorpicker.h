#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class ScrollBar;
class Sprite;
}  // namespace engine

// The touch menus' one colour picker: hue, saturation and brightness sliders, a preview star in the
// chosen colour, remembered swatches (the first stands for the default colour of the piece selected on
// the workbench) and a confirm button. Every change goes to the update action, the final colour to the
// confirm action; closing without confirming hands the start colour to the confirm action.
class RurozColorpicker : public engine::Component {
public:
    using ColorAction = std::function<void(engine::Color)>;

    static RurozColorpicker* Instance();
    static void Show(engine::Color aStartColor, ColorAction aOnColorConfirm, ColorAction aOnColorUpdate);
    // Closes the picker as a cancel: the confirm action receives the start colour.
    static void Hide();
    static bool IsActive();

    // R*65536 + G*256 + B with each channel floor(x * 255); unpacking gives alpha 1 and ignores bits 24-31.
    static int ColorToInt(engine::Color aColor);
    static engine::Color IntToColor(int aColor);
    // Hue as a fraction of a turn, saturation, brightness; alpha carried over.
    static engine::Color ToHsb(engine::Color rgb);
    static engine::Color FromHsb(engine::Color hsb);

    engine::Color startColor;
    // HSB of each swatch, in swatch order.
    std::vector<engine::Color> colorList;
    std::vector<engine::Color> defaultColors;
    std::vector<engine::Ref<engine::Object>> swatchList;
    float h = 0.f, s = 0.5f, b = 0.5f;
    bool hiding = false;
    ColorAction onColorConfirm, onColorUpdate;

    // Moves the sliders and the star to the colour and reports it to the update action.
    void SetColor(engine::Color aColor);
    void SetColorHsb(engine::Color aHsb);
    // The colour the preview star shows now.
    engine::Color CurrentColor() const;
    void UpdateSwatchColors();
    // A tap on swatch `index`: the default swatch gives the selected workbench piece's default colour.
    void TapSwatch(size_t index);
    void OnSliders();
    void OnConfirm();
    // The star drag: pressing the preview star lifts a copy that follows the pointer, releasing it lets the
    // copy go, and a drop on a swatch other than the default one stores the star's colour there.
    void OnStarPress();
    void OnStarDestroy();
    void OnStarRelease(engine::Object* aSwatch);
    engine::Object* dragStar() const { return dragStar_.get(); }

    // The two halves of the panel: the box "SliderBox" (the sliders, their labels, the star) or "SwatchBox"
    // (the swatches, the drag hint, the confirm button) with its top left corner at `aPos` and its
    // background `aSize` large; every child is placed by name.
    void SetSliderDimensions(engine::Vector3 aPos, engine::Vector3 aSize);
    void SetSwatchDimensions(engine::Vector3 aPos, engine::Vector3 aSize);

    // The picker panel "Colorpicker" under `parent`, inactive.
    static RurozColorpicker* Create(engine::Object* parent);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    void LoadColors();
    void SaveColors() const;
    void MakeSwatches();
    // Both halves over the bottom of the screen, at its present shape.
    void LayOut();
    // Puts the sliders at the HSB colour and the star at `rgb`, and reports `rgb`.
    void ShowHsb(engine::Color hsb, engine::Color rgb);
    // The default colour of the workbench's selected piece, white without one; `icon` its swatch icon.
    static engine::Color WorkbenchDefaultColor(std::string* icon);

    engine::Ref<engine::ScrollBar> hueSlider_, saturationSlider_, brightnessSlider_;
    engine::Ref<engine::Sprite> star_;
    engine::Ref<engine::Object> dragStar_;
    engine::Vector3 finalScale_{1, 1, 1};
    bool settingSliders_ = false;
    std::optional<engine::Vector3> sliderRatio_;
};
