#include "ai/controllers/SniperTargetAI.h"

#include "campaign/PostActionPopup.h"
#include "combat/Character.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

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
    if (isSniperSupport(c->itemTwo.get())) {
        c->backupTwo = c->itemTwo;
        c->itemTwo = nullptr;
    } else if (isSniperSupport(c->itemOne.get())) {
        c->backupOne = c->itemOne;
        c->itemOne = nullptr;
    }
    Character* enemy = enemyCharacter.get();
    if (!enemy) {
        engine::Log::Warning(c->gameObject()->name() + " called a sniper strike on nobody");
        return;
    }
    strikeDamage = engine::Random::Game().Range(250, 351);
    enemy->takeDamage(strikeDamage, Character::damageType::sniper, engine::Vector3{0, 0, 0}, c);
    if (enemy->isDead()) ++c->numKills;
}
