/*
 * Keeps one figure highlighted as the picked squad and, on request, makes that squad the active
 * one. Picking and activating are separate steps: Select changes the figures and
 * currentlySelected, while activateCurrentSquad writes the choice to the saved selection and the
 * player values. On waking, the active squad is picked.
 */
#include "menus/desktop/PCSquadSelect.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquad.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCSquadSelectGuy.h"
#include "shell/PlayerValues.h"

namespace {
engine::Ref<PCSquadSelect>& Instance() {
    static engine::Ref<PCSquadSelect> ref;
    return ref;
}
const engine::ResetRegistration kReset{"PCSquadSelect", engine::ResetScope::Scene, [] { Instance() = {}; }};
}  // namespace

PCSquadSelect* PCSquadSelect::instance() {
    return Instance().get();
}

void PCSquadSelect::Awake() {
    selectCurrentSquad();
    Instance() = this;
}

void PCSquadSelect::OnDestroy() {
    if (Instance().get() == this) Instance() = {};
}

// Visits every figure so that the old highlight is cleared. If none has the number,
// currentlySelected keeps its earlier value; if several do, the last one is kept.
void PCSquadSelect::Select(int squad) {
    for (auto& guy : squadSelectGuys) {
        PCSquadSelectGuy* g = guy.get();
        if (!g) continue;
        if (g->mySquadID == squad) {
            currentlySelected = g;
            g->showSelected();
        } else {
            g->showUnselected();
        }
    }
    setInfo();
}

void PCSquadSelect::selectCurrentSquad() {
    Select(PlayerValues::CurrentlySelectedSquadIndex());
}

void PCSquadSelect::selectGuy(PCSquadSelectGuy* dude) {
    if (dude) Select(dude->mySquadID);
}

void PCSquadSelect::activateCurrentSquad() {
    PCSquadSelectGuy* picked = currentlySelected.get();
    if (!picked) return;
    RurozData* hub = RurozData::Instance();
    auto* squad =
        dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad" + std::to_string(picked->mySquadID)));
    // A squad not yet created can be picked but not activated, and the active squad then stays as
    // it was.
    if (!squad || !squad->isCreated) {
        engine::Log::Info("squad select: squad " + std::to_string(picked->mySquadID) + " is not made yet");
        setInfo();
        return;
    }
    // The SelectedSquad record follows the choice when it exists; the player value is set
    // regardless.
    if (auto* selected = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("SelectedSquad"))) {
        selected->SquadIndex = picked->mySquadID;
        selected->RefreshLinks();
    }
    PlayerValues::CurrentlySelectedSquadIndex(picked->mySquadID);
    if (PCMenuListManager* list = PCMenuListManager::instance()) list->updateActiveSquadText();
    setInfo();
}

void PCSquadSelect::setInfo() {
    // The information panel is left as the scene lays it out.
}
