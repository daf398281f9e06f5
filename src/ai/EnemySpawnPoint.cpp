/*
 * Turns a level marker into a ready enemy. Every spawn goes through makeEnemy, which resolves the
 * names in the level data, creates the character and writes its ratings, and then through
 * setupGuy, which copies the marker's settings, builds the behaviour lists, calls Init and
 * schedules the idle animation. That order matters, because setupGuy hands over the zones and
 * patrol route that makeEnemy resolved. spawnedMan links the spawn to the delayed InvokeMe. The
 * remaining methods hide the marker in play and show or remove its display for the level tools.
 */
#include "ai/EnemySpawnPoint.h"

#include <type_traits>

#include "ai/PatrolPoint.h"
#include "combat/equipment/ConsumableLoader.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/render/LineRenderer.h"
#include "grid/GridCell.h"
#include "mission/Zone.h"
#include "shell/PoolManager.h"
#include "shell/PooledObject.h"

namespace {

using Kind = BehaviorKind;

// The sight line a marksman shows while he aims (drawn by the presentation); off until then.
void giveSightLine(EnemyCharacter& ec) {
    PoolManager* pools = PoolManager::p.get();
    // Without a pool, a pooled object or a line in it, the marksman simply gets no sight line and
    // the spawn goes on.
    if (!pools) return;
    PooledObject* sight = pools->SpawnPooledObject("SniperSight");
    auto* line = sight ? sight->gameObject()->GetComponentInChildren<engine::LineRenderer>(true) : nullptr;
    if (!line) return;
    ec.mySightLine = line;
    sight->gameObject()->SetParent(ec.gameObject());
    line->setEnabled(false);
    // The count comes first so that both points exist, and both are zeroed because a pooled line
    // may still hold the ends of its last use.
    line->setPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, 0, 0});
}

}  // namespace

void EnemySpawnPoint::RegisterMessages() {
    // The table keeps every registration; component types are registered again after each full reset.
    static const bool registered = [] {
        // The name must match the one setupGuy passes to Invoke.
        engine::Messages::Register<EnemySpawnPoint>("InvokeMe", &EnemySpawnPoint::InvokeMe);
        return true;
    }();
    (void)registered;
}

void EnemySpawnPoint::OnEnable() {
    // Hides the marker only the first time, so one that is activated again later stays visible.
    if (hidOnce_ || !gameObject()) return;
    hidOnce_ = true;
    gameObject()->SetActive(false);
}

// Creates the display as a child of the marker, without local rotation, and remembers it in
// visual. Returns null, after a warning, when the template does not exist; the callers then place
// nothing.
engine::Object* EnemySpawnPoint::makeVisual() {
    const std::string path = "EnemySpawnVisual";
    if (!engine::Templates::Exists(path)) {
        engine::Log::Warning("enemy spawn point: no \"" + path + "\" template to show the marker with");
        return nullptr;
    }
    engine::Object* made = engine::Object::Instantiate(path, gameObject());
    if (made) made->transform().setLocalRotation(engine::Quaternion::identity());
    visual = made;
    return made;
}

void EnemySpawnPoint::toggleVisual() {
    if (engine::Object* shown = visual.get()) {
        engine::Object::Destroy(shown);
        visual.reset();
        return;
    }
    if (engine::Object* made = makeVisual())
        made->transform().setPosition(gameObject()->transform().position());
}

void EnemySpawnPoint::turnOnVisual() {
    if (visual) return;
    if (engine::Object* made = makeVisual()) made->transform().setLocalPosition({0, 0, 0});
}

void EnemySpawnPoint::turnOffVisual() {
    if (engine::Object* shown = visual.get()) engine::Object::Destroy(shown);
    // Cleared even if the display was already destroyed elsewhere, so that no stale reference is
    // left.
    visual.reset();
}

// Cell coordinates serve directly as world x and z: cell (3, 7) gives (3, -0.5, 7).
engine::Vector3 EnemySpawnPoint::spawnPosition() const {
    return {float(cellX()), -0.5f, float(cellZ())};
}

