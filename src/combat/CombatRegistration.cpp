#include "combat/CombatRegistration.h"

#include "ai/EnemyCharacter.h"
#include "ai/Zombie.h"
#include "combat/Blammo.h"
#include "combat/BodyPart.h"
#include "combat/CharacterAnimation.h"
#include "combat/CharacterAnimator.h"
#include "combat/Junk.h"
#include "combat/PlayerCharacter.h"
#include "combat/RecordLinks.h"
#include "combat/TeamManager.h"
#include "combat/equipment/Gear.h"
#include "combat/equipment/Grenade.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/GunAttachment.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/HelmetAttachment.h"
#include "combat/equipment/TorsoWear.h"
#include "combat/equipment/Vest.h"
#include "engine/core/ComponentRegistry.h"
#include "mission/GameManager.h"
#include "shell/SettingsStoreCloud.h"

using engine::ComponentRegistry;

void RegisterRecords() {
    // The save sequence counts the consumables the battle's soldiers carry.
    RecordLinks::battleFilledItemSlots = [] {
        return GameManager::m ? GameManager::m->filledItemSlots() : 0;
    };
    ComponentRegistry::Register<SettingsStoreCloud>("SettingsStoreCloud");
    ComponentRegistry::Register<TeamManager>("TeamManager");
    // Each type's fields are listed beside it (VisitFields); the wearables without their own list read
    // the gear's.
    ComponentRegistry::Register<EquipmentPiece>("EquipmentPiece");
    ComponentRegistry::Register<Gear>("Gear");
    ComponentRegistry::Register<TorsoWear>("TorsoWear");
    ComponentRegistry::Register<Vest>("Vest");
    ComponentRegistry::Register<Helmet>("Helmet");
    ComponentRegistry::Register<HelmetAttachment>("HelmetAttachment");
    ComponentRegistry::Register<Grenade>("Grenade");
    ComponentRegistry::Register<Gun>("Gun");
    ComponentRegistry::Register<GunAttachment>("GunAttachment");
    // The combatants and their small components.
    ComponentRegistry::Register<PlayerCharacter>("PlayerCharacter");
    ComponentRegistry::Register<EnemyCharacter>("EnemyCharacter");
    // The swarm enemy, for a level that places one.
    ComponentRegistry::Register<Zombie>("Zombie");
    ComponentRegistry::Register<BodyPart>("BodyPart");
    ComponentRegistry::Register<CharacterAnimation>("CharacterAnimation");
    ComponentRegistry::Register<CharacterAnimator>("CharacterAnimator");
    ComponentRegistry::Register<Blammo>("Blammo");
    ComponentRegistry::Register<Junk>("Junk");
}
