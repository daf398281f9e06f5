/*
 * Turns a button press into a scroll of the menu root, with checks on the way that may stop or
 * divert it. Awake hooks the press to OnClick, which closes a full-screen view, may put up the
 * training question instead of jumping, readies a tab and then scrolls. The two static methods are
 * the answers to that question: one loads the training, the other makes the jump that was put off.
 */
#include "menus/touch/RurozJumpToEvent.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "shell/LoadScreen.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/ShellScenes.h"
#include "shell/ZiruvOrava.h"

void RurozJumpToEvent::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozJumpToEvent>(this)](engine::Button&) {
            if (self) self->OnClick();
        });
}

void RurozJumpToEvent::OnClick() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (!enabled() || !root) return;
    // An open full-screen view keeps the menu still; a jump that may close it goes on regardless.
    RurozFullscreenView* fullscreen = RurozFullscreenView::ActiveInstance();
    if (!root->NotScrolling() && !(disableFullscreenOnJump && fullscreen)) return;
    if (fullscreen) fullscreen->SetFullscreen(false);
    if (panelName == "CampaignPanel" && !ZiruvOrava::HasKey("TrainingPrompt")) {
        // The key is stored before the box opens, so the question comes up once whichever answer
        // is given, and the next press goes on to the panel.
        ZiruvOrava::SetInt("TrainingPrompt", 1);
        RurozMessageBox::Show(LocStrings::strings["tutorial?"], LocStrings::strings["startTutorialQuestion"],
                              RurozMsg::OKCancel, EnterTheTrainingZone, LocStrings::strings["yes"],
                              ToCampaignPanel, LocStrings::strings["no"], nullptr, 0, false, true);
        return;
    }
    if (panelName == "MainPanel" && !root->hasTeam()) return;
    if (!preActivateTab.empty()) {
        if (RurozTab* tab = root->GetTab(preActivateTab)) {
            if (tab->tab) tab->tab->SetActive(true);
            tab->Refresh();
        }
    }
    root->ScrollTo(panelName);
}

void RurozJumpToEvent::EnterTheTrainingZone() {
    // These values are set before the scene change; being static, they carry over into the scenes
    // that follow.
    PlayerValues::tutorialMode = true;
    RurozTab::lastPanel = "MainPanel";
    LoadScreen::levelToLoad = LoadScreen::kTutorialScene;
    engine::SceneManager::LoadScene(ShellScenes::kLoading);
}

// Calls the root directly rather than OnClick, so neither the question nor the tab preparation
// runs here.
void RurozJumpToEvent::ToCampaignPanel() {
    if (RurozUISlider* root = RurozUISlider::Instance()) root->ScrollTo("CampaignPanel");
}
