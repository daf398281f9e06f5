#pragma once
#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"

class Character;
class EquipmentPiece;

// Drinking an energy drink: the drink's rating boost starts at the turn's beginning (it is an
// EnergyDrinkStatus, which also ends it after the drink's turns) and the drinker is busy, holding his fire,
// for 3.5 s.
class ChugEnergyDrinkAI : public CharacterAI {
public:
    explicit ChugEnergyDrinkAI(Character& dude);

    engine::Ref<Character> character;
    engine::Ref<EquipmentPiece> energyDrink;
    float timeInAnimation = 3.5f;

    void beginRound() override;
    void nextFrameTick() override;
};
