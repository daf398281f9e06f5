#pragma once
#include "menus/touch/items/RurozCardDisplayData.h"

#include <string>

namespace engine {
class Object;
}
class RurozListDataItem;

// The texts of the pickers' cards.
class RurozPickerText {
public:
    RurozPickerText() = delete;
    // The first card of every picker: "None", the icon "Blank" of `blankAtlas`, no texts, cost 0.
    static RurozCardDisplayData NoneCard(engine::UiAtlas* blankAtlas);
    // An entry's card: its short name (the text of name + "_abbrev", else of the name, else the name),
    // its short description (the text of name + "ShortDesc", else "") and its own icon; cost 0.
    static RurozCardDisplayData Card(const RurozListDataItem& entry);
    // The screen a picker's card list is shown on: the panel named like the list's object, or else the
    // panel that holds the list ("" when it stands on no panel of the menu).
    static std::string PanelOf(const engine::Object& list);
};
