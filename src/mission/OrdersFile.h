#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/Character.h"

// The text form in which tests and the headless player lay each turn's orders. One order a line:
//
//     <soldier 0-3> <kind> [argument ...]        # a comment runs to the end of the line
//
// and a line "turn" starts the next turn's orders (the lines before the first "turn" belong to turn 1).
// A cell is "x,z"; a waypoint cell may carry the facing wanted there, "x,z@degrees"; without one the
// soldier keeps the facing of the waypoint before (turned away from a door he would face into), as a tap
// of the waypoint tool leaves it. Kinds and their arguments:
//
//     move | halfspeed | sprint | ghost | firstshot | drawfire | moraleboost   waypoint ...  (at least one)
//     hold [@degrees]                  stays on his cell, facing the degrees given (else as he stands)
//     suppress @degrees                holds the fan of cells in that facing under fire
//     grenade | flash <cell>           throws at the cell
//     twogrenades | twoflashes <cell> <cell>
//     wedge <cell>                     walks to the door cell and wedges it
//     stabilize <soldier 0-3>          the medic revives that soldier
//     item <slot 0-1> [<soldier 0-3> | <cell>]    uses the first or second item (on a team-mate or a cell)
//     surprise <enemy>                 waits for that enemy (its place in the battle's list) to show
//     regenerate
//
// A soldier without an order in a turn holds. Parsing checks the form; whether cells exist and can be
// walked is checked against the level once it is loaded.
struct PlannedOrder {
    struct Cell {
        int32_t x = 0;
        int32_t z = 0;
        std::optional<float> facing;
    };

    int32_t line = 0;  // 1-based line of the file, for messages
    int32_t soldier = 0;
    std::string kind;  // the kind as written
    Character::TacticVariation variation = Character::TacticVariation::Unassigned;
    bool isFlash = false;
    std::vector<Cell> cells;
    std::optional<float> facing;  // hold and suppress
    std::optional<int32_t> targetSoldier;
    std::optional<int32_t> targetEnemy;
    std::optional<int32_t> itemSlot;
};

struct TurnOrders {
    std::vector<PlannedOrder> orders;
};

class OrdersFile {
public:
    // The turns of the text; false with "line N: why" in `error` at the first bad line.
    static bool Parse(const std::string& text, std::vector<TurnOrders>& turns, std::string& error);
    static bool Load(const std::string& path, std::vector<TurnOrders>& turns, std::string& error);
};
