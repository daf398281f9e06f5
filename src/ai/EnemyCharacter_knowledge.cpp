/*
 * Keeps what an enemy knows about player soldiers, sounds and deaths, and turns sights, noises,
 * shots and deaths into alertness. Most triggers pass through becomeAlerted, which sets the
 * reaction delay and the patrol countdown, and then store what was learned in knowledge. Enemies
 * also pass knowledge on: a sound made by a fellow enemy, or the sight of a dead one, copies over
 * the soldiers that one knew. Sounds and deaths expire by turn count, while entries for soldiers
 * are not aged here.
 */
#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "combat/PlayerCharacter.h"
#include "combat/Statistics.h"
#include "engine/random/Random.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "grid/LineHelper.h"
#include "grid/PathHelper.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEventEnemyAlerted.h"

EnemyCharacter::SoldierKnowledge::SoldierKnowledge(PlayerCharacter& guy, bool fullKnowledge)
    : soldier(&guy),
      hasFullKnowledge(fullKnowledge),
      lastKnownCell(guy.MyGridCell()),
      lastKnownDirection(guy.sight.directionOfView) {}

GridCell* EnemyCharacter::SoldierKnowledge::believedCell() const {
    PlayerCharacter* pc = soldier.get();
    // Full knowledge follows the soldier's present cell. Otherwise the answer is the cell of the
    // last sighting, which may be null if he stood on none.
    if (hasFullKnowledge && pc) return pc->MyGridCell();
    return lastKnownCell;
}

void EnemyCharacter::Knowledge::seeSoldier(PlayerCharacter& seenGuy, bool gainsFullKnowledge) {
    // One entry per soldier: a repeated sighting updates it rather than piling up entries, which the
    // readers would count once each.
    for (SoldierKnowledge& entry : knownPlayerSoldiers) {
        if (entry.soldier.get() != &seenGuy) continue;
        entry.lastKnownCell = seenGuy.MyGridCell();
        entry.lastKnownDirection = seenGuy.sight.directionOfView;
        return;
    }
    knownPlayerSoldiers.emplace_back(seenGuy, gainsFullKnowledge);
}

// The result points into the list, so a later seeSoldier that adds an entry can leave it dangling.
// Null means the soldier is unknown.
const EnemyCharacter::SoldierKnowledge* EnemyCharacter::Knowledge::entryFor(
    const PlayerCharacter& guy) const {
    for (const SoldierKnowledge& entry : knownPlayerSoldiers)
        if (entry.soldier.get() == &guy) return &entry;
    return nullptr;
}

void EnemyCharacter::Knowledge::observeDeath(GridCell& c, const EnemyCharacter& notingEnemy) {
    // Each call adds an entry, also for a cell already listed, and its lifetime comes from the
    // personality of the enemy who notes it.
    deathsAwareOf.emplace_back(c, notingEnemy.personality->deathCellWeights.turnsRememberDeath);
}

void EnemyCharacter::Knowledge::forgetSounds() {
    // Deaths age here as well as sounds. An entry with 3 turns survives two calls and is removed
    // by the third.
    for (SoundKnowledge& s : soundsHeard) --s.turnsToRemember;
    std::erase_if(soundsHeard, [](const SoundKnowledge& s) { return s.turnsToRemember <= 0; });
    for (DeathKnowledge& d : deathsAwareOf) --d.turnsToRemember;
    std::erase_if(deathsAwareOf, [](const DeathKnowledge& d) { return d.turnsToRemember <= 0; });
}

void EnemyCharacter::becomeAlerted() {
    // Only the change to alerted sets the reaction delay, so repeated sightings do not restart it.
    // A walk at factor 0.3 is raised to 0.5, while one at 0.8 keeps its pace.
    if (!isAlerted) {
        if (auto* move = dynamic_cast<MoveAlongCurvedPathAI*>(orders.myAI.get());
            move && move->moveSpeedFactor < 0.5f)
            move->changeSpeedFactor(0.5f);
        aim.timeBeforeCanAcquire = Statistics::TimeToReactToShot(float(ModifiedReaction()));
    }
    // Refilled on every call, so each new trigger postpones the return to patrol.
    if (myPatrolInfo && myPatrolInfo->doesPatrol)
        numTurnsToResumePatrol = myPatrolInfo->turnsBeforeResumingPatrol;
    isAlerted = true;
    GameRecording::AddEvent(std::make_unique<RecEventEnemyAlerted>(*this));
}

bool EnemyCharacter::checkIfSeeTargetPerson(PlayerCharacter& target) {
    if (target.body.isGhost) return false;
    GridCell* cell = target.MyGridCell();
    bool seen = cell && canSeeTargetCell(*cell);
    // A leaning soldier can also be spotted through the cell he leans into, even when his own cell
    // is out of view.
    if (!seen && target.body.isLeaning && target.sight.cellLeaningInto)
        seen = canSeeTargetCell(*target.sight.cellLeaningInto);
    if (!seen) return false;
    becomeAlerted();
    knowledge.seeSoldier(target, personality->specialKnowledge.gainsFullKnowedgeOfPlayersSeen);
    return true;
}

bool EnemyCharacter::checkIfAlerted() {
    GameManager* gm = GameManager::m.get();
    if (!gm) return false;
    for (const engine::Ref<PlayerCharacter>& ref : gm->playerCharacters) {
        PlayerCharacter* pc = ref.get();
        if (!pc || pc->isOutOfTheGame()) continue;
        // The first soldier seen ends the search, so one call records at most one sighting.
        if (checkIfSeeTargetPerson(*pc)) return true;
    }
    return false;
}

