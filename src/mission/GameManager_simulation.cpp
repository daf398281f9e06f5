/*
 * Simulates a whole turn of battle in one go and leaves the result in the recording for playback.
 * startActionPhase readies the round and moves the state to PreCalculating; preCalculateTurn then
 * opens a recorded turn, lets the enemies choose their AIs and calls runFrameTick up to 150 times
 * before it closes the round through actionsDone and moves on to TurnPlayback. The steps share the
 * static clock in GameRecording (currRoundTime, currentFrame) and the allActionOver flag, which
 * ends the simulation loop early. executeTactics starts a round along similar lines, but opens no
 * recorded turn.
 */
#include <algorithm>
#include <memory>

#include "ai/EnemyCharacter.h"
#include "ai/orders/Tactic.h"
#include "combat/CharacterAI.h"
#include "combat/PlayerCharacter.h"
#include "combat/Squad.h"
#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "mission/BattleView.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/MissionEvent.h"
#include "mission/RecEventSightLineTargeting.h"
#include "planning/TutorialManager.h"
#include "planning/WorldDoor.h"

namespace {

// 30 ticks a second for 5 seconds gives 150 ticks, the upper limit of one simulated turn.
constexpr int32_t kTicksPerTurn = GameRecording::ticksPerSecond * 5;
// The bombs have gone off once the mission's timer is this low.
constexpr float kBombsGoOff = 0.005f;

engine::Vector3 simulatedPosition(const Character& c) {
    const engine::Object* body = c.place.virtuaMan.get();
    if (!body) body = c.gameObject();
    // A body at the root stands at its local position, read without a call: every character is sampled every
    // tick.
    return body->parent() ? body->transform().position() : body->transform().localPosition();
}

}  // namespace

// Finds the recording on this object or adds one on first use, then keeps it, so later calls skip
// the component lookup.
GameRecording& GameManager::recording() {
    if (!gameRecording) {
        GameRecording* own = gameObject()->GetComponent<GameRecording>();
        gameRecording = own ? own : gameObject()->AddComponent<GameRecording>();
    }
    return *gameRecording;
}

void GameManager::startActionPhase() {
    recording().clearObjectsToDestroyOnReplay();
    // A tactic still open is confirmed before preparePreCalculate executes the personal tactics
    // further down.
    if (Tactic* open = currentTactic.get()) open->confirm(true);
    // runFrameTick returns at once while the time scale is below 0.001, so a turn simulated at a
    // paused scale would record no samples.
    engine::Time::setTimeScale(1);
    enemiesKilledInTurn = 0;
    ordersNotCarriedOut.clear();
    preparePreCalculate();
}

// Works on the current battle in m and keeps a list without duplicates: a soldier already noted
// this turn is not added again, and enemies are ignored because the cast to PlayerCharacter fails
// for them.
void GameManager::NoteOrderNotCarriedOut(Character& character) {
    GameManager* battle = m.get();
    auto* soldier = dynamic_cast<PlayerCharacter*>(&character);
    if (!battle || !soldier) return;
    for (const engine::Ref<PlayerCharacter>& noted : battle->ordersNotCarriedOut)
        if (noted.get() == soldier) return;
    battle->ordersNotCarriedOut.emplace_back(soldier);
}

void GameManager::preparePreCalculate() {
    GameRecording& rec = recording();
    rec.currentPlaybackTime = -1;
    rec.currentEventIndex = 0;
    BattleView& view = BattleView::Get();
    view.releaseCameraForAction();
    // Drawn this frame; the turn is simulated on the next.
    view.setPreCalculatingShown(true);
    frameToStartRecording = engine::Time::frameCount() + 1;
    hideFootSquare();
    view.ToggleActiveSoldierMug(-1);
    GameRecording::currRoundTime = 0;
    state = GameState::PreCalculating;
    view.markFocusedRing(-1);
    for (const engine::Ref<PlayerCharacter>& ref : playerCharacters) {
        PlayerCharacter* pc = ref.get();
        if (!pc || pc->isOutOfTheGame()) continue;
        pc->aim.shotAtInCoverThisRound = false;
        if (pc->orders.myAI && pc->orders.personalTactic) pc->orders.personalTactic->execute();
        pc->forgetTacticsRemembered();
    }
    for (const engine::Ref<EnemyCharacter>& ref : enemyCharacters)
        if (EnemyCharacter* e = ref.get()) e->aim.shotAtInCoverThisRound = false;
}

