/*
 * Builds a soldier and later sets him on a cell, in two separate steps. Spawn picks the squad's
 * template, copies it or falls back to a bare figure, fills in a missing animator and leaves him
 * parked. PlaceInWorld then moves and turns him and records him in spawnedCharacter, which Spawn
 * leaves untouched.
 */
#include "mission/PlayerSpawnPoint.h"

#include "combat/PlayerCharacter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "mission/GameManager.h"
#include "shell/PlayerValues.h"

namespace {
// The battle's template for the selected squad's kind.
PlayerCharacter* templateFor(const GameManager& gm) {
    // Tested first, so the tutorial ignores the selected squad. Below, any index without its own
    // case, such as 0 or 7, gets the default template.
    if (PlayerValues::tutorialMode) return gm.sealPrefab.get();
    switch (PlayerValues::CurrentlySelectedSquadIndex()) {
        case 1:
            return gm.sealPrefab.get();
        case 2:
            return gm.sfPrefab.get();
        case 3:
            return gm.rangersPrefab.get();
        case 4:
            return gm.jtf2Prefab.get();
        case 5:
            return gm.sasPrefab.get();
        case 6:
            return gm.kskPrefab.get();
        case 8:
            return gm.nightvanePrefab.get();
        default:
            return gm.spetsnazPrefab.get();
    }
}
}  // namespace

Character* PlayerSpawnPoint::Spawn(const GameManager& battle) {
    engine::Vector3 at{float(cellX()), -0.5f, float(cellZ())};
    PlayerCharacter* made = nullptr;
    PlayerCharacter* prototype = templateFor(battle);
    if (prototype && prototype->gameObject()) {
        engine::Object* copy =
            engine::Object::Instantiate(*prototype->gameObject(), at, engine::Quaternion::identity());
        made = copy->GetComponentInChildren<PlayerCharacter>(true);
    }
    if (!made) {
        engine::Object* body = engine::Object::Create("Soldier");
        body->transform().setPosition(at);
        made = body->AddComponent<PlayerCharacter>();
    }
    // A soldier's model carries its animation controller (the stack's pose, the layers).
    if (!made->look.bodyAnimator) {
        // An Animator already on the object is reused; one is added only when there is none.
        auto* animator = made->gameObject()->GetComponent<engine::Animator>();
        if (!animator) animator = made->gameObject()->AddComponent<engine::Animator>();
        made->look.bodyAnimator = engine::Ref<engine::Component>(animator);
    }
    // Parked far outside every level until a door stack or a start point places him.
    float z = float(engine::Random::Game().Range(238, 488732));
    // The z is drawn from the Game random stream, so each Spawn uses up one draw; removing it
    // would shift the later draws of that stream.
    made->gameObject()->transform().setPosition({50393, 29282, z});
    return made;
}

void PlayerSpawnPoint::PlaceInWorld(PlayerCharacter& pc, const PlayerSpawnPoint* orientPoint,
                                    bool setupGridCoords) {
    // Only offset and facing come from the other point; the cell is still this one's. Cell (4, 7)
    // with an offset of x 0.25 and z -0.5 gives x 4.25, z 6.5.
    const PlayerSpawnPoint& source = orientPoint ? *orientPoint : *this;
    engine::Vector3 at{float(cellX()) + source.initPositionOffset.x, -0.5f,
                       float(cellZ()) + source.initPositionOffset.z};
    pc.gameObject()->transform().setPosition(at);
    if (setupGridCoords) {
        // The body moves before setupGridCoordinates runs, so both already stand at the new place.
        // Without the flag, only the character's own object moves.
        if (engine::Object* body = pc.place.virtuaMan.get()) body->transform().setPosition(at);
        pc.setupGridCoordinates();
    }
    pc.gameObject()->transform().setEulerAngles({0, source.initialOrientation, 0});
    float heading = pc.gameObject()->transform().eulerAngles().y;
    // Current and desired view direction get the same heading, read back from the transform, so he
    // starts with no turn pending.
    pc.sight.directionOfView = pc.sight.desiredDirectionOfView = heading;
    spawnedCharacter = &pc;
}
