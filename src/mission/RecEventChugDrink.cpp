/*
 * Runs the drink as a timed record: start poses the soldier and puts the can in place, then tick
 * counts the time down and undoes both. The override value doubles as the mark that the pose still
 * belongs to this record.
 */
#include "mission/RecEventChugDrink.h"

#include "combat/PlayerCharacter.h"
#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "mission/PlaybackShow.h"

namespace {
constexpr int32_t kDrinkOverride = 11;
}

RecEventChugDrink::RecEventChugDrink(PlayerCharacter& character, EquipmentPiece& drinkMesh)
    : character(&character), drinkMesh(&drinkMesh) {}

void RecEventChugDrink::start() {
    // Both are reset here so that the same record can be started again.
    hasEnded = false;
    timeInAnimation = kAnimationLength;
    PlayerCharacter* soldier = character.get();
    // With no soldier there is nothing to pose, but tick still counts down and ends the record.
    if (!soldier) return;
    PlaybackShow::lookOf(*soldier).overrideMode = kDrinkOverride;
    engine::Object* can = drinkMesh ? drinkMesh->gameObject() : nullptr;
    if (!can) return;
    can->SetActive(true);
    // The can sits in the gun hand for the length of the drink.
    engine::Object* hand = soldier->look.gunHandle ? soldier->look.gunHandle.get() : soldier->gameObject();
    if (hand) can->SetParent(hand, false);
    // Local values are relative to the parent, so they are set after the can is attached to the
    // hand.
    engine::Transform& t = can->transform();
    t.setLocalScale({0.1f, 0.1f, 0.1f});
    t.setLocalPosition({-0.1110191f, 0.05303156f, -0.006255634f});
    t.setLocalEulerAngles({-7.998474f, 100.154f, -82.09833f});
}

void RecEventChugDrink::tick() {
    // At 0.05 s a frame, the 3.65 s last about 73 ticks.
    timeInAnimation -= engine::Time::deltaTime();
    if (timeInAnimation > 0) return;
    if (PlayerCharacter* soldier = character.get()) {
        // Another override set meanwhile (a throw, a death) stays.
        PlaybackShow::Look& look = PlaybackShow::lookOf(*soldier);
        if (look.overrideMode == kDrinkOverride) look.overrideMode = 0;
    }
    if (drinkMesh && drinkMesh->gameObject()) drinkMesh->gameObject()->SetActive(false);
    hasEnded = true;
}
