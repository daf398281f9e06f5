// The instant replay of the last turn and the return from it.
#include "ai/EnemyCharacter.h"
#include "ai/orders/Tactic.h"
#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioCategory.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/PlaybackShow.h"
#include "planning/ZedezuingReorderer.h"
#include "shell/PoolManager.h"
#include "shell/PooledObject.h"

namespace {
// While planning, the world nearly stands still.
constexpr float kPlanningTimeScale = 0.0001f;

void resetSoundPitch() {
    if (engine::AudioCategory* sfx = engine::AudioController::GetCategory("SFX")) sfx->setPitch(1);
}

// A replay starts from a clean slate of pooled visuals: the ticking ones go back to their pools and every
// copy is switched off with the pool manager's children (the manager itself stays on), until playback
// ends; what playback spawns meanwhile is switched on as it is taken.
void restPools() {
    PoolManager* pools = PoolManager::p.get();
    if (!pools) return;
    pools->clearTickingObjects();
    pools->gameObject()->ForEachInHierarchy([](engine::Object& o) { o.SetActive(false); });
    pools->gameObject()->SetActive(true);
}

// At the end of the replay the copies still in play (names, markers) show again.
void wakePools() {
    PoolManager* pools = PoolManager::p.get();
    if (!pools) return;
    for (PooledObject* pooled : pools->gameObject()->GetComponentsInChildren<PooledObject>(true))
        if (pooled->inPlay)
            pooled->gameObject()->ForEachInHierarchy([](engine::Object& o) { o.SetActive(true); });
}
}  // namespace

void GameManager::instantReplay() {
    if (isFirstTurn) return;
    if (state != GameState::ChoosingForTactic && state != GameState::GameOver) return;
    BattleView& view = BattleView::Get();
    if (state == GameState::GameOver) {
        allActionOver = true;
        // The replayed kill camera counts its five seconds again.
        view.restartKillCamClock();
        // After the mission's end a replay plays only from the post-action popup.
        if (!view.postActionPopupShown()) return;
        view.setPostActionPopupShown(false);
    }
    if (Tactic* open = currentTactic.get()) open->cancel();
    currentTactic.reset();
    hideFootSquare();
    playedFirstReplay = true;
    state = GameState::TurnPlayback;
    recording().restartPlayback();
    engine::Time::setTimeScale(1);
    resetSoundPitch();
    doingInstantReplay = true;
    restPools();
    recording().destroyOnReplay();
    view.hideReplayButtons();
    for (const engine::Ref<PlayerCharacter>& pc : playerCharacters)
        if (pc) pc->life.timeDiedVisual = -1;
    for (const engine::Ref<EnemyCharacter>& e : enemyCharacters)
        if (e) e->life.timeDiedVisual = -1;
}

void GameManager::instantReplayDone() {
    resetSoundPitch();
    wakePools();
    // After the mission's end the playback's end returns to GameOver by itself.
    if (missionOver) return;
    doingInstantReplay = false;
    BattleView& view = BattleView::Get();
    if (!TutorialRunning()) view.showReplayButton();
    engine::Time::setTimeScale(kPlanningTimeScale);
    view.afterInstantReplay();
    hideOverShoulderObjects();
    // The replay showed the turn's deaths again: whoever is still in the game stands once more, the last
    // portrait first.
    const std::vector<int32_t> bySlot = ZedezuingReorderer::breachOrder(
        view.doorEntryManager() ? view.doorEntryManager()->reorderer.get() : nullptr);
    for (auto slot = bySlot.rbegin(); slot != bySlot.rend(); ++slot) {
        PlayerCharacter* pc =
            size_t(*slot) < playerCharacters.size() ? playerCharacters[size_t(*slot)].get() : nullptr;
        if (!pc || pc->isOutOfTheGame()) continue;
        // The death look the replay left (its name label is down with it) is undone.
        if (const PlaybackShow::Look* look = PlaybackShow::findLook(*pc); look && (look->dead || look->down))
            pc->reviveAfterReplay();
    }
    // Planning goes on where it was: the focused soldier's order is open again.
    if (PlayerCharacter* focused = currentlyFocusedOnSoldier.get()) FocusOnSoldierNoCameraMove(*focused);
    view.UpdateManBarTactics();
}
