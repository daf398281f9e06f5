/*
 * Plays out one drink: beginRound takes the selected drink from the character and hands its
 * effects to a status, and nextFrameTick counts recording time down until he may shoot again and
 * the action ends.
 */
#include "ai/controllers/ChugEnergyDrinkAI.h"

#include <memory>

#include "campaign/PostActionPopup.h"
#include "combat/EnergyDrinkStatus.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/log/Log.h"
#include "mission/GameRecording.h"
#include "mission/RecEventChugDrink.h"

ChugEnergyDrinkAI::ChugEnergyDrinkAI(Character& dude) : character(&dude) {}

void ChugEnergyDrinkAI::beginRound() {
    Character* c = character.get();
    if (!c) return;
    CharacterAI::beginRound();
    c->body.isDefusing = false;
    ++PostActionPopup::consumablesUsed;
    ++PostActionPopup::energyUsed;
    ableToShoot = false;
    EquipmentPiece* drink = c->SelectedItem();
    // Without a drink no status is added, but the countdown still runs and gives back his fire.
    if (!drink || drink->consumableType != EquipmentPiece::ConsumableType::EnergyDrink) {
        engine::Log::Warning(c->gameObject()->name() + " has no energy drink selected");
        return;
    }
    // Noted before the selection is cleared.
    energyDrink = drink;
    c->setSelectedItem(nullptr);
    // The status owns all five bonuses: it adds them now and takes them back when it runs out.
    c->addStatusEffect(std::make_shared<EnergyDrinkStatus>(*c, drink->energyDrinkEffects));
    // Only a player's drink goes into the recording.
    if (auto* pc = dynamic_cast<PlayerCharacter*>(c))
        GameRecording::AddTimerEvent(std::make_unique<RecEventChugDrink>(*pc, *drink));
}

void ChugEnergyDrinkAI::nextFrameTick() {
    Character* c = character.get();
    if (!c) return;
    timeInAnimation -= GameRecording::recordingDeltaTime;
    // A drinker who dies meanwhile neither regains his fire nor ends the action here.
    if (timeInAnimation <= 0 && !c->isDead()) {
        ableToShoot = true;
        endAction();
    }
}
