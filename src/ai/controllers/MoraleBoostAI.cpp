/*
 * Gives the whole squad one boost, sized once from the leader's special rating and handed out as
 * four timed status effects per soldier. All of it happens in beginRound; endTurn only clears the
 * HUD icons, since each effect is built with its own duration. The icons are static state in
 * PlaybackShow, indexed by a soldier's position in the battle's list.
 */
#include "ai/controllers/MoraleBoostAI.h"

#include <memory>

#include "combat/AccuracyModifier.h"
#include "combat/PlayerCharacter.h"
#include "combat/RatingModifier.h"
#include "combat/Statistics.h"
#include "mission/GameManager.h"
#include "mission/PlaybackShow.h"

namespace {
constexpr float kBoostSeconds = 5;
}

MoraleBoostAI::MoraleBoostAI(Character& dude) : character(&dude) {}

void MoraleBoostAI::beginRound() {
    Character* leader = character.get();
    if (!leader) return;
    CharacterAI::beginRound();
    // Only a PlayerCharacter counts towards the special-action log and tally.
    if (auto* soldier = dynamic_cast<PlayerCharacter*>(leader)) {
        GameManager::ScheduleLogEvent(
            "{hublane:event.specialaction:a soldier uses any special (class-specific) action}", 1);
        ++soldier->specialActionsPerformed;
    }
    GameManager* battle = GameManager::m.get();
    if (!battle) return;
    // A leader without info is rated 0, and the boost is still handed out.
    const int32_t amount = Statistics::moraleBoostAmount(
        leader->record.myInfo ? float(leader->record.myInfo->special.rating) : 0.0f);
    for (size_t i = 0; i < battle->playerCharacters.size(); ++i) {
        PlayerCharacter* pc = battle->playerCharacters[i].get();
        // Skipped soldiers keep their index, so the icons of those after them stay in line.
        if (!pc || pc->isOutOfTheGame()) continue;
        pc->addStatusEffect(std::make_shared<AccuracyModifier>(*pc, amount, kBoostSeconds));
        pc->addStatusEffect(std::make_shared<ReactionModifier>(*pc, amount, kBoostSeconds));
        pc->addStatusEffect(std::make_shared<EvasionModifier>(*pc, amount, kBoostSeconds));
        pc->addStatusEffect(std::make_shared<SpecialModifier>(*pc, amount, kBoostSeconds));
        // Shown at once, outside the recording, like the icons' end below.
        if (i < PlaybackShow::statusIcons.size()) PlaybackShow::statusIcons[i] = true;
    }
    ableToShoot = false;
}

void MoraleBoostAI::endTurn() {
    CharacterAI::endTurn();
    PlaybackShow::statusIcons.fill(false);
}
