#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class EquipmentPiece;
class PlayerCharacter;

// A soldier drinks an energy drink: the can shows in his hand for the drink animation's length.
class RecEventChugDrink : public RecTimerEvent {
public:
    const char* kind() const override { return "RecEventChugDrink"; }
    RecEventChugDrink(PlayerCharacter& character, EquipmentPiece& drinkMesh);
    void start() override;
    void tick() override;
    engine::Ref<PlayerCharacter> character;
    engine::Ref<EquipmentPiece> drinkMesh;
    float timeInAnimation = kAnimationLength;

    static constexpr float kAnimationLength = 3.65f;
};