void GameManager::preCalculateTurn() {
    GameRecording::currentFrame = 0;
    GameRecording& rec = recording();
    // The turn has to be open before anything below runs: CurrentTurn is dereferenced on the next
    // line, and events raised by doors, AIs and ticks are dropped while no turn is recording.
    rec.StartNewTurn();
    RecTurn& turn = *rec.CurrentTurn();
    for (const engine::Ref<MissionEvent>& event : missionEvents)
        if (event) event->recordTurnStartState();
    if (!isFirstTurn || doingExtraction()) {
        while (deadEnemies.size() > maxNumEnemiesDead) hideADeadEnemy();
    } else {
        applyDoorEntries();
    }
    // Door changes queued while planning take effect now, recorded for playback.
    if (WorldDoor::worldDoors)
        for (const engine::Ref<WorldDoor>& door : *WorldDoor::worldDoors)
            if (WorldDoor* d = door.get()) d->ApplyQueuedState();
    if (playerSquad) playerSquad->beginRound();
    chooseEnemyAIs();
    // A full turn runs ticks 0 to 149. If the action is over after tick 41, 42 ticks have been
    // counted, each path gets one closing sample, and the total ends at 43 frames.
    for (int32_t tick = 0; tick < kTicksPerTurn; ++tick) {
        GameRecording::currentFrame = tick;
        runFrameTick();
        ++turn.totalFramesRecorded;
        if (allActionOver) {
            for (const engine::Ref<PlayerCharacter>& pc : playerCharacters)
                if (pc) rec.AddEndGameCharacterState(Character::alignment::player, pc->record.recordingId);
            for (const engine::Ref<EnemyCharacter>& e : enemyCharacters)
                if (e) rec.AddEndGameCharacterState(Character::alignment::enemy, e->record.recordingId);
            ++turn.totalFramesRecorded;
            break;
        }
    }
    rec.FinishedRecordingTurn();
    // Runs after the last tick, because it resets the AIs and the round clock that the ticks work
    // with.
    actionsDone(false);
    BattleView::Get().setPreCalculatingShown(false);
    state = GameState::TurnPlayback;
    playedFirstReplay = false;
}

void GameManager::runFrameTick() {
    if (engine::Time::timeScale() < 0.001f) return;
    float& roundTime = GameRecording::currRoundTime;
    if (roundTime < 0) roundTime = 0;
    const float before = roundTime;
    roundTime += GameRecording::recordingDeltaTime;
    // Compares the time before this tick's advance, so the tick that brings the clock up to
    // timePerRound still plays out in full and the one after it closes the round.
    if (engine::Mathf::Approximately(before, timePerRound)) {
        actionsDone(false);
        return;
    }
    if (playerSquad) playerSquad->runFrameTick();
    for (const engine::Ref<EnemyCharacter>& ref : enemyCharacters) {
        EnemyCharacter* e = ref.get();
        if (!e) continue;
        // A dead enemy is still ticked when its AI is marked actsWhileDead; other dead enemies get
        // no tick but are still sampled below.
        const bool actsDead = e->orders.myAI && e->orders.myAI->actsWhileDead;
        if (e->isAlive() || (e->isDead() && actsDead)) e->runFrameTick();
    }

    // Samples, after everybody has acted this tick. The turn and the grid stay the same for all of them; the
    // sample is inlined into both loops.
    RecTurn* turn = recording().CurrentTurn();
    const GridManager* cells = Character::CellManager();
    auto sample = [ turn, cells ](Character & c) __attribute__((always_inline)) {
        // A standing character's direction of movement is set to its view, so its samples do not
        // keep the heading of an earlier walk.
        if (!c.body.isMoving) c.sight.directionOfMove = c.sight.directionOfView;
        GridCell* cell = c.MyGridCellOn(cells);
        RecWaypointPath* path = turn ? turn->path(c.record.myAlignment, c.record.recordingId) : nullptr;
        STACKUP_ASSERT(path, "a sample for a character without a recorded path");
        if (path) {
            const engine::Vector3 at = simulatedPosition(c);
            GameRecording::AddSample(*path, RecWaypoint{cell, at.x, at.z, c.sight.directionOfMove,
                                                        c.sight.directionOfView, c.MyAnimState(cell)});
            // The rollback comes after the tick's own sample has been appended, so it works on a
            // path that already includes this tick.
            if (c.place.markForCellRollback) path->RollBackToCell(cell);
        }
        // Cleared on every sample, so one request rolls the path back once and does not carry over
        // into the next tick.
        c.place.markForCellRollback = false;
    };
    for (const engine::Ref<PlayerCharacter>& pc : playerCharacters)
        if (pc) sample(*pc);
    for (const engine::Ref<EnemyCharacter>& e : enemyCharacters)
        if (e) sample(*e);

    if (playerSquad) {
        // The squad fires before the enemies. An enemy that its shots kill in this tick fails the
        // isAlive test in the loop below and does not fire back.
        playerSquad->collectActiveCharacters(tickShooters_);
        for (PlayerCharacter* pc : tickShooters_) {
            // A ghost does not shoot, but its status effects still run.
            if (!pc->body.isGhost) pc->shootGun();
            pc->runStatusEffects();
        }
    }
    for (const engine::Ref<EnemyCharacter>& ref : enemyCharacters) {
        EnemyCharacter* e = ref.get();
        if (!e || !e->isAlive()) continue;
        // A shot fired by a patrolling enemy sets the wait before his patrol resumes back to its
        // full number of turns.
        if (e->shootGun() && e->myPatrolInfo && e->myPatrolInfo->doesPatrol)
            e->numTurnsToResumePatrol = e->myPatrolInfo->turnsBeforeResumingPatrol;
        // A visible marksman's sight line follows his target. Recorded whether or not anything draws the
        // line, so the recording does not depend on the presentation.
        if (!e->look.isHidden && e->isMarksman)
            GameRecording::AddEvent(
                std::make_unique<RecEventSightLineTargeting>(*e, e->aim.personShootingAt.get()));
        e->runStatusEffects();
    }
    for (const engine::Ref<MissionEvent>& event : missionEvents)
        if (event) event->runFrameTick(*this);
    // The bombs tick before the timer, and the timer stands still once allActionOver is set, so an
    // end to the action reached on the last tick comes before the explosion.
    if (doingBombDefusal()) {
        for (const engine::Ref<Bomb>& bomb : bombs)
            if (bomb) bomb->runFrameTick(*this);
        if (!allActionOver) {
            timeForBombsToGoOff -= 1.0f / 30.0f;
            // A tick takes about 0.033 off the timer, well above the 0.005 threshold, so the small
            // remainder that float subtraction can leave does not delay the end by another tick.
            if (timeForBombsToGoOff <= kBombsGoOff) {
                actionsDone(false);
                // roundTime refers to currRoundTime, which actionsDone has just set to 0, so this
                // assignment must come after that call.
                roundTime = timePerRound;
                allActionOver = true;
            }
        }
    }
}

