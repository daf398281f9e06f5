/*
 * Holds the mission-end values and copies them, with a fresh count of the squad's wounds, into the
 * static counters of PostActionPopup.
 */
#include "campaign/GameEnd.h"

#include "campaign/PostActionPopup.h"
#include "combat/PlayerCharacter.h"
#include "combat/Squad.h"
#include "engine/core/ResetRegistry.h"
#include "mission/GameManager.h"

// These starting values are repeated in ResetValues and must be kept the same there.
GameEnd::endType GameEnd::howEnded = GameEnd::endType::victory;
int32_t GameEnd::silverRewarded = 0;
float GameEnd::timeStarted = 0;

void GameEnd::PARValues() {
    using P = PostActionPopup;
    // Clearing first keeps a second call from adding to the earlier count.
    P::wounded = P::criticallyWounded = P::consumablesUsed = P::advmedpackUsed = P::medpackUsed = 0;
    P::fragsUsed = P::flashUsed = P::energyUsed = P::sniperUsed = 0;
    GameManager* gm = GameManager::m.get();
    if (gm && gm->playerSquad)
        for (const engine::Ref<PlayerCharacter>& ref : gm->playerSquad->characters) {
            const PlayerCharacter* pc = ref.get();
            if (!pc) continue;
            // A character who is not alive counts as critical only, so nobody is counted twice.
            if (!pc->isAlive())
                ++P::criticallyWounded;
            else if (pc->isInjured())
                ++P::wounded;
        }
    P::totalSilver = silverRewarded;
}

void GameEnd::ResetValues() {
    howEnded = endType::victory;
    silverRewarded = 0;
    timeStarted = 0;
}

namespace {
// Constructing this static object registers the reset before it is needed.
const engine::ResetRegistration kReset{"GameEnd values", engine::ResetScope::Process,
                                       [] { GameEnd::ResetValues(); }};
}  // namespace
