#include "mission/Bomb.h"

#include <algorithm>
#include <memory>

#include "ai/EnemyCharacter.h"
#include "campaign/AchievementManager.h"
#include "combat/DeathAction.h"
#include "combat/PlayerCharacter.h"
#include "combat/Squad.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"
#include "mission/RecEventBombTimeChange.h"
#include "mission/RecEventRevealBomb.h"

void Bomb::runFrameTick() {
    if (myState != BombState::active) return;
    const float dt = GameRecording::recordingDeltaTime;
    std::vector<PlayerCharacter*> guysDefusing;
    if (GameManager* gm = GameManager::m.get(); gm && gm->playerSquad) {
        for (const engine::Ref<PlayerCharacter>& ref : gm->playerSquad->characters) {
            PlayerCharacter* pc = ref.get();
            if (!pc || !pc->isAlive() || !pc->isDefusing) continue;
            GridCell* cell = pc->MyGridCell();
            if (cell && isCellAdjacent(*cell)) guysDefusing.push_back(pc);
        }
    }
    if (guysDefusing.empty())
        timeLeftToDefuse = std::min(timeLeftToDefuse + 0.5f * dt, timeToDefuseTotal);
    else if (defuse(guysDefusing))
        becomeDefused(*guysDefusing.back());
    GameRecording::AddEvent(std::make_unique<RecEventBombTimeChange>(*this));
}

bool Bomb::isCellAdjacent(const GridCell& cell) const {
    if (myState == BombState::defused) return false;
    return std::any_of(myGridCells.begin(), myGridCells.end(), [&](const GridCell* own) {
        return own && GridCell::LinearDistanceBetweenCells(*own, cell) < 1.1f;
    });
}

bool Bomb::defuse(const std::vector<PlayerCharacter*>& guysDefusing) {
    if (!hasStartedDefusal) {
        hasStartedDefusal = true;
        enemiesSpawnAndMove(guysDefusing);
    }
    const float dt = GameRecording::recordingDeltaTime;
    timeLeftToDefuse -= (1.0f + additionalGuyRateMod * float(guysDefusing.size() - 1)) * dt;
    if (numWavesSpawned == 1 && timeLeftToDefuse <= timeToTrigger2ndWave) enemiesSpawnAndMove(guysDefusing);
    if (timeLeftToDefuse > 0) return false;
    for (PlayerCharacter* pc : guysDefusing) pc->isDefusing = false;
    return true;
}

void Bomb::enemiesSpawnAndMove(const std::vector<PlayerCharacter*>& /*guysDefusing*/) {
    ++numWavesSpawned;
    GameManager* gm = GameManager::m.get();
    if (!gm) return;
    // The wave comes from the reserve pool at the free entry cells; every enemy in play, the new ones
    // included, is alerted to the defusal.
    gm->spawnNewEnemies(this);
    for (const engine::Ref<EnemyCharacter>& ref : gm->enemyCharacters)
        if (EnemyCharacter* e = ref.get(); e && !e->isDead()) e->isAlerted = true;
}

void Bomb::becomeDefused(PlayerCharacter& defuser) {
    myState = BombState::defused;
    AchievementManager::bombDefused();
    for (GridCell* cell : myGridCells)
        if (cell) cell->setBombFlag(false);
    GameManager* gm = GameManager::m.get();
    if (!gm) return;
    const bool anyActive = std::any_of(gm->bombs.begin(), gm->bombs.end(),
                                       [](const engine::Ref<Bomb>& b) { return b && b->isntDefused(); });
    if (anyActive) return;
    GameRecording::currRoundTime = std::max(GameRecording::currRoundTime, 4.7f);
    gm->allActionOver = true;
    DeathAction closing(Character::damageType::defusal, &defuser, defuser, {0, 0, 0}, 0);
    closing.bomb = this;
    GameRecording::AddEvent(std::make_unique<RecEventKillcam>(closing));
}

void Bomb::showMe() {
    GameManager* gm = GameManager::m.get();
    const bool inPlayback = gm && gm->state == GameManager::GameState::TurnPlayback;
    if (isHidden && !inPlayback) GameRecording::AddEvent(std::make_unique<RecEventRevealBomb>(*this));
    isHidden = false;
    for (GridCell* cell : myGridCells)
        if (cell) cell->seen();
}

void Bomb::definitelyShowMe() {
    if (isHidden) RecEventRevealBomb(*this).execute();
    isHidden = false;
    for (GridCell* cell : myGridCells)
        if (cell) cell->seen();
}

void Bomb::hideMe() {
    isHidden = true;
}

void Bomb::startInBattle() {
    numWavesSpawned = 0;
    timeToTrigger2ndWave = timeToDefuseTotal * GameManager::percDefusalFor2ndWave;
    for (GridCell* cell : myGridCells) {
        if (!cell) continue;
        if (cell->height < 1) {
            cell->height = 1;
            cell->setBombFlag(true);
        }
        cell->setPassableFlag(false);
    }
    hideMe();
    visualTimeLeftToDefuse = timeLeftToDefuse;
}

std::vector<GridCell*> Bomb::adjacentCells() const {
    std::vector<GridCell*> out;
    for (const GridCell* own : myGridCells)
        if (own)
            for (GridCell* next : own->GetDirectlyAdjacentCells())
                if (next && (next->passable() || next->isDoor())) out.push_back(next);
    return out;
}
