/*
 * Switches a garment's bare arms, when it has any, between two skin materials.
 */
#include "combat/equipment/TorsoWear.h"

#include "engine/render/Renderer.h"

void TorsoWear::SetSkin(bool whiteGuy) {
    engine::Renderer* arms = armsOverride.get();
    if (!arms) return;
    arms->setSharedMaterial(whiteGuy ? whiteManArmSkin : blackManArmSkin);
}