void EnemySpawnPoint::resolveLevelNames() {
    if (resolved_) return;
    // Set before the search, so a name that is not found is neither looked up nor logged again at
    // later spawns. It also means that the patrol route is built once and keeps its progress
    // between spawns.
    resolved_ = true;
    const std::string who =
        "enemy spawn point \"" + (gameObject() ? gameObject()->name() : std::string()) + "\"";
    // A name is a path below one of the marker's ancestors ("Patrols/E3 P0" beside "Enemies/E3"), nearest
    // first, or else any object of the scene by that name.
    auto locate = [&](const std::string& name) -> engine::Object* {
        for (engine::Object* above = gameObject() ? gameObject()->parent() : nullptr; above;
             above = above->parent())
            if (engine::Object* found = above->FindDescendant(name)) return found;
        return engine::Object::FindIncludingInactive(name);
    };
    // The second argument is a null pointer that is never read; it only tells the lambda which
    // component type to look for.
    auto find = [&](const std::string& name, auto* type) {
        using T = std::remove_pointer_t<decltype(type)>;
        engine::Object* found = locate(name);
        T* component = found ? found->GetComponent<T>() : nullptr;
        if (!component)
            engine::Log::Warning(who + ": \"" + name +
                                 "\" names no object with the component it needs; left out");
        return component;
    };
    if (!areaOfOperationsName.empty())
        areaOfOperations = find(areaOfOperationsName, static_cast<Zone*>(nullptr));
    if (!areaOfAvoidanceName.empty())
        areaOfAvoidance = find(areaOfAvoidanceName, static_cast<Zone*>(nullptr));
    // Without patrol data myPatrolInfo is left as it is, null by default, and the patrol code in
    // EnemyCharacter then does nothing.
    if (!patrol) return;
    myPatrolInfo = std::make_shared<EnemyCharacter::PatrolInfo>();
    myPatrolInfo->doesPatrol = patrol->doesPatrol;
    myPatrolInfo->patrolLoops = patrol->patrolLoops;
    myPatrolInfo->patrolIncrement = patrol->patrolIncrement;
    myPatrolInfo->turnsBeforeResumingPatrol = patrol->turnsBeforeResumingPatrol;
    // Points that are not found are dropped and the rest close up: of three names with the second
    // missing, the first and third become indices 0 and 1. PatrolInfo::Init fits the increment to
    // this shorter count.
    for (const std::string& name : patrol->patrolPoints)
        if (PatrolPoint* point = find(name, static_cast<PatrolPoint*>(nullptr)))
            myPatrolInfo->patrolPoints.emplace_back(point);
}

// Creates the enemy at the given position and writes its ratings, but leaves it without the
// marker's settings, so each caller must follow with setupGuy.
EnemyCharacter& EnemySpawnPoint::makeEnemy(int32_t difficulty, engine::Vector3 at) {
    resolveLevelNames();
    EnemyCharacter* made = nullptr;
    if (enemyTemplate && enemyTemplate->gameObject()) {
        engine::Object* copy =
            engine::Object::Instantiate(*enemyTemplate->gameObject(), at, engine::Quaternion::identity());
        made = copy->GetComponentInChildren<EnemyCharacter>(true);
    }
    // Reached when the marker names no template or the copy holds no EnemyCharacter; a bare object
    // then stands in, so the method can always return a reference.
    if (!made) {
        engine::Object* body = engine::Object::Create("Enemy");
        body->transform().setPosition(at);
        made = body->AddComponent<EnemyCharacter>();
    }
    spawnedMan = made;
    // The ratings below need a record to be written to, and a bare enemy or a template may have
    // none.
    if (!made->record.myInfo) made->record.myInfo.emplace("", "");
    // Difficulty 1 gives the base ratings. With the defaults, difficulty 3 gives 40 + 2 * 5 = 50.
    // These values replace any ratings the template carried.
    const int32_t steps = difficulty - 1;
    CharacterInfo& info = *made->record.myInfo;
    info.accuracy.rating = myStats.accuracyBaseRating + steps * myStats.modAccuracyPerDifficulty;
    info.health.rating = myStats.healthBaseRating + steps * myStats.modHealthPerDifficulty;
    info.special.rating = myStats.specialBaseRating + steps * myStats.modSpecialPerDifficulty;
    info.speed.rating = myStats.speedBaseRating + steps * myStats.modSpeedPerDifficulty;
    info.evasion.rating = myStats.evasionBaseRating + steps * myStats.modEvasionPerDifficulty;
    info.reaction.rating = myStats.reactionBaseRating + steps * myStats.modReactionPerDifficulty;
    return *made;
}

Character* EnemySpawnPoint::Spawn(int32_t difficulty) {
    EnemyCharacter& ec = makeEnemy(difficulty, spawnPosition());
    setupGuy(ec);
    return &ec;
}

EnemyCharacter* EnemySpawnPoint::Spawn(int32_t difficulty, const GridCell& spawnCell) {
    const engine::Vector3 p = spawnCell.position();
    // Rounding puts the enemy on whole coordinates even if the cell's position is slightly off: an
    // x of 4.02 becomes 4. The height is the same as for the marker's own cell.
    EnemyCharacter& ec = makeEnemy(
        difficulty, {float(engine::Mathf::RoundToInt(p.x)), -0.5f, float(engine::Mathf::RoundToInt(p.z))});
    setupGuy(ec);
    return &ec;
}

