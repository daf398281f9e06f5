#include "mission/RecEventChugDrink.h"

#include "combat/PlayerCharacter.h"
#include "combat/equipment/EquipmentPiece.h"

RecEventChugDrink::RecEventChugDrink(PlayerCharacter& character, EquipmentPiece& drinkMesh) : character(&character), drinkMesh(&drinkMesh) {}
