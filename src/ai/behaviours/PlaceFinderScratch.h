#pragma once
#include <vector>

class GridCell;

// Storage the place finder reuses from one field-of-view query to the next, so that rating a cell or a
// facing allocates nothing once the lists have grown. While a Search is open, the sight of a soldier from
// where the enemy last saw him (the same for every cell rated) is computed once and kept until it closes.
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
    // The same query, remembered for the open search (computed afresh when none is open).
    static const std::vector<GridCell*>& soldierSight(GridCell& from, GridCell* lean, int angle,
                                                      float direction, float distance);
};
