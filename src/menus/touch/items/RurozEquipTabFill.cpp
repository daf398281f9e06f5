/*
 * Passes a grid's rows to the installed filler, or logs their number when there is none, then
 * refreshes the tab, in that order so that the refresh follows the new content.
 */
#include "menus/touch/items/RurozEquipTabFill.h"

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "menus/touch/RurozUISlider.h"

namespace {
// Dropped with the scene, so that a filler's captures are not called in the next one.
const engine::ResetRegistration kReset{"RurozEquipTabFill.filler", engine::ResetScope::Scene,
                                       [] { RurozEquipTabFill::filler() = nullptr; }};
}

RurozEquipTabFill::Filler& RurozEquipTabFill::filler() {
    static Filler f;
    return f;
}

void RurozEquipTabFill::Apply() const {
    if (filler())
        filler()(*this);
    else
        engine::Log::Info("no equip tab to take " + std::to_string(rows.size()) + " entries");
    if (RurozUISlider* root = RurozUISlider::Instance()) root->RefreshTab("EquipTab");
}
