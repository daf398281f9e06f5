#include "combat/PlayerCharacter.h"
#include "combat/equipment/ConsumableLoader.h"
#include "combat/equipment/Gun.h"

namespace {
// The crossover squad's soldiers carry their own frag grenade.
std::string carriedId(const PlayerCharacter& pc, const std::string& itemId) {
    return pc.isNightvane && itemId == "conGenericFragGrenade" ? "conGenericFragGrenadeQZ" : itemId;
}
}  // namespace

void PlayerCharacter::AssignInvSlot0(const std::string& itemId) {
    myLoadout.invSlot0 = carriedId(*this, itemId);
    if (EquipmentPiece* piece = ConsumableLoader::Load(myLoadout.invSlot0)) itemOne = piece;
}

void PlayerCharacter::AssignInvSlot1(const std::string& itemId) {
    myLoadout.invSlot1 = carriedId(*this, itemId);
    if (EquipmentPiece* piece = ConsumableLoader::Load(myLoadout.invSlot1)) itemTwo = piece;
}

void PlayerCharacter::Start() {
    isFinalTacticAvailable = myInfo && myInfo->level > 29;
    if (internalCameraPivot) internalCameraLocPos = internalCameraPivot->transform().localPosition();
    if (!myGun && !dontLoadGun && !defaultGun.empty()) LoadGun(defaultGun);
    if (gameObject()) lastPosition = gameObject()->transform().position();
}
