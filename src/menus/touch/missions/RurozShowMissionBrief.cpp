/*
 * Fades a mission brief in or out by playing one list of colour tweens and halting the other. The
 * button component only checks the tap and calls fade, which flips showingBrief and brings the
 * tweens, the touch area and the button into line with it.
 */
#include "menus/touch/missions/RurozShowMissionBrief.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorTween.h"
#include "engine/ui/UiMessages.h"
#include "menus/touch/missions/MissionMenuText.h"

namespace {
void Play(const std::vector<engine::Ref<engine::ColorTween>>& tweens) {
    for (const engine::Ref<engine::ColorTween>& tween : tweens) {
        if (!tween) continue;
        tween->setEnabled(true);
        // Rewinds first, so that a repeated fade runs in full instead of going on from where the
        // tween last stood.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}
void Stop(const std::vector<engine::Ref<engine::ColorTween>>& tweens) {
    for (const engine::Ref<engine::ColorTween>& tween : tweens)
        if (tween) tween->setEnabled(false);
}
}  // namespace

void RurozShowMissionBrief::Register() {
    engine::ComponentRegistry::Register<RurozShowMissionBrief>("RurozShowMissionBrief");
    engine::ComponentRegistry::Register<RurozShowMissionBriefButton>("RurozShowMissionBriefButton");
    engine::UiMessages::RegisterClick<RurozShowMissionBriefButton>(&RurozShowMissionBriefButton::OnClick);
}

void RurozShowMissionBrief::fade() {
    const bool show = !showingBrief;
    // The opposite tweens are halted first, or an unfinished fade would run on against the new
    // one.
    Stop(show ? fadeDown : fadeUp);
    Play(show ? fadeUp : fadeDown);
    if (briefCollider) briefCollider->setIsEnabled(show);
    if (briefButton) briefButton->SetActive(!show);
    showingBrief = show;
}

void RurozShowMissionBriefButton::OnClick() {
    if (!MissionMenuText::IsTap()) return;
    if (brief) brief->fade();
}
