#pragma once
#include <optional>

#include "engine/core/Handle.h"
#include "grid/CharacterPlacement.h"

// The controller acting for a character during one turn: the base of the order executors and of the
// enemies' behaviours. Characters hold it by checked reference (Character::myAI). The squad and the turn
// simulation drive it: beginRound at the start of the action phase, one nextFrameTick per tick while
// takingAction holds (doneNextFrameTick once it is clear), endAction when its action ends (by itself or at
// the end of the phase), then endTurn. Overrides of beginRound and endAction call the base.
class CharacterAI : public engine::Trackable {
public:
    virtual ~CharacterAI() = default;

    // Seconds of the action, kept by the subclasses.
    float timer = 0;
    bool takingAction = false;
    // Whether the character may shoot while this controller runs; a controller that allows it says so.
    bool ableToShoot = false;
    // Where the character will stand at the end of the turn; enemies claim its cell.
    std::optional<CharacterPlacement> endPlace;
    // Keeps ticking while its character is dead or down.
    bool actsWhileDead = false;
    bool defusingBomb = false;

    virtual void nextFrameTick() {}
    virtual void doneNextFrameTick() {}
    virtual void nextGameStep() {}
    virtual void beginRound() { takingAction = true; }
    virtual void endAction() { takingAction = false; }
    virtual void endTurn() {}
    virtual void onDeath() {}
    // Undoes what the controller changed on its character for this turn only (view cone, ratings, modes).
    // Runs at the turn's end for every character whose controller has any, in the game or out of it, and
    // does each undo once however often it is called.
    virtual void undoTurnEffects() {}
    // A mover held in place by the way ahead, who will go on once it clears: path searches and other
    // movers step around him rather than wait for him.
    virtual bool isHeldWaitingToMove() const { return false; }
};
