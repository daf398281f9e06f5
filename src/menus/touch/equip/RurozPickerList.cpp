/*
 * Keeps one process-wide function that shows picker lists, so pickers can ask for a list by name
 * without knowing the screen behind it. Install must run before Show.
 */
#include "menus/touch/equip/RurozPickerList.h"

#include "engine/log/Log.h"

namespace {

RurozPickerList::Show_& ShowFn() {
    static RurozPickerList::Show_ f;
    return f;
}

}  // namespace

void RurozPickerList::Install(Show_ show) {
    ShowFn() = std::move(show);
}

bool RurozPickerList::Show(const std::string& listName, Data data, Select select) {
    // An empty std::function would throw when called, so it is tested first.
    if (!ShowFn()) {
        engine::Log::Warning("no card list screen to show the picker list " + listName);
        return false;
    }
    ShowFn()(listName, std::move(data), std::move(select));
    return true;
}
