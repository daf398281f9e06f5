#pragma once
#include <vector>

#include "ai/EnemyCharacter.h"

class GridCell;

// Storage the place finder reuses from one field-of-view query to the next, so that rating a cell or a
// facing allocates nothing once the lists have grown. While a Search is open, what stays the same for every
// cell rated is worked out once and kept until it closes: the sight of a soldier from where the enemy last
// saw him, where the enemies stand, which soldiers the enemy knows of, and which shots are blocked. Nothing a search does moves a character or
// changes the grid's sight.
class PlaceFinderScratch {
public:
    class Search {
    public:
        Search();
        ~Search();
        Search(const Search&) = delete;
        Search& operator=(const Search&) = delete;
    };

    // The cells seen from `from` (leaning into `lean`) within direction +- angle and distance; the list
    // lives until the next query.
    static const std::vector<GridCell*>& visible(GridCell& from, GridCell* lean, int angle, float direction,
                                                 float distance);
    // Whether a soldier on `from` looking along `direction`, leaning into the cover there as he would for
    // that heading, sees `cell`. His sight is remembered for the open search (computed afresh when none is
    // open).
    static bool soldierSightShows(GridCell& from, int angle, float direction, float distance,
                                  const GridCell& cell);
    // LineHelper::shotBlocked, remembered for the open search: the cells a rating shoots from (a cell and
    // the lean cells around it) recur from one rated cell to its neighbours.
    static bool shotBlocked(const GridCell& from, const GridCell& to);
    // A soldier of the enemy's memory still in the game, and the cell he is believed on.
    struct KnownSoldier {
        const EnemyCharacter::SoldierKnowledge* entry;
        GridCell* believed;
    };
    // Those soldiers, in the memory's order; remembered for the open search (its ratings leave the memory
    // as it is), worked out afresh when none is open.
    static const std::vector<KnownSoldier>& knownSoldiers(const EnemyCharacter& enemy);
    // The cell of every living enemy, where it will end the turn for those that have chosen a move;
    // remembered for the open search.
    static const std::vector<GridCell*>& enemyCells();
};
