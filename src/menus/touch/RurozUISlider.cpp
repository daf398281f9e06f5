/*
 * Drives the touch menus: it wraps each tab object in a RurozTab, picks the opening screen and
 * turns pointer and axis input into motion. A jump by panel name goes through Find for the
 * indices, GoTo for tabs that do not slide, and ScrollToTab, which swaps tabs vertically; within
 * the current tab it glides sideways instead. `tabCurr` indexes `tabs` and decides which tab a
 * drag moves. Update steps all tabs, so those sliding out finish too.
 */
#include "menus/touch/RurozUISlider.h"

#include <cmath>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquad.h"
#include "combat/NameGenerator.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ResetRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "menus/touch/RurozHeaderBar.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "menus/touch/squad/RurozSquadCreationManager.h"
#include "platform_sdk/Hublane.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

namespace {
// The function-local static is built on first use, so the order in which source files initialise
// their statics does not matter.
engine::Ref<RurozUISlider>& Slider() {
    static engine::Ref<RurozUISlider> slider;
    return slider;
}
const engine::ResetRegistration kReset{"RurozUISlider.instance", engine::ResetScope::Scene,
                                       [] { Slider().reset(); }};
}  // namespace

engine::Ref<RurozUISlider>& RurozUISlider::instance() {
    return Slider();
}

void RurozUISlider::Awake() {
    instance() = this;
    LocStrings::Init();
    // The menus slide on the scaled frame time: a battle left in a later planning phase has nearly stopped
    // time, and nothing on the way here restores it.
    engine::Time::setTimeScale(1);
}

void RurozUISlider::BuildTabs() {
    // Rebuilding destroys the old RurozTab objects, so pointers from GetTab or CurrTab do not
    // outlive it.
    tabs.clear();
    tabStack.clear();
    tabCurr = 0;
    for (auto& o : tabObjects) {
        tabs.push_back(std::make_unique<RurozTab>(this, o.get()));
        tabs.back()->Hide();
        // The tabs of equip lists show only the list jumped to: each list hands the equip tab its rows as
        // it is enabled, so no other list of the tab may be enabled with it.
        const std::string& name = tabs.back()->name();
        if (name == "WorkbenchAttachmentsTab" || name == "SquadGearTab") tabs.back()->allowsSliding = false;
    }
    int main = TabIndex("MainTab");
    if (main >= 0) tabCurr = main;
}

void RurozUISlider::Start() {
    // Skipped when the tabs were already built, which keeps their state.
    if (tabs.size() != tabObjects.size()) BuildTabs();
    ChooseFirstScreen();
}

void RurozUISlider::ChooseFirstScreen() {
    NameGenerator::LoadNames();
    RurozSquadCreationData::replacementMode = false;
    RurozSquadCreationData::replacementIndex = -1;
    // A soldier of the selected squad fell: the menu opens on his panel and stays on the replacement
    // panels until every fallen soldier has a successor.
    if (hasTeam() && RurozSquadCreationData::checkForNeededReplacement()) {
        RurozSquadCreationData::replacementMode = true;
        if (RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance())
            meshes->ChangeSquad(RurozSquadCreationData::squadIndex, false, false);
        int slot = RurozSquadCreationData::replacementIndex;
        StartOn("PortraitPanel" + std::to_string(slot + 1));
        // Panel names count from 1 and slots from 0, so slot 0 opens "PortraitPanel1". A slot of
        // -1 becomes a huge size_t and fails this test.
        if (size_t(slot) < squadCreationManagers.size())
            if (RurozSquadCreationManager* panel = squadCreationManagers[size_t(slot)].get())
                panel->ShowAsCurrent();
        return;
    }
    RurozSquadCreationData::squadIndex = -1;
    if (!RurozTab::lastPanel.empty()) ScrollTo(RurozTab::lastPanel);
    if (!hasTeam()) {
        if (RurozHeaderBar* bar = RurozHeaderBar::Instance()) bar->SetNavButtonsEnabled(false);
        int select = TabIndex("SquadSelectTab");
        if (select >= 0) tabCurr = select;
    }
    // Setting `tabCurr` directly shows nothing, as BuildTabs hid every tab. This jump stays within
    // the current tab, so it shows the tab without a vertical slide or a history entry.
    if (RurozTab* tab = CurrTab(); tab && tab->tab && tab->tab->childCount() > 0)
        ScrollTo(tab->tab->GetChild(0)->name());
    if (hasTeam()) return;
    RurozData* hub = RurozData::Instance();
    RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
    // Creation starts for the lowest-numbered squad the player owns; one that is missing from the
    // catalogue is passed over for the next.
    for (int i = 1; i <= PlayerValues::numTotalTeams; ++i) {
        std::string id = "Squad" + std::to_string(i);
        if (!inventory || inventory->HasItem(id) <= 0) continue;
        if (auto* squad = dynamic_cast<RurozListDataSquad*>(hub->Get("Squads", id, false))) {
            squad->startSquadCreation();
            break;
        }
    }
}