Character* EnemySpawnPoint::SpawnInPool(int32_t difficulty) {
    EnemyCharacter& ec = makeEnemy(difficulty, spawnPosition());
    // Has to be set before setupGuy, because Init runs in there. EnemyCharacter::Update also
    // leaves a pooled enemy alone, so it does not patrol while in reserve.
    ec.life.isPooled = true;
    setupGuy(ec);
    return &ec;
}

void EnemySpawnPoint::setupGuy(EnemyCharacter& ec) {
    // An empty class or gun name means that the enemy keeps what it already has, for instance from
    // its template.
    if (!enemyClassName.empty()) ec.enemyClass = enemyClassName;
    ec.doesntRevealWithRoom = doesntRevealWithRoom;
    ec.hasGrenade = hasGrenade;
    ec.isMarksman = isMarksman;
    ec.isPursuer = isPursuer;
    ec.timeBetweenReevaluatingPersual = ec.timeToNextRePersual = timeBetweenReevaluatingPersual;
    ec.record.immuneToCrits = immuneToCrits;
    if (!gunToUse.empty()) ec.gear.defaultGun = gunToUse;
    ec.record.missesTreatedAs = _missesTreatedAs;
    ec.record.grazesTreatedAs = _grazesTreatedAs;
    ec.record.hitsTreatedAs = _hitsTreatedAs;
    ec.record.critsTreatedAs = _critsTreatedAs;
    if (isMarksman) giveSightLine(ec);
    // The body is turned first and the view is then read back from it. Setting the desired
    // direction to the same value means that the enemy starts without a turn pending.
    ec.gameObject()->transform().setEulerAngles({0, initialOrientation, 0});
    ec.sight.directionOfView = ec.sight.desiredDirectionOfView = ec.gameObject()->transform().eulerAngles().y;

    // Handed over, not copied: the enemy and the marker (and every enemy it spawns) share these.
    ec.personality = myPersonality;
    ec.tacPosPrefs = tacPosPrefs;
    ec.outOfCoverPrefs = outOfCoverPrefs;
    ec.myPatrolInfo = myPatrolInfo;
    ec.areaOfOperations = areaOfOperations;
    ec.usesAreaOfOperations = usesAreaOfOperations;
    ec.limitToAreaOfOperations = limitToAreaOfOperations;
    ec.areaOfAvoidance = areaOfAvoidance;
    ec.usesAreaOfAvoidance = usesAreaOfAvoidance;
    ec.cantGoIntoAreaOfAvoidance = cantGoIntoAreaOfAvoidance;

    // Needs ec.hasGrenade, set above, to decide on the grenade throw, and comes before Init so
    // that the lists are filled by then.
    setupBehavior(ec);
    ec.Init();
    // Applied after Init so that it scales the distance Init leaves behind; 0.5 halves it.
    // patrolPathForThisTurn uses the result as the enemy's reach.
    ec.place.maxPathDistance *= pathMoveDistanceMultiplier;
    // If the grenade cannot be loaded, the first item slot keeps its content.
    if (hasGrenade)
        if (EquipmentPiece* grenade = ConsumableLoader::Load("GenericFragGrenade", "conGenericFragGrenade"))
            ec.gear.itemOne = grenade;
    Invoke("InvokeMe", 0.1f);
}

std::vector<BehaviorKind> EnemySpawnPoint::alertedBehaviorKinds(behaviorType type) {
    switch (type) {
        case behaviorType::Aggressive:
            return {Kind::AggressiveSeekPlayer, Kind::AlertedHoldTacticalPosition, Kind::FleeOpponents};
        case behaviorType::Cowardly:
            return {Kind::FleeOpponents, Kind::AlertedHoldTacticalPosition, Kind::AggressiveSeekPlayer};
        case behaviorType::Defensive:
        case behaviorType::Tactical:
            return {Kind::AlertedHoldTacticalPosition, Kind::FleeOpponents, Kind::AggressiveSeekPlayer};
    }
    // Reached only by a value outside the four types, which level data could hold as a number.
    return {};
}

