/*
 * Carries a bomb through a battle: the state of its cells and model at set-up, the timer while
 * soldiers defuse it, the enemy waves that answer, and the end of the action once no bomb is
 * active. startInBattle expects myGridCells and the total time to be filled in already, and fixes
 * the threshold that defuse later compares against. From then on runFrameTick drives the work,
 * calling defuse and, once the time is used up, becomeDefused. Timer changes and reveals outside
 * playback go out as recorded events, while hideMe acts directly on the renderers and on
 * PlaybackShow's list.
 */
#include "mission/Bomb.h"

#include <algorithm>
#include <memory>

#include "ai/EnemyCharacter.h"
#include "campaign/AchievementManager.h"
#include "combat/DeathAction.h"
#include "combat/PlayerCharacter.h"
#include "combat/Squad.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "grid/GridCell.h"
#include "grid/GridCellWorld.h"
#include "grid/GridManager.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/PlaybackShow.h"
#include "mission/RecEvent.h"
#include "mission/RecEventBombTimeChange.h"
#include "mission/RecEventRevealBomb.h"

void Bomb::runFrameTick(GameManager& battle) {
    // A defused or exploded bomb neither regains time nor records another time change.
    if (myState != BombState::active) return;
    const float dt = GameRecording::recordingDeltaTime;
    std::vector<PlayerCharacter*> guysDefusing;
    if (battle.playerSquad) {
        for (const engine::Ref<PlayerCharacter>& ref : battle.playerSquad->characters) {
            PlayerCharacter* pc = ref.get();
            if (!pc || !pc->isAlive() || !pc->body.isDefusing) continue;
            GridCell* cell = pc->MyGridCell();
            if (cell && isCellAdjacent(*cell)) guysDefusing.push_back(pc);
        }
    }
    // Idle time gives back half a second per second, capped at the total: with a total of 10, 4
    // left becomes 5 after two idle seconds.
    if (guysDefusing.empty())
        timeLeftToDefuse = std::min(timeLeftToDefuse + 0.5f * dt, timeToDefuseTotal);
    else if (defuse(battle, guysDefusing))
        becomeDefused(battle, *guysDefusing.back());
    // Recorded on idle ticks too, and on the tick that defuses the bomb, because the state was
    // tested only at the top.
    GameRecording::AddEvent(std::make_unique<RecEventBombTimeChange>(*this));
}

bool Bomb::isCellAdjacent(const GridCell& cell) const {
    if (myState == BombState::defused) return false;
    // With side neighbours 1 apart, 1.1 lets them in with some rounding slack and keeps out
    // diagonals at about 1.41.
    return std::any_of(myGridCells.begin(), myGridCells.end(), [&](const GridCell* own) {
        return own && GridCell::LinearDistanceBetweenCells(*own, cell) < 1.1f;
    });
}

bool Bomb::defuse(GameManager& battle, const std::vector<PlayerCharacter*>& guysDefusing) {
    // The flag stays set when work pauses, so resuming does not bring the first wave again.
    if (!hasStartedDefusal) {
        hasStartedDefusal = true;
        enemiesSpawnAndMove(battle, guysDefusing);
    }
    const float dt = GameRecording::recordingDeltaTime;
    // Three defusers take off 1.2 seconds per second (1 + 0.1 * 2). The list must hold at least
    // one: size() - 1 is unsigned and would wrap on an empty list.
    timeLeftToDefuse -= (1.0f + additionalGuyRateMod * float(guysDefusing.size() - 1)) * dt;
    // The count is 1 only between the two waves, so time regained and worked off again past the
    // threshold brings no third wave.
    if (numWavesSpawned == 1 && timeLeftToDefuse <= timeToTrigger2ndWave)
        enemiesSpawnAndMove(battle, guysDefusing);
    if (timeLeftToDefuse > 0) return false;
    for (PlayerCharacter* pc : guysDefusing) pc->body.isDefusing = false;
    return true;
}

void Bomb::enemiesSpawnAndMove(GameManager& battle, const std::vector<PlayerCharacter*>& guysDefusing) {
    ++numWavesSpawned;
    // The wave comes from the reserve pool at the free entry cells; every enemy in play, the new ones
    // included, learns of the defusers, is alerted and, unless he holds a marksman's post, pursues.
    battle.spawnNewEnemies(this);
    for (const engine::Ref<EnemyCharacter>& ref : battle.enemyCharacters) {
        EnemyCharacter* e = ref.get();
        if (!e || e->isDead()) continue;
        const bool full = e->personality && e->personality->specialKnowledge.gainsFullKnowedgeOfPlayersSeen;
        for (PlayerCharacter* defuser : guysDefusing)
            if (defuser) e->knowledge.seeSoldier(*defuser, full);
        e->becomeAlerted();
        if (!e->isMarksman) e->assignPursuitAI();
    }
}

