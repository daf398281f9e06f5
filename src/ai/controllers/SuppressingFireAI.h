#pragma once
#include <memory>
#include <vector>

#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"

class Character;
class GridCell;

// Suppressing fire: the soldier stays put, turns to the planned facing, then holds a fan of cells under
// suppression for the rest of the turn (nobody in them can shoot; enemies there react as if shot at), with
// fake tracers for playback and, from level 5, real volleys at enemies in the open. The suppression is
// taken back once, when the action ends (the turn's end or the soldier's defeat).
class SuppressingFireAI : public CharacterAI {
public:
    static constexpr float kTracerInterval = 0.2f;

    // A null lean cell fires from the soldier's own cell.
    SuppressingFireAI(Character& dude, float angleRotatingTo,
                      std::shared_ptr<std::vector<GridCell*>> suppressedCells, float timeBetweenShots,
                      GridCell* cellLeaningInto);

    engine::Ref<Character> character;
    // The source recorded in every suppressed cell.
    GridCell* cellLeaningInto = nullptr;
    float timeBetweenShots = 0.3f;
    float angleRotatingTo = 0;
    // Shared with the order that laid them.
    std::shared_ptr<std::vector<GridCell*>> suppressedCells;
    // Virtual total time of the last fake tracer.
    float lastTracerTime = 0;
    // Still turning: nothing is suppressed yet.
    bool isRotating = true;

    void beginRound() override;
    void nextFrameTick() override;
    void endAction() override;
    void endTurn() override;
    void onDeath() override;

    void applySuppression();
    void spawnFakeTracers();

private:
    void volley();
    // The cells hold this controller's suppression now.
    bool applied_ = false;
};
