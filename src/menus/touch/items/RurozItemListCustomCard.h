#pragma once
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "menus/touch/items/RurozCardDisplayData.h"

namespace engine {
class Label;
}
class RurozItemListCustom;

// One card of a data-fed card list. Shows its display record on the descendants "Name", "Count",
// "Description", "SilverCost", "SilverIcon", "Icon" and "Wrench" (each only when present); a press hands
// the card's item to the list's selection callback, unavailable items included.
class RurozItemListCustomCard : public engine::Component {
public:
    engine::Ref<RurozItemListCustom> parentList;
    std::any item;
    RurozCardDisplayData display;
    engine::Color textColor = engine::Color::white();
    engine::Ref<engine::Object> darkness;
    engine::Ref<engine::Label> unavailableText;

    void Refresh();
    void OnClick();

protected:
    void Awake() override;
};