void Bomb::becomeDefused(GameManager& battle, PlayerCharacter& defuser) {
    // Set before the search below, which would otherwise count this bomb as still active and never
    // end the action.
    myState = BombState::defused;
    AchievementManager::bombDefused();
    for (GridCell* cell : myGridCells)
        if (cell) cell->setBombFlag(false);
    const bool anyActive = std::any_of(battle.bombs.begin(), battle.bombs.end(),
                                       [](const engine::Ref<Bomb>& b) { return b && b->isntDefused(); });
    // While another bomb is active the round goes on: no kill camera is recorded and the action is
    // not declared over.
    if (anyActive) return;
    // Only ever raises the time: 2.0 becomes 4.7, while 6.0 stays.
    GameRecording::currRoundTime = std::max(GameRecording::currRoundTime, 4.7f);
    battle.allActionOver = true;
    GameRecording::AddEvent(
        std::make_unique<RecEventKillcam>(DeathAction(Character::damageType::defusal, defuser, *this)));
}

void Bomb::showMe() {
    GameManager* gm = GameManager::m.get();
    const bool inPlayback = gm && gm->state == GameManager::GameState::TurnPlayback;
    // Both tests read isHidden before it is cleared, so repeated calls reveal once, while the
    // cells' seen() runs on every call.
    if (isHidden && !inPlayback) GameRecording::AddEvent(std::make_unique<RecEventRevealBomb>(*this));
    // Playback shows it as its reveal event does, with the squad's call.
    if (isHidden && inPlayback) RecEventRevealBomb(*this).execute();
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
    hideMyPin();
    for (const engine::Ref<engine::Renderer>& r : myRenderers)
        if (r) r->setEnabled(false);
    isHidden = true;
    auto& shown = PlaybackShow::shownBombs;
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [&](const engine::Ref<Bomb>& b) { return b.get() == this; }),
                shown.end());
}

void Bomb::spawnMyPin(int32_t number) {
    myPinNumber = std::to_string(number + 1);
    // The null view returns no pin, so a later call asks again; an existing pin is kept and only
    // its text changes.
    if (!myPin) myPin = BattleView::Get().spawnBombPin(*this);
}

void Bomb::hideMyPin() {
    if (engine::Object* pin = myPin.get()) pin->SetActive(false);
}

void Bomb::setMyRenderers() {
    myRenderers.clear();
    if (!gameObject()) return;
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        myRenderers.emplace_back(r);
}

void Bomb::toggleUAVMode(bool enable, const std::vector<std::shared_ptr<engine::Material>>& uavMaterials) {
    if (enable) {
        // Own materials are stored in renderer order before the swap; switching off hands them
        // back in that order and empties the store, so switching off again changes nothing.
        allMaterials_.clear();
        for (const engine::Ref<engine::Renderer>& r : myRenderers) {
            if (!r) continue;
            allMaterials_.push_back(r->sharedMaterials());
            r->setSharedMaterials(uavMaterials);
        }
        return;
    }
    size_t k = 0;
    for (const engine::Ref<engine::Renderer>& r : myRenderers)
        if (r && k < allMaterials_.size()) r->setSharedMaterials(allMaterials_[k++]);
    allMaterials_.clear();
}

// An invisible half-cover block on a bomb cell, for what casts against the level (it is not the cell's own
// object).
void Bomb::placeBlocker(GridCell& cell) {
    GridManager* grids = GridManager::current();
    const GridCellWorld* blueprint = grids ? grids->halfCellBlueprint.get() : nullptr;
    // Without a usable blueprint a bare object takes its place, which is why the position is set
    // again and the components are checked below.
    engine::Object* block = blueprint && blueprint->gameObject()
                                ? engine::Object::Instantiate(*blueprint->gameObject(), cell.position(),
                                                              engine::Quaternion::identity())
                                : engine::Object::Create("BombWorldCell");
    block->setName("BombWorldCell");
    block->transform().setPosition(cell.position());
    block->transform().setLocalScale({1, 2, 1});
    block->setLayer(12);
    if (engine::Renderer* r = block->GetComponent<engine::Renderer>()) r->setEnabled(false);
    if (GridCellWorld* world = block->GetComponent<GridCellWorld>()) world->rendererEnabled = false;
}

void Bomb::startInBattle() {
    numWavesSpawned = 0;
    // A share of the total, not of the time left: with a total of 10 and a share of 0.5 the second
    // wave would come at 5 seconds left.
    timeToTrigger2ndWave = timeToDefuseTotal * GameManager::percDefusalFor2ndWave;
    for (GridCell* cell : myGridCells) {
        if (!cell) continue;
        if (cell->height < 1) {
            cell->setHeightValue(1);
            cell->setBombFlag(true);
        }
        // Applies to tall cells too, which keep their height and get no bomb flag here.
        cell->setPassableFlag(false);
        placeBlocker(*cell);
    }
    // Must come before hideMe, which switches off only the renderers already gathered in
    // myRenderers.
    setMyRenderers();
    hideMe();
    visualTimeLeftToDefuse = timeLeftToDefuse;
}

// After startInBattle the bomb's own cells are impassable, so a bomb of several cells does not
// list them as neighbours unless one is a door.
std::vector<GridCell*> Bomb::adjacentCells() const {
    std::vector<GridCell*> out;
    for (const GridCell* own : myGridCells)
        if (own)
            for (GridCell* next : own->GetDirectlyAdjacentCells())
                if (next && (next->passable() || next->isDoor())) out.push_back(next);
    return out;
}
