#pragma once
#include <string>

#include "mission/OrdersFile.h"

class GameManager;
class PlayerCharacter;

// Lays a planned order of the orders file's form on a soldier of the running battle, as a planning tool
// would once the player confirmed it: the order is built, its plan filled, and confirming it builds the
// soldier's controller for the turn.
class OrderLayer {
public:
    // What in the order the battle cannot carry out as written (a soldier or enemy it does not have, a
    // cell off the grid or not walkable); empty when it can.
    static std::string Check(const PlannedOrder& order, const GameManager& battle);
    // What the order asks that the soldier cannot do from where he stands now: a throw at a cell the throw
    // tool would not offer him (out of reach, or behind a wall once the doors beside him are open); empty
    // when he can. Such an order is refused, not turned into a hold.
    static std::string CheckFromHere(const PlannedOrder& order, const GameManager& battle);
    // False with the reason when the order cannot be laid now (no way to a waypoint, no such item); the
    // soldier then holds.
    static bool Lay(const PlannedOrder& order, GameManager& battle, std::string& why);
    // The soldier stays on his cell, facing as he stands.
    static void Hold(PlayerCharacter& soldier);
};
