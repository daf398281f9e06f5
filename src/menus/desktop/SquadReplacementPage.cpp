/*
 * Replaces the dead soldiers of the selected squad. Two sources are kept side by side: the saved
 * records, reached through Slot(), tell who is dead, and the inherited soldiers array holds the
 * drafts of their replacements. Opening the page draws fresh drafts, the inherited steps edit
 * them, and the overview shows the complete button once every dead man has a finished draft.
 * Nothing reaches the records until saveReplacements() runs.
 */
#include "menus/desktop/SquadReplacementPage.h"

#include "campaign/RurozData.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/desktop/PCMenuSoldierMeshes.h"
#include "menus/desktop/SilhouetteHolder.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

namespace {
void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.get()) object->SetActive(shown);
}

RurozSaveDataSquaddie* Slot(int i) {
    // Page indices run 0..3 while the records count from 1, so index 0 is squaddie 1.
    return RurozData::Instance()->GetSquaddie(PlayerValues::CurrentlySelectedSquadIndex(), i + 1);
}
}  // namespace

void SquadReplacementPage::activateMenu(int /*num*/) {
    initialize();
}

void SquadReplacementPage::initialize() {
    Show(portraitOptionGroup, false);
    Show(classOptionGroup, false);
    Show(nameOptionGroup, false);
    // The drafts come before the overview, which reads their isComplete flags and captions.
    startOffReplacementData();
    Show(overviewGroup, true);
    setupOverviewPage();
    if (PCMenuListManager* list = listMan.get()) list->setAllOptionsActive(false, nullptr);
    if (PCMenuManager* pages = PCMenuManager::instance()) pages->toggleFunLines(false);
}

void SquadReplacementPage::startOffReplacementData() {
    // All four are drawn, also for living soldiers, so that draft and record share an index. The
    // new drafts are incomplete, which discards edits from an earlier visit.
    soldiers = DrawSoldiers();
    currManIndex = 0;
    if (PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance()) meshes->hideDudes();
}

void SquadReplacementPage::selectMan(int manIndex) {
    RurozSaveDataSquaddie* soldier = Slot(manIndex);
    // A living soldier or an absent record cannot be selected, so the editing steps are reached
    // only for a dead man.
    if (!soldier || !soldier->isDead) return;
    SquadEditPage::selectMan(manIndex);
}

void SquadReplacementPage::setCurrentPortrait(int p) {
    SquadEditPage::setCurrentPortrait(p);
    Show(bigBox, false);
    PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance();
    if (!meshes) return;
    meshes->parentGuysToTransform(modelZone.get() ? modelZone.get() : gameObject());
    meshes->positionGuyForNaming(currManIndex);
    meshes->showDude(currManIndex);
    meshes->SetSkinColor(currManIndex, p);
    // GetSoldier() counts models from 1, unlike showDude() and SetSkinColor(), which get the
    // zero-based index here.
    for (int i = 1; i <= 4; ++i)
        if (PlayerCharacter* model = meshes->GetSoldier(i))
            PCMenuSoldierMeshes::SetLayerRecursive(model->gameObject(), PCMenuSoldierMeshes::kMenuLayer);
}

void SquadReplacementPage::toggleClassDisplay(int classIndex) {
    SquadEditPage::toggleClassDisplay(classIndex);
    Show(bigBox, true);
}

std::string SquadReplacementPage::soldierString(int i) const {
    if (i < 0 || i > 3) return "";
    RurozSaveDataSquaddie* soldier = Slot(i);
    // A living man is captioned from his record; otherwise the draft supplies the names and class.
    if (soldier && !soldier->isDead)
        return SoldierCaption(soldier->firstName, soldier->lastName, soldier->specID);
    const soldierInfo& s = soldiers[size_t(i)];
    return SoldierCaption(s.firstName, s.lastName, s.specialization);
}

void SquadReplacementPage::setupOverviewPage() {
    ShowGroup(overviewGroup);
    PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance();
    if (meshes) {
        meshes->ChangeSquad(PlayerValues::CurrentlySelectedSquadIndex(), false);
        meshes->parentGuysToTransform(modelZone.get() ? modelZone.get() : gameObject());
        meshes->lineup4Guys(-154.159f);
    }
    // One unfinished dead soldier is enough to hide the complete button. With soldiers 0 and 2
    // dead and only 0 saved, 0 appears as a model, 2 as a silhouette, and ready ends false. An
    // absent record does not count as dead and holds nothing up.
    bool ready = true;
    for (int m = 0; m < 4; ++m) {
        RurozSaveDataSquaddie* soldier = Slot(m);
        SilhouetteHolder* holder = silhouetteHolders[size_t(m)].get();
        const bool dead = soldier && soldier->isDead;
        if (dead && !soldiers[size_t(m)].isComplete) {
            if (holder) holder->showSilhoutte();
            if (meshes) meshes->hideDude(m);
            ready = false;
            continue;
        }
        if (holder) holder->hideSilhoutte(soldierString(m));
        if (meshes) {
            // Only a replaced man takes the portrait from his draft; living soldiers' drafts play
            // no part in their looks.
            if (dead) meshes->SetSkinColor(m, soldiers[size_t(m)].portrait);
            meshes->showDude(m);
        }
    }
    Show(completeButton, ready);
}

// isComplete is not looked at here: the overview offers the complete button only when every dead
// soldier's draft is finished.
void SquadReplacementPage::saveReplacements() {
    if (PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance()) meshes->hideDudes();
    RurozData* hub = RurozData::Instance();
    const int squadNumber = PlayerValues::CurrentlySelectedSquadIndex();
    auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad" + std::to_string(squadNumber)));
    // The catalogue entry is found by the squad's type, not by its record number. Without a squad
    // record, item stays null and is passed on as such.
    auto* item = squad ? dynamic_cast<RurozListDataSquad*>(
                             hub->Get("Squads", "Squad" + std::to_string(squad->squadType), false))
                       : nullptr;
    for (int i = 0; i < 4; ++i) {
        RurozSaveDataSquaddie* soldier = Slot(i);
        if (!soldier || !soldier->isDead) continue;
        // The memorial copy has to come first, because EnlistInto() then writes the replacement
        // into the same record.
        soldier->SaveToMemorial();
        // The fallen man's kit and career counters stay with his record.
        soldiers[size_t(i)].EnlistInto(*soldier, item, {.level = 1, .issueKit = false});
        // Cleared before Save() so that the stored record counts as living and is not offered for
        // replacement again.
        soldier->isDead = false;
        soldier->Save();
    }
    PCMenuManager::deactivateCurrentMenu();
    if (PCMenuListManager* list = listMan.get()) {
        list->setAllOptionsActive(true, nullptr);
        list->showMenu(nullptr);
    }
    // Comes after the loop, when every changed record has already been saved.
    ZiruvOrava::SaveToDisk();
    if (PCMenuManager* pages = PCMenuManager::instance()) pages->toggleFunLines(true);
}
