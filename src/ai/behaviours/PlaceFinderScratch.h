#pragma once
#include <vector>

class GridCell;

// Storage the place finder reuses from one field-of-view query to the next, so that rating a cell or a
// facing allocates nothing once the lists have grown. While a Search is open, what stays the same for every
// cell rated is worked out once and kept until it closes: the sight of a soldier from where the enemy last
// saw him, and where the enemies stand. Nothing a search does moves a character or changes the grid's sight.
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
    // Whether the same query shows `cell`; the answer's sight is remembered for the open search (computed
    // afresh when none is open).
    static bool soldierSightShows(GridCell& from, GridCell* lean, int angle, float direction, float distance,
                                  const GridCell& cell);
    // The cell of every living enemy, where it will end the turn for those that have chosen a move;
    // remembered for the open search.
    static const std::vector<GridCell*>& enemyCells();
};
