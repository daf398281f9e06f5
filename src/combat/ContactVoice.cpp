/*
 * Queues one voice clip for the soldier at the front of the list, whether or not he is still in
 * the game.
 */
#include "combat/ContactVoice.h"

#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioController.h"
#include "engine/random/Random.h"
#include "mission/GameManager.h"

void ContactVoice::Play(const GameManager& battle) {
    if (battle.playerCharacters.empty()) return;
    const PlayerCharacter* first = battle.playerCharacters.front().get();
    if (!first) return;
    // Drawn after both early returns, so a silent call uses up no random number.
    float delay = engine::Random::Cosmetic().Range(kMinDelay, kMaxDelay);
    engine::AudioController::Play(first->look.voiceType + "Contact", kVolume, delay);
}
