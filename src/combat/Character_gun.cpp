// Putting a gun into the combatant's hand: the stock model by id, the loadout's gun, or the soldier's own
// customised gun record. GunLoading picks the model and its parts; the combatant keeps the gun and sees
// as far as the model's authored range.
#include "combat/Character.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/GunLoading.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace {
// Both steps are distances per call of UpdateGunPosition, not per second, so the gun settles
// faster the more often it is called.
constexpr float kGunStep = 0.1f;
constexpr float kGunTurnStep = 15.0f;
constexpr float kGunTurnSnap = 5.0f;
}  // namespace

// A null gun is still stored, emptying the hand, but the vision distance then keeps its previous
// value.
void Character::holdLoadedGun(Gun* gun, float sightRange) {
    gear.myGun = gun;
    if (gun) sight.maxVisionDistance = sightRange;
}

void Character::LoadGun(const std::string& gunId) {
    GunLoading::Loaded loaded = GunLoading::LoadGun(gunId, this, look.gunHandle.get(), gear.myGun.get());
    holdLoadedGun(loaded.gun, loaded.sightRange);
}

void Character::LoadMyGun() {
    LoadGun(gear.myLoadout.gunId);
}

void Character::LoadGunFromRurozDatabase(int32_t index, bool marketplace) {
    // Without a result the current gun and vision distance stay as they are, whereas LoadGun
    // stores whatever gun comes back, even null.
    std::optional<GunLoading::Loaded> loaded = GunLoading::LoadGunFromRurozDatabase(
        index, marketplace, this, look.gunHandle.get(), gear.myGun.get());
    if (loaded) holdLoadedGun(loaded->gun, loaded->sightRange);
}

void Character::hookUpMyGunAttachments() {
    if (gear.myGun) gear.myGun->EquipPresetLoadout(gear.myLoadout);
}

void Character::GunSling(bool toSling) {
    Gun* gun = gear.myGun.get();
    engine::Object* mount = (toSling ? look.gunHolster : look.gunHandle).get();
    // A gun already under the wanted mount is left alone, so repeated calls do not disturb its
    // local pose.
    if (!gun || !mount || gun->gameObject()->parent() == mount) return;
    gun->gameObject()->SetParent(mount, true);
}

// Eases the held gun towards its parent's origin and orientation, one step per call, working off
// any local offset it has there.
void Character::UpdateGunPosition() {
    Gun* gun = gear.myGun.get();
    if (!gun) return;
    engine::Transform& t = gun->gameObject()->transform();
    const engine::Vector3 at = t.localPosition();
    if (at != engine::Vector3::zero()) {
        const float distance = at.magnitude();
        // The snap is tested before the step: an offset of 0.25 goes to 0.15, then 0.05, then
        // exactly zero.
        t.setLocalPosition(distance < kGunStep
                               ? engine::Vector3::zero()
                               : engine::Vector3::MoveTowards(at, engine::Vector3::zero(), kGunStep));
    }
    const engine::Quaternion turn = t.localRotation();
    if (engine::Quaternion::Angle(turn, engine::Quaternion::identity()) > 0) {
        const engine::Quaternion next =
            engine::Quaternion::RotateTowards(turn, engine::Quaternion::identity(), kGunTurnStep);
        // Here the snap is tested after the step: 34 degrees goes to 19, and the next step's 4
        // becomes identity in that same call.
        t.setLocalRotation(engine::Quaternion::Angle(next, engine::Quaternion::identity()) < kGunTurnSnap
                               ? engine::Quaternion::identity()
                               : next);
    }
}
