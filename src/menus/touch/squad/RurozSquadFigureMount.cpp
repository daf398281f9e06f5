#include "menus/touch/squad/RurozSquadFigureMount.h"

#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSquadCreationManager.h"
#include "presentation/figures/ArmSolver.h"
#include "presentation/figures/FigureBuilder.h"
#include "shell/PlayerValues.h"

namespace {
// The menu models hold their guns on no hand: the figure carries it across its chest, side on to the eye,
// a shotgun lower and a compact gun closer in, as the animation controller says; the support hand reaches
// for the gun's grip, the elbow under the gun when it holds a fore grip.
void HoldGun(PlayerCharacter& model) {
    Gun* gun = model.gear.myGun.get();
    if (!gun) return;
    engine::Object* held = gun->gameObject();
    if (held->parent() != model.gameObject()) held->SetParent(model.gameObject(), false);
    const auto* animator = dynamic_cast<const engine::Animator*>(model.look.bodyAnimator.get());
    const bool shotgun = animator && animator->GetFloat("HoldingShotgun") > 0.5f;
    const bool compact = animator && animator->GetFloat("HoldingP90") > 0.5f;
    held->transform().setLocalPosition({0.f, shotgun ? 1.05f : 1.15f, compact ? 0.24f : 0.3f});
    held->transform().setLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    if (ArmSolver* support = FigureBuilder::SupportArm(model)) {
        const bool foregrip = animator && animator->GetBool("foregripping");
        if (engine::Object* pole = support->elbowTarget.get())
            pole->transform().setLocalPosition(foregrip ? engine::Vector3{-0.3f, 0.85f, 0.3f}
                                                        : engine::Vector3{-0.5f, 0.95f, 0.f});
        support->Tick();
    }
}
}  // namespace

void RurozSquadFigureMount::LateUpdate() {
    Hold();
}

bool RurozSquadFigureMount::Hold() {
    RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance();
    if (!meshes) return false;
    if (!panelName.empty())
        if (RurozUISlider* root = RurozUISlider::Instance(); root && root->GetCurrPanel() != panelName)
            return false;
    int soldier = soldierIndex;
    if (RurozSquadCreationManager* panel = wizard.get()) {
        if (!RurozSquadCreationManager::ModelsReady()) panel->refreshPortraits();
        soldier = panel->FigureSoldier();
    } else {
        meshes->ChangeSquad(PlayerValues::CurrentlySelectedSquadIndex(), false, false);
    }
    PlayerCharacter* model = meshes->GetSoldier(soldier);
    if (!model) return false;
    engine::Object* body = model->gameObject();
    HoldGun(*model);
    if (body->parent() == gameObject()) return true;
    FigureBuilder::Build(*model);
    body->SetParent(gameObject(), false);
    body->transform().setLocalPosition({0, 0, 0});
    body->transform().setLocalScale({manScale, manScale, manScale});
    // Turned a little off the eye, as the soldier cards stand their models.
    body->transform().setLocalRotation(engine::Quaternion::Euler(0, 168, 0));
    RurozSoldierMeshes::SetLayerRecursive(body, 0);
    return true;
}
