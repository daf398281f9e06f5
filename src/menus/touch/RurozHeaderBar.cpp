/*
 * Keeps one current bar in a scene-scoped handle and fills its labels from the campaign data.
 * Awake finds the widgets by name, seeds the replacers and collects the navigation buttons, which
 * the other methods then address by zero-based position. The replacers live in two parallel lists,
 * keys and values, which SetReplacer grows together and SetCrumbs walks in order.
 */
#include "menus/touch/RurozHeaderBar.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/core/ResetRegistry.h"
#include "menus/touch/RurozColorIfPanel.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "shell/PlayerValues.h"

namespace {
// A function-local static is built on first use, so the handle exists whichever static initialiser
// or caller asks for it first.
engine::Ref<RurozHeaderBar>& Bar() {
    static engine::Ref<RurozHeaderBar> bar;
    return bar;
}
const engine::ResetRegistration kReset{"RurozHeaderBar.instance", engine::ResetScope::Scene,
                                       [] { Bar().reset(); }};
}  // namespace

engine::Ref<RurozHeaderBar>& RurozHeaderBar::instance() {
    return Bar();
}

void RurozHeaderBar::Awake() {
    instance() = this;
    labelSilver = RurozHelper::GetComponent<engine::Label>(gameObject(), "SilverLabel");
    labelStars = RurozHelper::GetComponent<engine::Label>(gameObject(), "StarsLabel");
    // Stand-ins until the soldier cards name them.
    SetReplacer("soldier1", "Soldier 1");
    SetReplacer("soldier2", "Soldier 2");
    SetReplacer("soldier3", "Soldier 3");
    SetReplacer("soldier4", "Soldier 4");
    UpdateBar();
    labelButtons.clear();
    // Numbering starts at 1 and stops at the first gap: with LabelButton1, LabelButton2 and
    // LabelButton4 present, only two buttons are collected, at positions 0 and 1.
    for (int i = 1;; ++i) {
        engine::Object* button = RurozHelper::GetChild(gameObject(), "LabelButton" + std::to_string(i));
        if (!button) break;
        labelButtons.push_back(button);
    }
}

void RurozHeaderBar::Silver(int value) {
    silver_ = value;
    if (labelSilver) labelSilver->text = std::to_string(value);
}

void RurozHeaderBar::UpdateBar() {
    RurozData* hub = RurozData::Instance();
    Silver(hub->Silver());
    // Without a missions object the star total already in the player values is kept and shown.
    if (RurozSaveDataMissions* missions = hub->CreateMissionObject())
        PlayerValues::totalStars = missions->GetTotalStars();
    if (labelStars) labelStars->text = std::to_string(PlayerValues::totalStars);
}

void RurozHeaderBar::SetNavButtonsEnabled(bool aEnabled) {
    for (size_t i = 0; i < labelButtons.size(); ++i) SetNavButtonEnabled(int(i), aEnabled);
}

void RurozHeaderBar::SetNavButtonEnabled(int aZeroBasedButtonID, bool aEnabled) {
    // Positions outside the collected row are ignored, so callers may address more buttons than
    // the scene has.
    if (aZeroBasedButtonID < 0 || size_t(aZeroBasedButtonID) >= labelButtons.size()) return;
    engine::Object* button = labelButtons[size_t(aZeroBasedButtonID)].get();
    if (!button) return;
    // The caption colour and the jump are set together, so a button that looks disabled also has
    // its jump disabled.
    if (auto* color = button->GetComponent<RurozColorIfPanel>()) color->buttonDisabled = !aEnabled;
    if (auto* jump = button->GetComponent<RurozJumpToEvent>()) jump->setEnabled(aEnabled);
}

void RurozHeaderBar::SetNavButton(int aZeroBasedButtonID, const std::string& aText,
                                  const std::string& aJumpPanel) {
    SetNavButtonEnabled(aZeroBasedButtonID, true);
    if (aZeroBasedButtonID < 0 || size_t(aZeroBasedButtonID) >= labelButtons.size()) return;
    engine::Object* button = labelButtons[size_t(aZeroBasedButtonID)].get();
    if (!button) return;
    if (auto* jump = button->GetComponent<RurozJumpToEvent>()) jump->panelName = aJumpPanel;
    if (auto* label = button->GetComponent<engine::Label>()) label->text = aText;
}

int RurozHeaderBar::GetKey(const std::string& aName) const {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == aName) return int(i);
    return -1;
}

void RurozHeaderBar::SetReplacer(const std::string& aName, const std::string& aValue) {
    int i = GetKey(aName);
    if (i >= 0) {
        // An existing key keeps its place in the list, which matters because SetCrumbs replaces in
        // list order.
        values[size_t(i)] = aValue;
        return;
    }
    keys.push_back(aName);
    values.push_back(aValue);
}

std::string RurozHeaderBar::SetCrumbs(const std::string& aCrumbs) {
    std::string out = aCrumbs;
    // The search resumes after the inserted text, so a value that contains its own token cannot
    // loop forever. For "{soldier1}" replaced by "Soldier 1", ten characters become nine and the
    // search goes on from position 9. Later keys do scan inserted text, so a value may hold the
    // token of a key further down the list.
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string token = "{" + keys[i] + "}";
        for (size_t at = out.find(token); at != std::string::npos;
             at = out.find(token, at + values[i].size()))
            out.replace(at, token.size(), values[i]);
    }
    crumbs = out;
    return out;
}
