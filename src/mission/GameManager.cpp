#include "mission/GameManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ai/EnemyCharacter.h"
#include "combat/DeathAction.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Assert.h"
#include "engine/core/ResetRegistry.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/PathHelper.h"
#include "mission/Bomb.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"
#include "mission/Room.h"
#include "presentation/cameras/GameCamera.h"

engine::Ref<GameManager> GameManager::m;

void GameManager::Awake() {
    m = this;
}

void GameManager::OnDestroy() {
    if (m.get() == this) m.reset();
}

bool GameManager::isPlanningPhase() const {
    return state == GameState::ChoosingForTactic || state == GameState::SelectingSoldier ||
           state == GameState::FocusedOnSoldier;
}

bool GameManager::knownToBeWedged(const GridCell* door) const {
    return std::find(knownWedges.begin(), knownWedges.end(), door) != knownWedges.end();
}

void GameManager::revealRoom(Room& r) {
    if (std::find(revealedRooms.begin(), revealedRooms.end(), &r) != revealedRooms.end()) return;
    r.seeAllCells();
    revealedRooms.push_back(&r);
    if (!doingBombDefusal()) return;
    for (const engine::Ref<Bomb>& bomb : bombs) {
        STACKUP_ASSERT(bomb, "a destroyed bomb is still listed in the battle");
        if (!bomb || !bomb->isHidden || bomb->myGridCells.empty()) continue;
        if (bomb->myGridCells.front()->MyRoom() == &r) bomb->showMe();
    }
}

bool GameManager::propogateSound(GridCell& source, float intensity, bool canShareWithEnemies) {
    bool heard = false;
    for (const engine::Ref<EnemyCharacter>& enemy : enemyCharacters) {
        STACKUP_ASSERT(enemy, "a destroyed enemy is still listed in the battle");
        if (!enemy || enemy->isDead()) continue;
        GridCell* cell = enemy->MyGridCell();
        if (!cell || GridCell::LinearDistanceBetweenCells(*cell, source) > intensity) continue;
        enemy->hearSound(source, canShareWithEnemies);
        heard = true;
    }
    return heard;
}

void GameManager::ScheduleLogEvent(std::string evt, float val) {
    scheduledLogEvents.push_back({std::move(evt), val});
}

int32_t GameManager::filledItemSlots() const {
    int32_t filled = 0;
    for (const engine::Ref<PlayerCharacter>& s : playerCharacters)
        if (s) filled += int32_t(bool(s->itemOne)) + int32_t(bool(s->itemTwo));
    return filled;
}

void GameManager::addADeadEnemy(EnemyCharacter& eC) {
    deadEnemies.emplace_back(&eC);
}

namespace {
// The turn's action is over: playback keeps only its last moments and the kill camera replays the death.
void endTheTurnOn(GameManager& gm, const DeathAction& death) {
    GameRecording::currRoundTime = std::max(GameRecording::currRoundTime, 4.7f);
    gm.allActionOver = true;
    GameRecording::AddEvent(std::make_unique<RecEventKillcam>(death));
}
}  // namespace

void GameManager::playerDied(const DeathAction& death) {
    const bool someoneLeft =
        std::any_of(playerCharacters.begin(), playerCharacters.end(),
                    [](const engine::Ref<PlayerCharacter>& s) { return s && !s->isOutOfTheGame(); });
    if (!someoneLeft) {
        endTheTurnOn(*this, death);
        return;
    }
    for (const engine::Ref<EnemyCharacter>& enemy : enemyCharacters)
        if (enemy && enemy->isAlive()) enemy->playerDied(death);
}

void GameManager::enemyDied(const DeathAction& death) {
    ++enemiesKilledInTurn;
    ScheduleLogEvent("{hublane:event.kill:an enemy is killed}", 1);
    const bool allDead = std::all_of(enemyCharacters.begin(), enemyCharacters.end(),
                                     [](const engine::Ref<EnemyCharacter>& e) { return !e || e->isDead(); });
    if (allDead && currGameMode == int(GameMode::TerroristHunt)) {
        endTheTurnOn(*this, death);
        return;
    }
    for (const engine::Ref<EnemyCharacter>& enemy : enemyCharacters)
        if (enemy && enemy->isAlive() && death.victim) enemy->enemyDied(*death.victim);
}

namespace {
// A reference that was set (it holds a handle) but no longer resolves.
template <class T>
bool dangles(const engine::Ref<T>& ref) {
    return ref.id() != engine::HandleId{} && !ref;
}

template <class T>
void checkList(const std::vector<engine::Ref<T>>& list, const char* name,
               std::vector<std::string>& problems) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i]) problems.push_back(std::string(name) + "[" + std::to_string(i) + "] holds no object");
}
}  // namespace

std::vector<std::string> GameManager::Validate() const {
    std::vector<std::string> problems;
    checkList(playerCharacters, "playerCharacters", problems);
    checkList(enemyCharacters, "enemyCharacters", problems);
    checkList(bombs, "bombs", problems);
    checkList(revealedRooms, "revealedRooms", problems);
    if (dangles(extractionZone)) problems.push_back("extractionZone was destroyed");
    if (dangles(gameCamera)) problems.push_back("gameCamera was destroyed");
    return problems;
}

void GameManager::clearStaticVariables() {
    m.reset();
    GridManager::gridManager.reset();
    PathHelper::openCellHeap.reset();
    PathHelper::startCell = nullptr;
    PathHelper::targetCell = nullptr;
    Room::setAllRooms(std::nullopt);
}

namespace {
// The battle's and the grid's scene singletons go before another scene loads.
const engine::ResetRegistration kResetScene{"Battle singletons", engine::ResetScope::Scene,
                                            [] { GameManager::clearStaticVariables(); }};
void ResetMissionSettings() {
    GameManager::currGameMode = 0;
    GameManager::difficulty = 1;
    GameManager::useUav = false;
    GameManager::dbnoMode = true;
    GameManager::enemiesKilledInTurn = 0;
}
const engine::ResetRegistration kResetProcess{"Mission settings", engine::ResetScope::Process,
                                              ResetMissionSettings};
}  // namespace
