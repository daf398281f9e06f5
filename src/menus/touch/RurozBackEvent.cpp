/*
 * Resolves a click or the Escape key to one step back, closing the topmost thing first: message
 * box, modal view, tab, then the quit prompt. Update stores the result of CanGoBack in active_,
 * and OnClick trusts that stored value, so a click is judged by the last update. Wizard steps also
 * change the shared RurozSquadCreationData before the slider moves. Replacement mode suspends both
 * paths.
 */
#include "menus/touch/RurozBackEvent.h"

#include <algorithm>

#include "engine/core/Player.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "menus/touch/squad/RurozSquadCreationManager.h"
#include "menus/touch/workbench/RurozModalViews.h"
#include "shell/LocStrings.h"

void RurozBackEvent::Awake() {
    // The handler captures a handle instead of a bare this, so a click that arrives after the
    // component is gone does nothing.
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozBackEvent>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozBackEvent::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (!active_ || RurozSquadCreationData::replacementMode || !root) return;
    if (RurozMessageBox::IsOpen()) {
        RurozMessageBox::instance()->ClickCancel();
        return;
    }
    if (RurozModalViews::CloseTopmost()) return;
    // Read before the slider moves, because the counters below depend on the step being left.
    std::string tab = root->GetCurrTab();
    if (tab == "SquadCreationTab1") {
        RurozSquadCreationData::squadIndex = -1;
    } else if (tab == "SquadCreationTab2" || tab == "SquadCreationTab3" || tab == "SquadCreationTab4") {
        --RurozSquadCreationData::currentMan;
    }
    // The soldier panel stepped back to shows the recruit it edits again.
    if (tab != "SquadCreationTab1" && RurozUISlider::isTabCreation(tab)) {
        // Stepping back from man 0 leaves currentMan at -1, so it is clamped to 0 before it
        // becomes an unsigned index.
        size_t man = size_t(std::max(0, RurozSquadCreationData::currentMan));
        if (man < root->squadCreationManagers.size())
            if (RurozSquadCreationManager* panel = root->squadCreationManagers[man].get()) {
                panel->refreshMeshes();
                panel->refreshPortraits();
            }
    }
    if (allTheWay)
        root->TabHome();
    else if (root->CanTabBack())
        root->TabBack();
    else
        Quit();
}

bool RurozBackEvent::CanGoBack() const {
    if (RurozMessageBox::IsOpen()) return false;
    if (RurozModalViews::AnyOpen()) return true;
    RurozUISlider* root = RurozUISlider::Instance();
    return root && root->CanTabBack();
}

void RurozBackEvent::Update() {
    if (RurozSquadCreationData::replacementMode) return;
    if (!allTheWay && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        RurozUISlider* root = RurozUISlider::Instance();
        // An open box makes CanGoBack, and so active_, false, and OnClick would then return early;
        // the box is cancelled directly instead.
        if (RurozMessageBox::IsOpen())
            RurozMessageBox::instance()->ClickCancel();
        else if (RurozModalViews::AnyOpen() || (root && root->CanTabBack()))
            OnClick();
        else
            Quit();
    }
    active_ = CanGoBack();
    // Only the children are switched, so this object stays active and its Update can show them
    // again.
    for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->GetChild(i)->SetActive(active_);
}

void RurozBackEvent::Quit() {
    RurozMessageBox::Show(LocStrings::strings["quit"], LocStrings::strings["quitQuestion"],
                          RurozMsg::OKCancel, QuitGame, LocStrings::strings["quit"], nullptr,
                          LocStrings::strings["cancel"], nullptr, 0, false, true);
}

void RurozBackEvent::QuitGame() {
    engine::Log::Info("menu: quit, saving the settings");
    // A failed save is logged but does not stop the quit.
    if (!engine::SettingsStore::Save()) engine::Log::Warning("quit: the settings could not be saved");
    engine::Player::Quit();
}
