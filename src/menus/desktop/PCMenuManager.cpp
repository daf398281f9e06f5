/*
 * Tracks the desktop menu's live manager and active page through two static handles, which Awake
 * and the scene reset empty. A request by name may first be diverted to the replacement page, is
 * then looked up by object name and passed to the pointer overload, which does the actual switch.
 * That overload makes no check for dead soldiers itself. The page being left is told and hidden
 * before the new one is shown.
 */
#include "menus/desktop/PCMenuManager.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "menus/desktop/PCMenu.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMissionPage.h"
#include "shell/PlayerValues.h"
#include "shell/SaveGame.h"

// Built on the first call, so it does not depend on the order in which static objects of different
// files are set up.
engine::Ref<PCMenuManager>& PCMenuManager::instanceRef() {
    static engine::Ref<PCMenuManager> ref;
    return ref;
}

engine::Ref<PCMenu>& PCMenuManager::activeRef() {
    static engine::Ref<PCMenu> ref;
    return ref;
}

namespace {
// Both name objects of the menu scene: they go with it, and the next menu scene starts without them.
const engine::ResetRegistration kReset{"PCMenuManager", engine::ResetScope::Scene,
                                       [] { PCMenuManager::clearStaticVariables(); }};
}  // namespace

PCMenuManager* PCMenuManager::instance() {
    return instanceRef().get();
}

PCMenu* PCMenuManager::activeMenu() {
    return activeRef().get();
}

void PCMenuManager::clearStaticVariables() {
    activeRef() = {};
    instanceRef() = {};
}

void PCMenuManager::Awake() {
    // A page left over from an earlier menu scene is never told anything.
    clearStaticVariables();
    instanceRef() = this;
    engine::Time::setTimeScale(1);
    SaveGame::Init();
    // Lines start transparent; MakeFunLinesFadedUp or the title fade brings them up.
    for (auto& line : funLines)
        if (engine::Sprite* s = line.get()) s->color = engine::Color(1, 1, 1, 0);
}

void PCMenuManager::Start() {
    if (!PCMenuListManager::firstLaunch && needToReplaceGuy()) activateMenu(kReplacementPage, 0, "");
}

// Empty entries are passed over, and with duplicate names the first in the list wins.
PCMenu* PCMenuManager::PageNamed(const std::string& name) const {
    for (const auto& page : pcMenus)
        if (page && page->gameObject()->name() == name) return page.get();
    return nullptr;
}

PCMenu* PCMenuManager::PageAt(int index) const {
    return index >= 0 && index < int(pcMenus.size()) ? pcMenus[size_t(index)].get() : nullptr;
}

void PCMenuManager::activateMenu(PCMenu* m, int num, const std::string& missionDataString) {
    if (!m) return;
    // Activating the page already shown does not tell it to go; it just gets activateMenu again
    // with the new number.
    if (PCMenu* old = activeMenu(); old && old != m) {
        old->deactivateMenu();
        old->gameObject()->SetActive(false);
    }
    // Recorded before the page is switched on, so code that runs during its activation already
    // finds it as the active page.
    activeRef() = m;
    m->gameObject()->SetActive(true);
    // Must precede activateMenu(num), so that the page starts with its new data. An empty string
    // leaves the page's previous data in place.
    if (!missionDataString.empty())
        if (auto* mission = m->GetComponent<PCMissionPage>()) mission->dataString = missionDataString;
    m->activateMenu(num);
}

void PCMenuManager::activateMenu(const std::string& s, int num, const std::string& missionDataString) {
    std::string name = s;
    std::string data = missionDataString;
    if (name != kReplacementPage && needToReplaceGuy()) {
        // The number and the data were meant for the page asked for, so they are dropped along
        // with its name.
        name = kReplacementPage;
        num = 0;
        data.clear();
    }
    PCMenuManager* manager = instance();
    PCMenu* page = manager ? manager->PageNamed(name) : nullptr;
    // An unknown name leaves the present page up, since nothing has been deactivated yet.
    if (!page) return;
    engine::Log::Info("activating " + name);
    activateMenu(page, num, data);
}

void PCMenuManager::deactivateCurrentMenu() {
    PCMenu* page = activeMenu();
    if (!page) return;
    engine::Log::Info("deactivate " + page->gameObject()->name());
    page->deactivateMenu();
    page->gameObject()->SetActive(false);
}

bool PCMenuManager::needToReplaceGuy() {
    const int squad = PlayerValues::CurrentlySelectedSquadIndex();
    if (squad < 0) return false;
    // Squad 2 is looked up as "Sq2Squaddie1" to "Sq2Squaddie4". A record that is missing or of
    // another type fails the cast and does not count as dead.
    for (int n = 1; n <= 4; ++n)
        if (auto* soldier = dynamic_cast<RurozSaveDataSquaddie*>(RurozData::Instance()->GetSave(
                "Sq" + std::to_string(squad) + "Squaddie" + std::to_string(n))))
            if (soldier->isDead) return true;
    return false;
}

void PCMenuManager::toggleFunLines(bool enable) {
    for (auto& line : funLines)
        if (engine::Sprite* s = line.get()) s->setEnabled(enable);
}

void PCMenuManager::MakeFunLinesFadedUp() {
    for (auto& line : funLines)
        if (engine::Sprite* s = line.get()) s->color = engine::Color::white();
}
