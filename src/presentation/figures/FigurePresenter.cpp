#include "presentation/figures/FigurePresenter.h"

#include <cmath>

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "mission/GameManager.h"
#include "mission/PlaybackShow.h"
#include "presentation/cameras/OutlineFix.h"
#include "presentation/figures/DeathVisuals.h"
#include "presentation/figures/FigureAim.h"
#include "presentation/figures/FigureBuilder.h"
#include "presentation/figures/FigureDressing.h"
#include "presentation/figures/FigureWardrobe.h"
#include "presentation/figures/SleevePatches.h"
#include "presentation/markers/HealthBlock.h"

namespace {
// Whether the character brought a model of his own: a renderer under him other than the health ring's blocks
// the battle puts about his feet.
bool HasOwnModel(const engine::Object& o) {
    for (engine::Renderer* r : o.GetComponentsInChildren<engine::Renderer>(true))
        if (!r->gameObject()->GetComponent<HealthBlock>()) return true;
    return false;
}

// The ghost move's effect, made with the figure and switched off: nothing plays it.
void GiveGhostParticle(PlayerCharacter& pc) {
    if (pc.ghostParticle) return;
    engine::Object* effect = engine::Object::Create("GHOSTPARTICLE", pc.gameObject());
    effect->transform().setLocalRotation(engine::Quaternion::identity());
    effect->transform().setLocalPosition(engine::Vector3(0, 1, 0));
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->startLifetime = 1.0f;
    particles->startSpeed = 0.2f;
    particles->startSize = 0.15f;
    particles->shapeRadius = 0.3f;
    particles->startColor = engine::Color(0.55f, 0.85f, 1, 0.5f);
    pc.ghostParticle = engine::Ref<engine::ParticleSystem>(particles);
    effect->SetActive(false);
}
}  // namespace

bool FigurePresenter::IsPlaced(const Character& c) {
    const engine::Object* o = c.gameObject();
    if (!o) return false;
    const engine::Vector3 at = o->transform().position();
    return std::fabs(at.x) < 10000 && std::fabs(at.z) < 10000;
}

void FigurePresenter::Refresh() {
    GameManager* gm = GameManager::m.get();
    if (!gm) return;
    for (auto& pc : gm->playerCharacters)
        if (pc) Present(*pc, true);
    for (auto& enemy : gm->enemyCharacters)
        if (enemy) Present(*enemy, false);
}

void FigurePresenter::Present(Character& c, bool soldier) {
    engine::Object* o = c.gameObject();
    if (!o || !IsPlaced(c)) return;
    // A character whose own model is drawn already keeps it; he still goes down and dies as shown below.
    if (!FigureBuilder::Find(c) && (soldier || !HasOwnModel(*o))) {
        FigureBuilder::Build(c);
        FigureAim::HoldGun(c);
        // The outline's depth fix rides on the figure's first renderer; the death switches it off.
        if (!c.look.overlayOutline)
            if (engine::Object* figure = FigureBuilder::Find(c))
                if (auto* body = figure->GetComponentInChildren<engine::MeshRenderer>())
                    c.look.overlayOutline = body->gameObject()->AddComponent<OutlineFix>();
        if (soldier) {
            auto& pc = static_cast<PlayerCharacter&>(c);
            // The patches join the figure before the dressing places them for the uniform.
            SleevePatches::WearInBattle(pc);
            FigureDressing::loadMyGear(c);
            GiveGhostParticle(pc);
        } else {
            // An enemy in a room not yet seen stays out of sight with his new body.
            c.setMyRenderers();
            if (c.look.isHidden) c.hideMe();
        }
    }
    // The legs walk, and turn the body, before the arms aim from it. Planning's near stop holds them, the
    // simulation's frame shows nothing, and a falling body is the death's to move.
    if (c.life.visualHealth > 0 && c.life.timeDiedVisual == -1 &&
        engine::Time::timeScale() > kPlanningFreeze &&
        GameManager::m->state != GameManager::GameState::PreCalculating)
        c.handleLegAnimation(engine::Time::deltaTime());
    FigureAim::Update(c);
    const PlaybackShow::Look* look = PlaybackShow::findLook(c);
    if (!look) return;
    if (look->down && !look->dead) DeathVisuals::dbnoVisual(c);
    if (!look->down && !look->dead && c.look.fakeEkg) {
        // Revived: the ring goes.
        if (engine::Object* ring = c.look.fakeEkg->gameObject()) engine::Object::Destroy(ring);
        c.look.fakeEkg.reset();
    }
    auto* visuals = o->GetComponent<DeathVisuals>();
    const bool started = visuals && (visuals->shown() || visuals->pending());
    if (look->dead && look->death && !started)
        DeathVisuals::defeatVisual(c, *look->death);
    else if (!look->dead && started)
        DeathVisuals::unDefeatVisual(c);
}
