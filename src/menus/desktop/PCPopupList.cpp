/*
 * Steps through a list of texts on click, with Select as the one path that stores, shows and
 * announces a choice.
 */
#include "menus/desktop/PCPopupList.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/UiMessages.h"

void PCPopupList::Register() {
    engine::UiMessages::RegisterClick<PCPopupList>(&PCPopupList::OnClick);
}

void PCPopupList::Select(const std::string& item) {
    value = item;
    ShowValue();
    if (onChange) onChange();
}

void PCPopupList::ShowValue() {
    if (textLabel) textLabel->text = value;
}

void PCPopupList::OnClick() {
    if (items.empty()) return;
    auto at = std::find(items.begin(), items.end(), value);
    // With items A, B, C: B gives C, while C or a value not in the list gives A.
    Select(at == items.end() || at + 1 == items.end() ? items.front() : *(at + 1));
}