// Each personality orders the same seven kinds differently. An optional grenade throw goes in
// front and MaintainPosition at the end, so a Cowardly enemy with a grenade gets nine kinds,
// starting with the throw and then FleeOpponents.
std::vector<BehaviorKind> EnemySpawnPoint::combatBehaviorKinds(behaviorType type, bool withGrenade) {
    std::vector<BehaviorKind> kinds;
    if (withGrenade) kinds.push_back(Kind::ThrowGrenadeBehavior);
    std::vector<BehaviorKind> rest;
    switch (type) {
        case behaviorType::Aggressive:
            rest = {Kind::FlankOpponentFromCover,
                    Kind::FlankOpponent,
                    Kind::AdvancePosition,
                    Kind::SeekCover,
                    Kind::FromCombatMoveToTacticalPosition,
                    Kind::FallBack,
                    Kind::FleeOpponents};
            break;
        case behaviorType::Cowardly:
            rest = {Kind::FleeOpponents,
                    Kind::FallBack,
                    Kind::SeekCover,
                    Kind::FromCombatMoveToTacticalPosition,
                    Kind::FlankOpponentFromCover,
                    Kind::FlankOpponent,
                    Kind::AdvancePosition};
            break;
        case behaviorType::Defensive:
            rest = {Kind::SeekCover,     Kind::FallBack,        Kind::FromCombatMoveToTacticalPosition,
                    Kind::FleeOpponents, Kind::AdvancePosition, Kind::FlankOpponentFromCover,
                    Kind::FlankOpponent};
            break;
        case behaviorType::Tactical:
            rest = {Kind::FlankOpponentFromCover,
                    Kind::FlankOpponent,
                    Kind::SeekCover,
                    Kind::FallBack,
                    Kind::FromCombatMoveToTacticalPosition,
                    Kind::FleeOpponents,
                    Kind::AdvancePosition};
            break;
        default:
            // Returns early, so an unknown type gets no MaintainPosition either.
            return kinds;
    }
    kinds.insert(kinds.end(), rest.begin(), rest.end());
    kinds.push_back(Kind::MaintainPosition);
    return kinds;
}

void EnemySpawnPoint::setupBehavior(EnemyCharacter& ec) {
    ec.alertedBehavior = alertedBehavior;
    ec.combatBehavior = combatBehavior;
    // Emptied first, because the lists are appended to below: setting up the same enemy twice
    // would otherwise double its behaviours.
    ec.behaviorSelectorForAlerted.behaviors.clear();
    ec.behaviorSelectorForCombat.behaviors.clear();
    // Both selectors are pointed at this enemy before any behaviour is added to them.
    ec.behaviorSelectorForAlerted.enemy = &ec;
    ec.behaviorSelectorForCombat.enemy = &ec;
    // A kind this build has no behaviour for yet is left out of the list.
    for (BehaviorKind kind : alertedBehaviorKinds(alertedBehavior))
        if (std::unique_ptr<Behavior> b = makeBehavior(kind, ec))
            ec.behaviorSelectorForAlerted.addBehavior(std::move(b));
    for (BehaviorKind kind : combatBehaviorKinds(combatBehavior, ec.hasGrenade))
        if (std::unique_ptr<Behavior> b = makeBehavior(kind, ec))
            ec.behaviorSelectorForCombat.addBehavior(std::move(b));
}

void EnemySpawnPoint::InvokeMe() {
    // The enemy may have gone in the time since the spawn; the reference then yields null and
    // nothing happens.
    if (EnemyCharacter* ec = spawnedMan.get()) InitIdleAnimation(*ec);
}

void EnemySpawnPoint::InitIdleAnimation(EnemyCharacter& ec) {
    // Both ends of a random range are idles of that group (the draw only shows: the cosmetic stream).
    auto anyOf = [](int32_t first, int32_t last) {
        // Range leaves out its upper bound, hence the + 1: anyOf(1, 3) draws from Range(1, 4) and
        // gives 1, 2 or 3.
        return engine::Random::Cosmetic().Range(first, last + 1);
    };
    // The numbers in terrIdle are not those of the enum: IdleLookAround is 3 there but 1 here.
    // Idles take 1 to 3, talks 4 and 5, walks 6 and 7, so a new animation must keep each group in
    // one unbroken run for anyOf.
    switch (idleAnimation) {
        case IdleAnimationType::RandomIdle:
            ec.terrIdle = anyOf(1, 3);
            break;
        case IdleAnimationType::RandomAny:
            // Despite its name this covers idles and talks only; the walks, 6 and 7, are left out.
            ec.terrIdle = anyOf(1, 5);
            break;
        case IdleAnimationType::RandomTalk:
            ec.terrIdle = anyOf(4, 5);
            break;
        case IdleAnimationType::IdleLookAround:
            ec.terrIdle = 1;
            break;
        case IdleAnimationType::IdleSmoke:
            ec.terrIdle = 2;
            break;
        case IdleAnimationType::IdleChill:
            ec.terrIdle = 3;
            break;
        case IdleAnimationType::Talk1:
            ec.terrIdle = 4;
            break;
        case IdleAnimationType::Talk2:
            ec.terrIdle = 5;
            break;
        case IdleAnimationType::Walk1:
            ec.terrIdle = 6;
            break;
        case IdleAnimationType::Walk2:
            ec.terrIdle = 7;
            break;
        case IdleAnimationType::RandomWalk:
            ec.terrIdle = anyOf(6, 7);
            break;
        default:
            // A value outside the enum is treated like RandomIdle.
            ec.terrIdle = anyOf(1, 3);
            break;
    }
}
