#pragma once

class GridCell;

// The cell a character on `cell` leans into past his cover, for any number of headings: the neighbours are
// read from the registered grid once, since a rating asks this for many headings of the same cell.
// GridCell::cellLeaningIntoForCover and its crouching form answer through here.
class LeanLookup {
public:
    explicit LeanLookup(const GridCell& cell);
    GridCell* standing(float directionOfView, bool& leansLeft) const;
    GridCell* standing(float directionOfView) const;
    GridCell* crouching(float directionOfView, bool& leansLeft) const;
    // standing(h) for the eight headings h = 0, 45, ..., 315, in that order, each neighbour asked once.
    void standingAtEighths(GridCell* (&leans)[8]) const;

    struct Around {
        GridCell *u = nullptr, *d = nullptr, *l = nullptr, *r = nullptr;
        GridCell *ul = nullptr, *ur = nullptr, *dl = nullptr, *dr = nullptr;
    };

private:
    Around n_;
};
