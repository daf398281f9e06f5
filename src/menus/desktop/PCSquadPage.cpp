/*
 * Shows one squad from its saved records and changes which squad is active or exists. initialize
 * stores the squad's number in the static squadViewingIndex, and the activate and delete actions
 * work on that number, so it has to run before them. The soldier models are shared through
 * PCMenuSoldierMeshes: they are moved to this page on opening and hidden on leaving.
 */
#include "menus/desktop/PCSquadPage.h"

#include <algorithm>
#include <cctype>

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuSoldierMeshes.h"
#include "menus/desktop/PCSquadRecords.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

int PCSquadPage::squadViewingIndex = 0;

namespace {
// Zero names no particular squad; initialize turns it into the active one.
const engine::ResetRegistration kReset{"PCSquadPage", engine::ResetScope::Process,
                                       [] { PCSquadPage::squadViewingIndex = 0; }};

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.get()) object->SetActive(shown);
}
}  // namespace

void PCSquadPage::activateMenu(int num) {
    initialize(num);
}

void PCSquadPage::deactivateMenu() {
    if (PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance()) meshes->hideDudes();
}

void PCSquadPage::initialize(int num) {
    // A number of 0 or less opens the active squad.
    if (num <= 0) num = PlayerValues::CurrentlySelectedSquadIndex();
    squadViewingIndex = num;
    const bool selected = num == PlayerValues::CurrentlySelectedSquadIndex();
    // The active squad can be neither activated again nor deleted, so both buttons are hidden for
    // it.
    Show(activeSquadButton, !selected);
    Show(deleteSquadButton, !selected);
    if (PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance()) {
        meshes->ChangeSquad(num, false);
        // Without a model zone the models stand under the page's own object.
        meshes->parentGuysToTransform(modelZone.get() ? modelZone.get() : gameObject());
        meshes->lineup4Guys(-280);
        for (int i = 0; i < 4; ++i) meshes->showDude(i);
    }
    RurozData* hub = RurozData::Instance();
    // The cast gives null for a missing record or one of another type, and the name is then shown
    // empty.
    auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad" + std::to_string(num)));
    const std::string name = squad ? squad->teamName : "";
    if (squadNameLabel) squadNameLabel->text = name;
    engine::Log::Info("squad page: " + name);
    for (int i = 0; i < 4; ++i) {
        // Soldiers are numbered from 1, while the labels and models count from 0.
        RurozSaveDataSquaddie* soldier = hub->GetSquaddie(num, i + 1);
        if (!soldier) continue;
        if (engine::Label* l = soldierLabels[size_t(i)].get())
            l->text = Upper(soldier->firstInitialLastName());
        if (engine::Label* l = soldierLabels2[size_t(i)].get())
            l->text =
                Upper(soldier->mySpecializationStringAbbrev()) + "\nLEVEL " + std::to_string(soldier->level);
    }
}

void PCSquadPage::makeCurrentlyViewedActive() {
    PlayerValues::CurrentlySelectedSquadIndex(squadViewingIndex);
    // The viewed squad has just become the active one, so the buttons go as they do in initialize.
    Show(activeSquadButton, false);
    Show(deleteSquadButton, false);
    if (PCMenuListManager* list = PCMenuListManager::instance()) list->updateActiveSquadText();
}

void PCSquadPage::deleteSquadViewing() {
    const int d = squadViewingIndex;
    RurozData* hub = RurozData::Instance();
    RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
    auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad" + std::to_string(d)));
    // The squad is checked before anything is altered, so a refusal leaves inventory and records
    // as they were.
    if (!squad || !squad->isCreated || d == PlayerValues::CurrentlySelectedSquadIndex()) {
        engine::Log::Warning("squad page: squad " + std::to_string(d) + " cannot be deleted");
        return;
    }
    // Pairs each clothing field with the inventory category its item goes back to.
    static const std::pair<std::string RurozSaveDataSquaddie::*, const char*> kWorn[] = {
        {&RurozSaveDataSquaddie::facegear, "GearFacegear"},
        {&RurozSaveDataSquaddie::helmet, "GearHelmets"},
        {&RurozSaveDataSquaddie::vest, "GearVests"},
        {&RurozSaveDataSquaddie::uniform, "GearUniforms"}};
    for (int n = 1; n <= 4; ++n) {
        RurozSaveDataSquaddie* soldier = hub->GetSquaddie(d, n);
        if (!soldier) continue;
        for (const auto& [field, category] : kWorn) {
            // This refers to the soldier's own field, so the items must be handed back before
            // ResetSoldier overwrites it.
            const std::string& id = soldier->*field;
            // An empty id or "None" means nothing is worn in that place.
            if (!id.empty() && id != "None" && inventory) inventory->AddItem(id, category);
        }
        PCSquadRecords::ResetSoldier(*soldier);
        soldier->Save();
    }
    if (inventory) inventory->Save();
    // The ownership item stays: the squad was bought and may be made again.
    PCSquadRecords::ResetSquad(*squad);
    squad->Save();
    // Counted after the reset, which cleared isCreated, so the deleted squad should no longer be
    // among the created ones.
    RurozData::numSquadsOwned(int(PCMenuListManager::CreatedSquads().size()));
    // The flush follows the saves of soldiers, inventory and squad, so that it covers them all.
    ZiruvOrava::SaveToDisk();
    if (PCMenuListManager* list = PCMenuListManager::instance()) {
        list->refreshSquadList();
        list->showMenu(list->squadsNode);
    }
}
