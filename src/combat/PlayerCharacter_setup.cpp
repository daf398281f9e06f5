/*
 * Puts items into a soldier's two slots and readies him at start. The loadout keeps the id that is
 * really carried, and the piece loaded from that same id goes to the matching item field.
 */
#include "combat/PlayerCharacter.h"
#include "combat/equipment/ConsumableLoader.h"
#include "combat/equipment/Gun.h"

namespace {
// The crossover squad's soldiers carry their own frag grenade.
std::string carriedId(const PlayerCharacter& pc, const std::string& itemId) {
    return pc.look.isNightvane && itemId == "conGenericFragGrenade" ? "conGenericFragGrenadeQZ" : itemId;
}
}  // namespace

void PlayerCharacter::AssignInvSlot0(const std::string& itemId) {
    gear.myLoadout.invSlot0 = carriedId(*this, itemId);
    if (EquipmentPiece* piece = ConsumableLoader::Load(gear.myLoadout.invSlot0)) gear.itemOne = piece;
}

void PlayerCharacter::AssignInvSlot1(const std::string& itemId) {
    gear.myLoadout.invSlot1 = carriedId(*this, itemId);
    if (EquipmentPiece* piece = ConsumableLoader::Load(gear.myLoadout.invSlot1)) gear.itemTwo = piece;
}

void PlayerCharacter::Start() {
    // Level 30 is the first that qualifies; a soldier without a record does not.
    isFinalTacticAvailable = record.myInfo && record.myInfo->level > 29;
    if (look.internalCameraPivot)
        look.internalCameraLocPos = look.internalCameraPivot->transform().localPosition();
    // A gun already held wins over the default one.
    if (!gear.myGun && !dontLoadGun && !gear.defaultGun.empty()) LoadGun(gear.defaultGun);
    if (gameObject()) body.lastPosition = gameObject()->transform().position();
}
