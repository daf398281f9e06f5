#include "menus/touch/equip/RurozPickerText.h"

#include "campaign/RurozListDataItem.h"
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
    if (LocStrings::strings.ContainsKey(n + "_abbrev"))
        card.name = LocStrings::strings[n + "_abbrev"];
    else if (LocStrings::strings.ContainsKey(n))
        card.name = LocStrings::strings[n];
    else
        card.name = n;
    card.shortDescription = LocStrings::strings.ContainsKey(n + "ShortDesc") ? LocStrings::strings[n + "ShortDesc"] : "";
    card.atlas = entry.getIconAtlas();
    card.iconName = entry.icon;
    return card;
}