bool RurozUISlider::hasTeam() const {
    RurozData* hub = RurozData::Instance();
    for (int i = 1; i <= PlayerValues::numTotalTeams; ++i) {
        auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad" + std::to_string(i)));
        if (squad && squad->isCreated) return true;
    }
    return false;
}

int RurozUISlider::TabIndex(const std::string& aName) const {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]->name() == aName) return int(i);
    return -1;
}

RurozTab* RurozUISlider::GetTab(const std::string& aName) const {
    int i = TabIndex(aName);
    return i < 0 ? nullptr : tabs[size_t(i)].get();
}

RurozTab* RurozUISlider::CurrTab() const {
    return tabCurr >= 0 && size_t(tabCurr) < tabs.size() ? tabs[size_t(tabCurr)].get() : nullptr;
}

std::string RurozUISlider::GetCurrTab() const {
    RurozTab* tab = CurrTab();
    return tab ? tab->name() : "";
}

std::string RurozUISlider::GetCurrPanel() const {
    RurozTab* tab = CurrTab();
    return tab ? tab->NearestPanel() : "";
}

void RurozUISlider::RefreshTab(const std::string& aName) {
    for (auto& t : tabs)
        if (t->name() == aName) t->Refresh();
}

void RurozUISlider::RefreshAllTabs() {
    for (auto& t : tabs) t->Refresh();
}

// Playing disarms `audioReset`, so a drag sounds once until it nearly stops or ends.
void RurozUISlider::PlayWhoosh() {
    if (!audioReset || engine::AudioController::IsPlaying(swooshNoise)) return;
    engine::AudioController::Play(swooshNoise, Hublane::GameSoundFxVolume());
    audioReset = false;
}

// The first match in tab order, then child order, wins, so a panel name repeated in a later tab is
// not reached. The outputs stay unchanged on failure.
bool RurozUISlider::Find(const std::string& aPanelName, int& tabIndex, int& childIndex) const {
    for (size_t t = 0; t < tabs.size(); ++t) {
        engine::Object* o = tabs[t]->tab.get();
        if (!o) continue;
        for (size_t k = 0; k < o->childCount(); ++k) {
            if (o->GetChild(k)->name() != aPanelName) continue;
            tabIndex = int(t);
            childIndex = int(k);
            return true;
        }
    }
    return false;
}

void RurozUISlider::GoTo(int tabIndex, int childIndex, bool leaveRecruitment) {
    RurozTab& tab = *tabs[size_t(tabIndex)];
    if (!tab.allowsSliding) {
        // Such a tab shows only the panel that was jumped to, which wakes afresh (its widgets as they were).
        for (size_t k = 0; k < tab.tab->childCount(); ++k) tab.tab->GetChild(k)->SetActive(false);
        // Switched on only after its panels are off, so that enabling the tab wakes none of them
        // before the chosen one.
        tab.tab->SetActive(true);
        tab.tab->GetChild(size_t(childIndex))->SetActive(true);
    }
    if (leaveRecruitment && !isTabCreation(tab.name())) RurozSquadCreationData::squadIndex = -1;
}

void RurozUISlider::ScrollTo(const std::string& aPanelName) {
    int t = 0, k = 0;
    if (!Find(aPanelName, t, k)) {
        engine::Log::Info("Unable to find panel by name of " + aPanelName);
        return;
    }
    GoTo(t, k, true);
    PlayWhoosh();
    ScrollTo(t, k);
}

void RurozUISlider::StartOn(const std::string& aPanelName) {
    int t = 0, k = 0;
    if (!Find(aPanelName, t, k)) return;
    GoTo(t, k, false);
    ScrollTo(t, k);
}

void RurozUISlider::ScrollTo(int aTab, int aPanel) {
    if (aTab < 0 || size_t(aTab) >= tabs.size()) return;
    RurozTab& tab = *tabs[size_t(aTab)];
    if (!tab.tab || aPanel < 0 || size_t(aPanel) >= tab.tab->childCount()) return;
    // A copy: showing the tab can rebuild its panels (an item list refills itself), destroying this one.
    const std::string panel = tab.tab->GetChild(size_t(aPanel))->name();
    // After a change of tab the new one takes its x at once and only slides vertically; in the
    // same tab the view glides to the panel.
    if (ScrollToTab(aTab))
        tab.SetTo(panel);
    else
        tab.ScrollTo(panel);
}

