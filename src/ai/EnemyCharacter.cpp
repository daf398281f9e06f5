#include "ai/EnemyCharacter.h"

#include "combat/Statistics.h"
#include "combat/equipment/Gear.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/core/Object.h"
#include "shell/SaveGame.h"

void EnemyCharacter::Init() {
    statusEffects.clear();
    if (!virtuaMan) {
        std::string name = gameObject() ? gameObject()->name() : std::string("enemy");
        ownVirtualBody_ = engine::Object::Create("virtua " + name);
        if (gameObject()) ownVirtualBody_->transform().setPosition(gameObject()->transform().position());
        virtuaMan = ownVirtualBody_;
    }
    if (!isPooled) setupGridCoordinates();
    if (!myGun && !defaultGun.empty()) LoadGun(defaultGun);
    angleOfView = SaveGame::outerViewCone;
    rigidVisionConeAngle = SaveGame::innerViewCone;
    maxArmor = 0;
    maxHealth = Statistics::HealthByRating(myInfo ? myInfo->health.rating : 50);
    for (Gear* piece : {static_cast<Gear*>(myVest.get()), static_cast<Gear*>(myHelmet.get())}) {
        if (!piece) continue;
        maxHealth += piece->health;
        maxArmor += piece->health;
    }
    health = visualHealth = maxHealth;
    maxPathDistance = Statistics::validMovementDistance(float(ModifiedSpeed()));
    myAlignment = alignment::enemy;
    initialized = true;
    stopLeaning();
}

void EnemyCharacter::OnDestroy() {
    Character::OnDestroy();
    if (engine::Object* body = ownVirtualBody_.get()) engine::Object::Destroy(body);
}

void EnemyCharacter::chooseAItoMoveOutOfSuppression() {
    if (isMarksman) return;
    isAlerted = true;
}
