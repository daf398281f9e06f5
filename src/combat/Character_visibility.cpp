// Showing and hiding a character. A reveal in the simulation only records an event and clears isHidden;
// the look changes when playback reaches the event (the same operation, run in the playback state).
#include "ai/EnemyCharacter.h"
#include "combat/Character.h"
#include "combat/ContactVoice.h"
#include "combat/NightvaneLook.h"
#include "combat/equipment/Gun.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"

namespace {
bool inPlayback(const GameManager* battle) {
    return battle && battle->state == GameManager::GameState::TurnPlayback;
}

// Playback shows an enemy the squad had not seen: the squad calls the contact.
void callContactIfNew(const Character& c) {
    const GameManager* battle = c.battleOnGrid();
    if (inPlayback(battle) && c.look.isHidden && c.isEnemy()) ContactVoice::Play(*battle);
}

void showSightLine(Character& c) {
    auto* enemy = dynamic_cast<EnemyCharacter*>(&c);
    if (enemy && enemy->isMarksman && enemy->mySightLine) enemy->mySightLine->setEnabled(true);
}
}  // namespace

void Character::setRenderers(bool enabled, bool keepParticles) {
    engine::Object* gun = gear.myGun ? gear.myGun->gameObject() : nullptr;
    for (const engine::Ref<engine::Renderer>& ref : look.myRenderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        engine::Object* owner = renderer->gameObject();
        // A soldier's gun stays as it is; an enemy's is shown and hidden with him.
        if (isPlayer() && gun && owner && (owner == gun || owner->IsChildOf(gun))) continue;
        if (keepParticles && owner && owner->GetComponent<engine::ParticleSystem>()) continue;
        renderer->setEnabled(enabled);
    }
}

void Character::showMe() {
    const GameManager* battle = battleOnGrid();
    if (battle && battle->revealingDudes) {
        definitelyShowMe();
        return;
    }
    if (!inPlayback(battle)) {
        if (look.isHidden) GameRecording::AddEvent(std::make_unique<RecEventRevealEnemy>(*this));
    } else {
        callContactIfNew(*this);
        BattleView::Get().setNameMarkerShown(*this, true);
        if (look.myHealthBlocks) look.myHealthBlocks->setEnabled(true);
        setRenderers(true, false);
        showSightLine(*this);
    }
    look.isHidden = false;
}

void Character::definitelyShowMe() {
    if (!inPlayback(battleOnGrid()) && look.isHidden)
        GameRecording::AddEvent(std::make_unique<RecEventRevealEnemy>(*this));
    callContactIfNew(*this);
    setRenderers(true, false);
    showSightLine(*this);
    look.isHidden = false;
    if (look.myHealthBlocks) look.myHealthBlocks->setEnabled(true);
}

void Character::hideMe() {
    setRenderers(false, true);
    if (isPlayer()) BattleView::Get().setNameMarkerShown(*this, false);
    if (look.myHealthBlocks) look.myHealthBlocks->setEnabled(false);
    look.isHidden = true;
}

void Character::showBody() {
    for (const engine::Ref<engine::Renderer>& r : look.bodyRenderers)
        if (r) r->setEnabled(true);
}

void Character::hideBody() {
    for (const engine::Ref<engine::Renderer>& r : look.bodyRenderers)
        if (r) r->setEnabled(false);
}

void Character::setMyRenderers() {
    look.myRenderers.clear();
    if (!gameObject()) return;
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        look.myRenderers.emplace_back(r);
    if (look.isNightvane && isPlayer()) NightvaneLook::MakeGoodGuy(*this);
}
