/*
 * Builds the card texts the pickers share and finds the menu panel that holds a card list.
 */
#include "menus/touch/equip/RurozPickerText.h"

#include "campaign/RurozListDataItem.h"
#include "engine/core/Object.h"
#include "menus/touch/RurozTab.h"
#include "menus/touch/RurozUISlider.h"
#include "shell/LocStrings.h"

RurozCardDisplayData RurozPickerText::NoneCard(engine::UiAtlas* blankAtlas) {
    RurozCardDisplayData card;
    card.name = "None";
    card.atlas = blankAtlas;
    card.iconName = "Blank";
    return card;
}

RurozCardDisplayData RurozPickerText::Card(const RurozListDataItem& entry) {
    RurozCardDisplayData card;
    const std::string& n = entry.name;
    // The name is looked up from short to long: the abbreviation, then the full localised name,
    // then the raw entry name, so a card is not left blank for lack of a translation.
    if (LocStrings::strings.ContainsKey(n + "_abbrev"))
        card.name = LocStrings::strings[n + "_abbrev"];
    else if (LocStrings::strings.ContainsKey(n))
        card.name = LocStrings::strings[n];
    else
        card.name = n;
    card.shortDescription =
        LocStrings::strings.ContainsKey(n + "ShortDesc") ? LocStrings::strings[n + "ShortDesc"] : "";
    card.atlas = entry.getIconAtlas();
    card.iconName = entry.icon;
    return card;
}

std::string RurozPickerText::PanelOf(const engine::Object& list) {
    RurozUISlider* root = RurozUISlider::Instance();
    if (!root) return list.name();
    // Climbs from the list until an object's parent is one of the slider's tabs, and returns that
    // object's name. For tab > panel > frame > list the result is the panel. A list outside the
    // tabs gives "".
    for (const engine::Object* o = &list; o; o = o->parent())
        for (const auto& tab : root->tabs)
            if (o->parent() && o->parent() == tab->tab.get()) return o->name();
    return "";
}