bool RurozUISlider::ScrollToTab(int aTab) {
    if (aTab == tabCurr || aTab < 0 || size_t(aTab) >= tabs.size()) return false;
    // Cuts the history back to the latest entry not above the target, then adds the tab being
    // left. With a stack of 0, 3, 5, current tab 6 and target 4, the 5 goes and the stack becomes
    // 0, 3, 6. If every entry is above the target, nothing is cut.
    for (size_t i = tabStack.size(); i-- > 0;) {
        if (tabStack[i] <= aTab) {
            tabStack.resize(i + 1);
            break;
        }
    }
    tabStack.push_back(tabCurr);
    if (!isTabCreation(tabs[size_t(aTab)]->name())) RurozSquadCreationData::squadIndex = -1;
    // Tabs are ordered vertically by index. Going from 1 to 4 sends the old tab up to y 968 while
    // the new one rises from -968; going back mirrors this. The old tab hides itself when its
    // slide ends.
    bool upwards = tabCurr < aTab;
    if (RurozTab* old = CurrTab()) {
        old->Show();
        old->autoScroll = true;
        old->offset.y = RurozTab::center;
        old->scrollTo = {old->offset.x, upwards ? RurozTab::outside : -RurozTab::outside};
    }
    RurozTab& next = *tabs[size_t(aTab)];
    next.Show();
    next.autoScroll = true;
    next.scrollTo = {next.offset.x, RurozTab::center};
    next.offset.y = upwards ? -RurozTab::outside : RurozTab::outside;
    tabCurr = aTab;
    return true;
}

void RurozUISlider::ScrollTo(float aX) {
    if (RurozTab* tab = CurrTab()) tab->ScrollTo(aX);
}

void RurozUISlider::Update() {
    engine::Vector3 mouse = engine::Input::mousePosition();
    engine::Vector2 pointer{mouse.x, mouse.y};
    if (!enableSliding) {
        // Following the pointer while sliding is off avoids a jump when it comes back on. The tabs
        // are not stepped meanwhile, so slides under way pause.
        prevPoint = pointer;
        return;
    }
    // Converts screen pixels to menu units based on a height of 768: on a screen 1536 high, a drag
    // of 100 pixels moves the tab by 50.
    float s = float(engine::Screen::height()) / 768.f;
    float dt = engine::Time::deltaTime();
    engine::Vector2 delta, velocity;
    if (engine::Input::GetMouseButtonDown(0)) {
        // Resetting `prevPoint` as well keeps the distance from the last touch out of the first
        // delta.
        pressPoint = prevPoint = pointer;
        hasScrolled = false;
        fingerDown = true;
    }
    if (engine::Input::GetMouseButton(0)) {
        delta = (pointer - prevPoint) / s;
        // Measured from the press point, so a slow drag counts as well. Small movements leave the
        // tab still, and `hasScrolled` remains set until the next press even if the finger
        // returns.
        if (std::fabs(pointer.x - pressPoint.x) / s > sliderMoveThreshold)
            hasScrolled = true;
        else
            delta.x = 0;
        if (std::fabs(delta.x) < 2) audioReset = true;
        if (std::fabs(delta.x) > (enableSnap ? snapSpeed : 0) * dt) PlayWhoosh();
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        delta = (pointer - prevPoint) / s;
        // Only the last frame's movement counts, so a finger that stops before lifting leaves no
        // glide. A zero `dt` gives zero velocity.
        velocity = dt > 0 ? engine::Vector2{pointer.x - prevPoint.x, 0} / dt : engine::Vector2{};
        // A NaN would slip through the range clamps in RurozTab::Step, because comparisons with it
        // are false, and would stay in the offset.
        if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) {
            engine::Log::Info("OGARNIETE");
            velocity = {0, 0};
        }
        fingerDown = false;
        audioReset = true;
    }
    float axis = engine::Input::GetAxisRaw("Horizontal");
    // A full axis acts as a drag and release in one. From a view at 1024, -1 moves it to about
    // 824; once the speed is under the snap threshold, Snap accepts a panel at 0 and rejects the
    // one at 1024, about -200 away and beyond the -128 limit. Clearing `fingerDown` is what lets
    // Snap run.
    if (axis == -1 || axis == 1) {
        delta = {axis == -1 ? 200.f : -200.f, 0};
        velocity = {axis == -1 ? 20.f : -20.f, 0};
        fingerDown = false;
        audioReset = true;
        PlayWhoosh();
    }
    prevPoint = pointer;
    for (size_t i = 0; i < tabs.size(); ++i) {
        // The other tabs get zero input but are still stepped, which lets a departing tab finish
        // its slide and hide.
        bool dragged = int(i) == tabCurr && tabs[i]->allowsSliding;
        tabs[i]->Step(dragged ? delta : engine::Vector2{}, dragged ? velocity : engine::Vector2{}, dt);
    }
}
