/*
 * Uses up a sniper support item and hits the chosen enemy with a random amount of damage, all
 * within beginRound. The counters and the item are dealt with before the enemy is looked up, so a
 * call that finds nobody still spends them.
 */
#include "ai/controllers/SniperTargetAI.h"

#include "campaign/PostActionPopup.h"
#include "combat/Character.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "mission/PlaybackShow.h"

namespace {

bool isSniperSupport(const EquipmentPiece* piece) {
    return piece && piece->consumableType == EquipmentPiece::ConsumableType::Sniper;
}

}  // namespace

SniperTargetAI::SniperTargetAI(Character& dude, Character* enemy) : character(&dude), enemyCharacter(enemy) {}

void SniperTargetAI::beginRound() {
    Character* c = character.get();
    if (!c) return;
    CharacterAI::beginRound();
    ++PostActionPopup::consumablesUsed;
    ++PostActionPopup::sniperUsed;
    // The second slot's support is called in first.
    if (isSniperSupport(c->gear.itemTwo.get())) {
        // The item moves to the backup before its slot is emptied, so the piece stays reachable.
        // Only one slot is emptied, even if both hold a sniper.
        c->gear.backupTwo = c->gear.itemTwo;
        c->gear.itemTwo = nullptr;
    } else if (isSniperSupport(c->gear.itemOne.get())) {
        c->gear.backupOne = c->gear.itemOne;
        c->gear.itemOne = nullptr;
    }
    Character* enemy = enemyCharacter.get();
    if (!enemy) {
        engine::Log::Warning(c->gameObject()->name() + " called a sniper strike on nobody");
        return;
    }
    strikeDamage = engine::Random::Game().Range(250, 351);
    // Shown at once, outside the recording: the strike's critical ticker over the enemy and the shot's crack.
    const engine::Vector3 at = enemy->place.virtuaMan ? enemy->place.virtuaMan->transform().position()
                                                      : enemy->transform().position();
    // The ticker's place is drawn from a separate stream, so that the show does not shift the game
    // stream the damage came from.
    engine::Random& looks = engine::Random::Cosmetic();
    const engine::Vector3 offset{looks.Range(-0.5f, 0.5f), looks.Range(2.0f, 2.5f), looks.Range(-0.5f, 0.5f)};
    PlaybackShow::add(PlaybackShow::Cue::Ticker, "crit", at + offset).amount = strikeDamage;
    PlaybackShow::add(PlaybackShow::Cue::Sound, "M4Shot", at);
    enemy->takeDamage(strikeDamage, Character::damageType::sniper, engine::Vector3{0, 0, 0}, c);
    // Asked only after the damage is dealt, so that a fatal strike counts as the caller's kill.
    if (enemy->isDead()) ++c->life.numKills;
}
