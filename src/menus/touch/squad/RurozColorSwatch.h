#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class RurozDetailPanel;

// A swatch of the catalogue's ten-colour purchase palette on a detail panel: shows its colour and a count,
// is outlined when selected or owned, tints the preview through its RurozColorizer and tells the panel
// which colour is selected.
class RurozColorSwatch : public engine::Component {
public:
    engine::Color ownedColor{0.3f, 0.9f, 0.2f, 1};
    engine::Color outlinedColor{0.949f, 0.435f, 0.129f, 1};
    bool owned = false;
    engine::Ref<engine::Object> previewObj;
    std::vector<engine::Ref<RurozColorSwatch>> otherSwatches;
    // Learns the selected palette index, which it passes on when the item is bought.
    engine::Ref<RurozDetailPanel> panel;
    int colorID = 0;
    engine::Ref<engine::Sprite> color;
    engine::Ref<engine::Sprite> outline;
    engine::Ref<engine::Label> colorCount;

    void SetColor(int aColor, int aColorCount);
    void SetSelected(bool aSelected);
    void SetOwned();
    void OnClick();

    // A swatch with its "Background", "Outline" and "ColorCount" children and a button under `parent`.
    static RurozColorSwatch* Create(engine::Object* parent, const std::string& name);

protected:
    void Awake() override;
};
