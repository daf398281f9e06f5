#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

// The row of colour variants a gear swatch belongs to; the detail panel's colour row implements it.
class RurozSwatchRow {
public:
    virtual ~RurozSwatchRow() = default;
    // Selects the swatch of that variant and unselects the row's others.
    virtual void selectSwatch(int colorID) = 0;
};

// One swatch of a gear item's row of colour variants. A tap (when the menu is not sliding) selects its
// variant on its row.
class RurozGearColorOption : public engine::Component {
public:
    static const engine::Color kSelectedColor;

    // The row: a component that is also a RurozSwatchRow.
    engine::Ref<engine::Component> myDetailPanelColors;
    engine::Ref<engine::Sprite> colorOptionSprite;
    engine::Ref<engine::Sprite> outline;
    int colorID = 0;

    void selectMe();
    void unselectMe();
    void setMySprite(const std::string& spriteName, engine::Color spriteColor);
    void OnClick();

    // A swatch object with its picture and outline under `parent`, with a button that taps it.
    static RurozGearColorOption* Create(engine::Object* parent, const std::string& name);
};
