#include "ai/EnemySpawnPoint.h"

#include "combat/equipment/ConsumableLoader.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"

EnemyCharacter& EnemySpawnPoint::makeEnemy(int32_t difficulty) {
    engine::Vector3 at{float(cellX()), -0.5f, float(cellZ())};
    EnemyCharacter* made = nullptr;
    if (enemyTemplate && enemyTemplate->gameObject()) {
        engine::Object* copy =
            engine::Object::Instantiate(*enemyTemplate->gameObject(), at, engine::Quaternion::identity());
        made = copy->GetComponentInChildren<EnemyCharacter>(true);
    }
    if (!made) {
        engine::Object* body = engine::Object::Create("Enemy");
        body->transform().setPosition(at);
        made = body->AddComponent<EnemyCharacter>();
    }
    spawnedMan = made;
    if (!made->myInfo) made->myInfo.emplace("", "");
    const int32_t steps = difficulty - 1;
    CharacterInfo& info = *made->myInfo;
    info.accuracy.rating = myStats.accuracyBaseRating + steps * myStats.modAccuracyPerDifficulty;
    info.health.rating = myStats.healthBaseRating + steps * myStats.modHealthPerDifficulty;
    info.special.rating = myStats.specialBaseRating + steps * myStats.modSpecialPerDifficulty;
    info.speed.rating = myStats.speedBaseRating + steps * myStats.modSpeedPerDifficulty;
    info.evasion.rating = myStats.evasionBaseRating + steps * myStats.modEvasionPerDifficulty;
    info.reaction.rating = myStats.reactionBaseRating + steps * myStats.modReactionPerDifficulty;
    return *made;
}

Character* EnemySpawnPoint::Spawn(int32_t difficulty) {
    EnemyCharacter& ec = makeEnemy(difficulty);
    setupGuy(ec);
    return &ec;
}

Character* EnemySpawnPoint::SpawnInPool(int32_t difficulty) {
    EnemyCharacter& ec = makeEnemy(difficulty);
    ec.isPooled = true;
    setupGuy(ec);
    return &ec;
}

void EnemySpawnPoint::setupGuy(EnemyCharacter& ec) {
    if (!enemyClassName.empty()) ec.enemyClass = enemyClassName;
    ec.doesntRevealWithRoom = doesntRevealWithRoom;
    ec.hasGrenade = hasGrenade;
    ec.isMarksman = isMarksman;
    ec.isPursuer = isPursuer;
    ec.timeBetweenReevaluatingPersual = ec.timeToNextRePersual = timeBetweenReevaluatingPersual;
    ec.immuneToCrits = immuneToCrits;
    if (!gunToUse.empty()) ec.defaultGun = gunToUse;
    ec.missesTreatedAs = _missesTreatedAs;
    ec.grazesTreatedAs = _grazesTreatedAs;
    ec.hitsTreatedAs = _hitsTreatedAs;
    ec.critsTreatedAs = _critsTreatedAs;
    ec.personality = myPersonality;
    ec.tacPosPrefs = tacPosPrefs;
    ec.outOfCoverPrefs = outOfCoverPrefs;
    ec.gameObject()->transform().setEulerAngles({0, initialOrientation, 0});
    ec.directionOfView = ec.desiredDirectionOfView = ec.gameObject()->transform().eulerAngles().y;
    // The behaviour lists come with the enemies' decisions.
    ec.Init();
    ec.maxPathDistance *= pathMoveDistanceMultiplier;
    if (hasGrenade)
        if (EquipmentPiece* grenade = ConsumableLoader::Load("GenericFragGrenade", "conGenericFragGrenade"))
            ec.itemOne = grenade;
}
