// Putting a gun into the combatant's hand: the stock model by id, the loadout's gun, or the soldier's own
// customised gun record. GunLoading picks the model and its parts; the combatant keeps the gun and sees
// as far as the model's authored range.
#include "combat/Character.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/GunLoading.h"

void Character::holdLoadedGun(Gun* gun, float sightRange) {
    myGun = gun;
    if (gun) maxVisionDistance = sightRange;
}

void Character::LoadGun(const std::string& gunId) {
    GunLoading::Loaded loaded = GunLoading::LoadGun(gunId, this, gunHandle.get(), myGun.get());
    holdLoadedGun(loaded.gun, loaded.sightRange);
}

void Character::LoadMyGun() {
    LoadGun(myLoadout.gunId);
}

void Character::LoadGunFromRurozDatabase(int32_t index, bool marketplace) {
    std::optional<GunLoading::Loaded> loaded =
        GunLoading::LoadGunFromRurozDatabase(index, marketplace, this, gunHandle.get(), myGun.get());
    if (loaded) holdLoadedGun(loaded->gun, loaded->sightRange);
}

void Character::hookUpMyGunAttachments() {
    if (myGun) myGun->EquipPresetLoadout(myLoadout);
}
