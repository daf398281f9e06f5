#include "mission/RecEventBecomeConfused.h"

#include "ai/EnemyCharacter.h"
#include "campaign/AchievementManager.h"
#include "mission/GameManager.h"
#include "mission/PlaybackShow.h"

RecEventBecomeConfused::RecEventBecomeConfused(EnemyCharacter& v, bool e) : victim(&v), enable(e) {
    // Each stun counts once, when it happens; its end counts nothing.
    if (enable && GameManager::m) {
        GameManager::m->ScheduleLogEvent("{hublane:event.stun:an enemy is stunned}", 1);
        AchievementManager::enemiesStunned(1);
    }
}

void RecEventBecomeConfused::execute() {
    EnemyCharacter* enemy = victim.get();
    if (!enemy) return;
    PlaybackShow::lookOf(*enemy).confused = enable;
    // The stun look; the turn-start records restore it before each playback.
    enemy->body.isFlashed = enable;
}
