#include "combat/Character.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/core/Object.h"

void Character::SetupEquipmentList() {
    std::vector<engine::Ref<EquipmentPiece>> pieces;
    auto add = [&pieces](EquipmentPiece* piece) {
        if (piece) pieces.emplace_back(piece);
    };
    if (Gun* gun = myGun.get()) {
        add(gun);
        for (const engine::Ref<GunAttachment>& part : gun->attachments) add(part.get());
    }
    add(myVest.get());
    add(myUniform.get());
    add(myFacegear.get());
    add(myHelmet.get());
    allEquipment = std::move(pieces);
}

void Character::showFacemask() {
    if (engine::Object* mask = facemask.get()) mask->SetActive(true);
    isShowingFacemask = true;
}
