#pragma once
#include "engine/core/Component.h"

class Character;
class GameManager;
class GridCell;

// A level marker standing on one grid cell (its position's x and z rounded, halves to even) and facing
// one direction: the base of the soldier slots and the enemy spawn points.
class CharacterSpawnPoint : public engine::Component {
public:
    // Facing of a character placed here, in degrees: 0 faces +z, 90 faces +x.
    float initialOrientation = 0;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("initialOrientation", s.initialOrientation);
    }

    // The cell of the level's first grid under the point; none off the grid.
    GridCell* MyGridCell() const;
    // A new character for the battle, kept off the level until placed.
    virtual Character* Spawn(const GameManager& /*battle*/) { return nullptr; }
    // Grid x and z of the point.
    int32_t cellX() const;
    int32_t cellZ() const;
};
