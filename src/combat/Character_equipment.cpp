/*
 * Gathers what a character wears and carries into one flat list, and turns on his face mask.
 */
#include "combat/Character.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/core/Object.h"

// The list is a snapshot: after a piece is changed, call this again. Empty slots are left out.
void Character::SetupEquipmentList() {
    std::vector<engine::Ref<EquipmentPiece>> pieces;
    auto add = [&pieces](EquipmentPiece* piece) {
        if (piece) pieces.emplace_back(piece);
    };
    if (Gun* gun = gear.myGun.get()) {
        add(gun);
        for (const engine::Ref<GunAttachment>& part : gun->attachments) add(part.get());
    }
    add(gear.myVest.get());
    add(gear.myUniform.get());
    add(gear.myFacegear.get());
    add(gear.myHelmet.get());
    gear.allEquipment = std::move(pieces);
}

void Character::showFacemask() {
    if (engine::Object* mask = look.facemask.get()) mask->SetActive(true);
    // Set even when there is no mask object to show.
    look.isShowingFacemask = true;
}
