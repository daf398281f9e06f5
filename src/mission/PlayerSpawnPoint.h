#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "mission/CharacterSpawnPoint.h"

class PlayerCharacter;

// A soldier slot: one place of an entry door's stack, or an extraction start inside the level. It makes
// the selected squad's soldier model and puts soldiers on its cell with its facing.
class PlayerSpawnPoint : public CharacterSpawnPoint {
public:
    // Added to the cell's x and z when a soldier is placed here (y unused).
    engine::Vector3 initPositionOffset{0, 0, 0};
    engine::Ref<Character> spawnedCharacter;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        CharacterSpawnPoint::VisitFields(s, visit);
        visit("initPositionOffset", s.initPositionOffset);
    }

    // A new soldier of the selected squad's kind (a bare figure when the battle has no template for it),
    // parked far outside the level until he is placed.
    Character* Spawn(const GameManager& battle) override;
    // Puts the soldier on this point's cell, with the offset and facing of `orientPoint` when given;
    // with `setupGridCoords` the simulation body moves too and he takes up the cell.
    void PlaceInWorld(PlayerCharacter& pc, const PlayerSpawnPoint* orientPoint, bool setupGridCoords);
};
