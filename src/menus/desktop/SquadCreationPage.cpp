/*
 * Leads the player from a squad type through portraits to an overview, then writes the finished
 * squad to the save. Until createSquad runs, the new squad lives only in this page's fields, so
 * cancelling has no record to undo. The order is startNewSquad, setCurrentSquad, edits to each
 * soldier, setupOverviewPage, createSquad. The shared soldier models are dressed along the way as
 * a preview and are optional: without them the data steps still work.
 */
#include "menus/desktop/SquadCreationPage.h"

#include <algorithm>

#include "campaign/AchievementManager.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/desktop/PCMenuSoldierMeshes.h"
#include "menus/desktop/PCNameSquadButton.h"
#include "menus/desktop/PCSquadPage.h"
#include "menus/desktop/PCSquadRecords.h"
#include "menus/desktop/SilhouetteHolder.h"
#include "menus/desktop/SquadChoiceButton.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

namespace {
void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.get()) object->SetActive(shown);
}

RurozListDataSquad* SquadItem(int type) {
    // The cast gives null for an entry that is absent or not a squad, so callers must test the
    // result.
    return dynamic_cast<RurozListDataSquad*>(
        RurozData::Instance()->Get("Squads", "Squad" + std::to_string(type), false));
}
}  // namespace

// The argument is the number of squads already owned: the first is free, the second costs 500, the
// third 1000, the fourth 2000.
int SquadCreationPage::costOfSquad(int currNumSquads) {
    if (currNumSquads <= 0) return 0;
    // 500 doubled per squad; the count is at most the eight records, far from overflowing.
    return 500 << (currNumSquads - 1);
}

int SquadCreationPage::CreatedSquadCount() {
    return int(PCMenuListManager::CreatedSquads().size());
}

std::string SquadCreationPage::SquadName(int squadType, int madeSoFar, const std::string& fallbackBase) {
    static const char* const kBases[] = {"SEALS", "Special Forces", "Army Rangers",    "JTF2", "SAS",
                                         "KSK",   "Spetsnaz",       "Quennick's Shard"};
    static const char* const kSuffixes[] = {
        " Alpha Squad",   " Bravo Squad", " Charlie Squad", " Delta Squad",    " Echo Squad",
        " Foxtrot Squad", " Golf Squad",  " Hotel Squad",   " India Squad",    " Juliett Squad",
        " Kilo Squad",    " Lima Squad",  " Mike Squad",    " November Squad", " Oscar Squad"};
    // Types count from 1, the table from 0. Type 2 with one squad made gives "Special Forces Bravo
    // Squad"; a type outside 1 to 8 keeps the fallback as its base.
    const std::string base = squadType >= 1 && squadType <= 8 ? kBases[squadType - 1] : fallbackBase;
    return base + (madeSoFar >= 0 && madeSoFar < 15 ? kSuffixes[madeSoFar] : " Squad");
}

void SquadCreationPage::activateMenu(int /*num*/) {
    initialize();
}

std::vector<engine::Object*> SquadCreationPage::Groups() const {
    std::vector<engine::Object*> groups = SquadEditPage::Groups();
    // Adds this page's own group to those the base class lists.
    groups.push_back(squadOptionGroupNightvane.get());
    return groups;
}

void SquadCreationPage::initialize() {
    // With no squad yet there is none to go back to, so cancel is hidden.
    Show(cancelButton, CreatedSquadCount() != 0);
    startNewSquad();
    ShowGroup(squadOptionGroupNightvane);
    GreyCreatedTypes();
}

void SquadCreationPage::GreyCreatedTypes() {
    const std::vector<int> created = PCMenuListManager::CreatedSquads();
    // Run at each opening, so a type created since the last one is refused.
    for (auto& choice : squadChoices)
        if (SquadChoiceButton* b = choice.get())
            b->SetAvailable(std::find(created.begin(), created.end(), b->squadType) == created.end());
}

void SquadCreationPage::startNewSquad() {
    // 0 stands for no type chosen yet; createSquad refuses it.
    squadType = 0;
    soldiers = DrawSoldiers();
    currManIndex = 0;
    squadName = "NEW SQUAD";
    if (PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance()) meshes->hideDudes();
    if (PCMenuManager* pages = PCMenuManager::instance()) pages->toggleFunLines(false);
}

void SquadCreationPage::setCurrentSquad(int squadID) {
    if (PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance()) meshes->ChangeSquad(squadID, true);
    squadType = squadID;
    ShowGroup(portraitOptionGroup);
    // The count does not include the squad being made, so the first gets the Alpha suffix. The
    // current name serves as the fallback base.
    squadName = SquadName(squadID, CreatedSquadCount(), squadName);
    if (squadNameButton) squadNameButton->setName(squadName);
}

void SquadCreationPage::setCurrentPortrait(int p) {
    // The choice is stored first, so it holds even when there is no model or catalogue entry to
    // preview it with.
    SquadEditPage::setCurrentPortrait(p);
    PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance();
    RurozListDataSquad* item = SquadItem(squadType);
    if (!meshes || !item) return;
    // Without a model zone the models hang under the page itself.
    meshes->parentGuysToTransform(modelZone.get() ? modelZone.get() : gameObject());
    meshes->positionGuyForNaming(currManIndex);
    meshes->showDude(currManIndex);
    // A new soldier has no gear of his own yet, so he wears the squad's defaults.
    meshes->setGear(currManIndex, item->defaultUniform, item->defaultVest, item->defaultHelmet, "");
    meshes->RefreshGun(currManIndex, item->defaultGun);
    meshes->showDude(currManIndex);
    meshes->SetSkinColor(currManIndex, p);
    // GetSoldier is asked for 1 to 4, while the gear and show calls take 0 to 3. All four models
    // get the menu layer, not just the one being edited.
    for (int i = 1; i <= 4; ++i)
        if (PlayerCharacter* model = meshes->GetSoldier(i))
            PCMenuSoldierMeshes::SetLayerRecursive(model->gameObject(), PCMenuSoldierMeshes::kMenuLayer);
}