void GameManager::executeTactics() {
    state = GameState::ExecutingMove;
    GameRecording::currRoundTime = 0;
    if (isFirstTurn)
        for (const engine::Ref<PlayerCharacter>& pc : playerCharacters)
            if (pc) pc->leaveStackPose();
    for (const engine::Ref<PlayerCharacter>& ref : playerCharacters) {
        PlayerCharacter* pc = ref.get();
        if (!pc || pc->isOutOfTheGame()) continue;
        pc->aim.shotAtInCoverThisRound = false;
        if (pc->orders.myAI && pc->orders.personalTactic) pc->orders.personalTactic->execute();
    }
    for (const engine::Ref<EnemyCharacter>& ref : enemyCharacters)
        if (EnemyCharacter* e = ref.get()) e->aim.shotAtInCoverThisRound = false;
    if (playerSquad) playerSquad->beginRound();
    chooseEnemyAIs();
}

void GameManager::chooseEnemyAIs() {
    // After its first turn the tutorial's enemies follow the level's script instead of deciding.
    if (const TutorialManager* director = TutorialManager::i.get(); director && currentTurn != 1) {
        director->moveScriptedEnemies(*this);
        return;
    }
    for (const engine::Ref<EnemyCharacter>& ref : enemyCharacters) {
        EnemyCharacter* e = ref.get();
        if (!e || e->isDead()) continue;
        e->chooseAIForRound(*this);
        CharacterAI* ai = e->orders.myAI.get();
        if (!ai) continue;
        // The end cell is claimed inside the loop, so it is already taken when the next enemy
        // chooses.
        if (ai->endPlace && ai->endPlace->cell) ai->endPlace->cell->claim();
        ai->beginRound();
    }
}

void GameManager::actionsDone(bool /*endActionsEarly*/) {
    GameRecording::currRoundTime = 0;
    if (playerSquad) {
        playerSquad->endActions();
        playerSquad->clearAIs();
    }
    for (const engine::Ref<EnemyCharacter>& ref : enemyCharacters) {
        EnemyCharacter* e = ref.get();
        if (!e || !e->isAlive()) continue;
        if (CharacterAI* ai = e->orders.myAI.get()) {
            if (ai->takingAction) ai->endAction();
            // The AI is read again instead of reusing the pointer above, since endAction may have
            // dropped or replaced it.
            if (CharacterAI* still = e->orders.myAI.get()) still->endTurn();
            e->orders.myAI.reset();
        }
        e->statusEffectsEndTurn();
        e->knowledge.forgetSounds();
    }
    BattleView::Get().UpdateSoldierHealthOverlays();
    for (const engine::Ref<PlayerCharacter>& ref : playerCharacters) {
        PlayerCharacter* pc = ref.get();
        if (!pc) continue;
        // Counts down first and sets afterwards: a cooldown of 1 falls to 0, and a soldier at
        // level 14 or below on Suppression then goes back to 1, so the new cooldown is not used up
        // in the same call.
        if (pc->firstTacticCooldown > 0) --pc->firstTacticCooldown;
        if (pc->orders.tacticVariation == Character::TacticVariation::Suppression && pc->record.myInfo &&
            pc->record.myInfo->level <= 14)
            pc->firstTacticCooldown = 1;
    }
}

// Dead enemies leave from the front of the list. The entry is erased even when its reference is
// empty, so the loop in preCalculateTurn gets shorter with each call.
void GameManager::hideADeadEnemy() {
    if (deadEnemies.empty()) return;
    if (EnemyCharacter* oldest = deadEnemies.front().get()) oldest->hideMe();
    deadEnemies.erase(deadEnemies.begin());
}