bool EnemyCharacter::hearSound(GridCell& source, bool shareWithEnemies) {
    Character* first = source.occupants.empty() ? nullptr : source.occupants.front().get();
    if (shareWithEnemies && first && first->isEnemy()) {
        // Copied first: seeSoldier may add to our own list, never to the other enemy's.
        const std::vector<SoldierKnowledge> told =
            static_cast<EnemyCharacter*>(first)->knowledge.knownPlayerSoldiers;
        for (const SoldierKnowledge& entry : told)
            if (PlayerCharacter* pc = entry.soldier.get()) knowledge.seeSoldier(*pc);
    }
    GridCell* own = MyGridCell();
    // Must come before becomeAlerted, because only an enemy who is not yet alerted turns toward a
    // sound.
    if (!isAlerted && !aim.rotatingToFaceGuy && !isMarksman && own && own != &source) {
        if (LineHelper::shotBlocked(*own, source)) {
            std::shared_ptr<CharacterPlacementPath> path = PathHelper::findPathAStar(*own, source, false, 10);
            // When the straight line is blocked he faces the path's cell at index 1 instead of the
            // source, so he looks along the route the sound's maker could take.
            if (path && path->Length() > 1) startRotatingToFaceCell(*path->getCell(1), true);
        } else {
            startRotatingToFaceCell(source, true);
        }
    }
    becomeAlerted();
    // A source in plain view is not stored as a sound; the alert raised above still stands.
    if (canSeeTargetCell(source)) return false;
    const Personality::SpecialKnowledge& sk = personality->specialKnowledge;
    if ((sk.gainsFullKnowledgeOfPlayersHeard || sk.gainsSomeKnowledgeOfPlayersHeard) && first &&
        first->isPlayer())
        knowledge.seeSoldier(*static_cast<PlayerCharacter*>(first), sk.gainsFullKnowledgeOfPlayersHeard);
    else
        knowledge.hearSound(source);
    return true;
}

void EnemyCharacter::shotAt(Character& shooter) {
    Character::shotAt(shooter);
    // The base handler runs first, and an enemy found dead after it neither raises the alarm nor
    // learns who shot him.
    if (isDead() || life.myCondition == condition::dead) return;
    becomeAlerted();
    if (GameManager* gm = GameManager::m.get())
        for (const engine::Ref<EnemyCharacter>& ref : gm->enemyCharacters)
            if (EnemyCharacter* e = ref.get(); e && e->isAlive()) e->enemyShot(*this);
    if (shooter.isPlayer())
        knowledge.seeSoldier(static_cast<PlayerCharacter&>(shooter),
                             personality->specialKnowledge.gainsFullKnowledgeOfPlayersShotBy);
}

void EnemyCharacter::enemyShot(EnemyCharacter& badGuy) {
    if (isAlerted) return;
    // Alarm spreads by sight of the victim only, and it stops here: becomeAlerted does not call
    // enemyShot in turn.
    if (GridCell* cell = badGuy.MyGridCell(); cell && canSeeTargetCell(*cell)) becomeAlerted();
}

void EnemyCharacter::enemyDied(Character& victim) {
    GridCell* cell = victim.MyGridCell();
    if (!cell) return;
    const bool needsToSee = personality->deathCellWeights.needsToSeeDeathToConsiderIt;
    auto learnFromDead = [&] {
        if (!victim.isEnemy()) return;
        const std::vector<SoldierKnowledge> told =
            static_cast<EnemyCharacter&>(victim).knowledge.knownPlayerSoldiers;
        for (const SoldierKnowledge& entry : told)
            if (PlayerCharacter* pc = entry.soldier.get()) knowledge.seeSoldier(*pc);
    };
    const bool sees = canSeeTargetCell(*cell);
    if (isAlerted) {
        if (sees) learnFromDead();
    } else if (sees) {
        if (needsToSee) knowledge.observeDeath(*cell, *this);
        learnFromDead();
        becomeAlerted();
    }
    // Without the need to see it, a death is noted whether or not it was in view. The earlier call
    // requires the opposite flag, so no death is noted twice in one call.
    if (!needsToSee) knowledge.observeDeath(*cell, *this);
}

void EnemyCharacter::learnInitialKnowledge(const GameManager& battle) {
    if (isMarksman) becomeAlerted();
    std::vector<PlayerCharacter*> squad;
    for (const engine::Ref<PlayerCharacter>& ref : battle.playerCharacters) squad.push_back(ref.get());
    const Personality::SpecialKnowledge& sk = personality->specialKnowledge;
    if (sk.hasFullKnowledgeOfAllPlayerSoldiers) {
        becomeAlerted();
        for (PlayerCharacter* pc : squad)
            if (pc) knowledge.seeSoldier(*pc, true);
        return;
    }
    const int n = int(squad.size());
    std::vector<bool> picked(squad.size(), false);
    for (int i = 0; i < sk.numRandomPlayerSoldiersHasFullKnowledgeOf && i < n; ++i) {
        int index = engine::Random::Game().Range(0, n);
        while (picked[size_t(index)]) index = (index + 1) % n;
        picked[size_t(index)] = true;
        // An empty reference still uses up a pick. Unlike full knowledge of the whole squad, these
        // picks do not alert him.
        if (PlayerCharacter* pc = squad[size_t(index)]) knowledge.seeSoldier(*pc, true);
    }
}
