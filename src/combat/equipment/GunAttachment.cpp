/*
 * Passes the part's two model points through the clone map whenever it is cloned.
 */
#include "combat/equipment/GunAttachment.h"

#include "engine/core/CloneMap.h"

void GunAttachment::OnCloned(const engine::CloneMap& map) {
    map.Remap(leftHandGrip);
    map.Remap(muzzleFlashPos);
}
