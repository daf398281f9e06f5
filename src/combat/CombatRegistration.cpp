#include "combat/CombatRegistration.h"

#include "combat/TeamManager.h"
#include "combat/equipment/Gear.h"
#include "combat/equipment/Grenade.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/HelmetAttachment.h"
#include "combat/equipment/TorsoWear.h"
#include "combat/equipment/Vest.h"
#include "engine/core/ComponentRegistry.h"
#include "shell/SettingsStoreCloud.h"

using engine::ComponentRegistry;
using engine::FieldReader;

namespace {

void ReadGear(Gear& gear, const FieldReader& f) {
    EquipmentPiece::ReadFields(gear, f);
    f.Read("health", gear.health);
}

void ReadHelmet(Helmet& helmet, const FieldReader& f) {
    ReadGear(helmet, f);
    f.Read("disableAccessories", helmet.disableAccessories);
    f.Read("disableScalpHair", helmet.disableScalpHair);
    f.Read("disableFaceHair", helmet.disableFaceHair);
    f.Read("disableNeck", helmet.disableNeck);
    f.Read("disableFaceAccessories", helmet.disableFaceAccessories);
    f.Read("isSkinnedMesh", helmet.isSkinnedMesh);
    f.Read("faceMaterialOverride", helmet.faceMaterialOverride);
}

void ReadGrenade(Grenade& grenade, const FieldReader& f) {
    EquipmentPiece::ReadFields(grenade, f);
    f.Read("behavior", grenade.behavior);
    f.Read("outerEffectRadius", grenade.outerEffectRadius);
    f.Read("innerEffectRadius", grenade.innerEffectRadius);
    f.Read("outerBaseDamage", grenade.outerBaseDamage);
    f.Read("isNightvane", grenade.isNightvane);
}

}  // namespace

void RegisterRecords() {
    ComponentRegistry::Register<SettingsStoreCloud>("SettingsStoreCloud");
    ComponentRegistry::Register<TeamManager>("TeamManager");
    ComponentRegistry::Register<EquipmentPiece>("EquipmentPiece", &EquipmentPiece::ReadFields);
    ComponentRegistry::Register<Gear>("Gear", &ReadGear);
    ComponentRegistry::Register<TorsoWear>("TorsoWear",
                                           [](TorsoWear& t, const FieldReader& f) { ReadGear(t, f); });
    ComponentRegistry::Register<Vest>("Vest", [](Vest& v, const FieldReader& f) { ReadGear(v, f); });
    ComponentRegistry::Register<Helmet>("Helmet", &ReadHelmet);
    ComponentRegistry::Register<HelmetAttachment>(
        "HelmetAttachment", [](HelmetAttachment& h, const FieldReader& f) { ReadGear(h, f); });
    ComponentRegistry::Register<Grenade>("Grenade", &ReadGrenade);
}