void SquadCreationPage::setCurrentSquadName(const std::string& sName) {
    squadName = sName;
}

void SquadCreationPage::startedTypingSquadName() {
    typingSquadName = true;
}

std::string SquadCreationPage::soldierString(int i) const {
    // Guards the array of four; any other index gives an empty caption.
    if (i < 0 || i > 3) return "";
    const soldierInfo& s = soldiers[size_t(i)];
    return SoldierCaption(s.firstName, s.lastName, s.specialization);
}

void SquadCreationPage::setupOverviewPage() {
    ShowGroup(overviewGroup);
    PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance();
    RurozListDataSquad* item = SquadItem(squadType);
    // ChangeSquad comes before the dressing in the loop below, which puts this squad's gear and
    // skin on the models.
    if (meshes && item) {
        meshes->ChangeSquad(squadType, true);
        meshes->parentGuysToTransform(modelZone.get() ? modelZone.get() : gameObject());
        meshes->lineup4Guys(-154.159f);
    }
    bool allComplete = true;
    for (int i = 0; i < 4; ++i) {
        SilhouetteHolder* holder = silhouetteHolders[size_t(i)].get();
        // Complete soldiers get a caption and a dressed model, the others a silhouette and no
        // model.
        if (soldiers[size_t(i)].isComplete) {
            if (holder) holder->hideSilhoutte(soldierString(i));
            if (meshes && item) {
                meshes->setGear(i, item->defaultUniform, item->defaultVest, item->defaultHelmet, "");
                meshes->SetSkinColor(i, soldiers[size_t(i)].portrait);
                meshes->RefreshGun(i, item->defaultGun);
                meshes->showDude(i);
            }
        } else {
            allComplete = false;
            if (holder) holder->showSilhoutte();
            if (meshes) meshes->hideDude(i);
        }
    }
    // One incomplete soldier is enough to hide the button, and with it the way on to creation.
    Show(completeButton, allComplete);
}

void SquadCreationPage::createSquad() {
    const int d = squadType;
    RurozListDataSquad* item = SquadItem(d);
    // Checked before anything is changed, so a refused squad costs nothing and leaves no record.
    if (d < 1 || d > PCMenuListManager::maxNumSquads || !item) {
        engine::Log::Error("squad creation: no catalogue squad " + std::to_string(d) + "; nothing created");
        return;
    }
    // Worked out before the new squad is marked as created, so only earlier ones count: with two
    // owned it is 1000, not the 2000 that three would give.
    const int price = costOfSquad(CreatedSquadCount());
    if (PCMenuSoldierMeshes* meshes = PCMenuSoldierMeshes::Instance()) meshes->hideDudes();
    RurozData* hub = RurozData::Instance();
    auto* squad = hub->CreateSaveItem<RurozSaveDataSquad>("Squad" + std::to_string(d));
    // No silver has been taken at this point.
    if (!squad) return;
    squad->SquadIndex = d;
    squad->teamName = squadName;
    squad->squadType = d;
    squad->isCreated = true;
    for (int k = 1; k <= 4; ++k) {
        auto* soldier = hub->CreateSaveItem<RurozSaveDataSquaddie>("Sq" + std::to_string(d) + "Squaddie" +
                                                                   std::to_string(k));
        if (!soldier) continue;
        // Records count from 1 and the page's soldiers from 0: "Sq3Squaddie1" is filled from
        // soldiers[0].
        const soldierInfo& s = soldiers[size_t(k - 1)];
        // Whatever an earlier squad of this type left in the record starts over.
        PCSquadRecords::ResetSoldier(*soldier);
        soldier->squadID = d;
        soldier->soldierID = k;
        // Must follow the reset, which would otherwise wipe the new soldier's details.
        s.EnlistInto(*soldier, item, {.level = 1});
    }
    // Without its ownership item the touch menus would take the squad for not owned and offer to recruit
    // over it.
    if (RurozSaveDataInventory* inventory = hub->CreateInventoryObject())
        if (inventory->HasItem("Squad" + std::to_string(d)) == 0)
            inventory->AddItem("Squad" + std::to_string(d), "Squads");
    AchievementManager::squadMade(d);
    hub->Silver(hub->Silver() - price);
    // Counted again now that the new squad is marked as created.
    RurozData::numSquadsOwned(CreatedSquadCount());
    // Saved after squad, soldiers, inventory and silver are all set, so that the stored state has
    // the squad together with its price.
    hub->SaveAll();
    if (PCMenuListManager* list = PCMenuListManager::instance()) {
        // The new entry is added before the options are switched on, so it is in the list by then.
        list->addSquad(d);
        list->setAllOptionsActive(true, nullptr);
    }
    if (PCMenuManager* pages = PCMenuManager::instance()) {
        pages->toggleFunLines(true);
        // The page slot is typed as a general menu; if it holds some other page, this step is
        // skipped.
        if (auto* squadPage = dynamic_cast<PCSquadPage*>(pages->PageAt(PCMenuManager::kSquadPage)))
            squadPage->makeCurrentlyViewedActive();
    }
    ZiruvOrava::SaveToDisk();
}

void SquadCreationPage::cancelCreation() {
    PCMenuManager::deactivateCurrentMenu();
    if (PCMenuListManager* list = PCMenuListManager::instance()) {
        // Options come back on before the entry of the currently selected squad is opened.
        list->setAllOptionsActive(true, nullptr);
        list->showMenu(list->SquadEntry(PlayerValues::CurrentlySelectedSquadIndex()));
    }
}
