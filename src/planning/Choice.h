#pragma once
#include "engine/core/Handle.h"

class GameManager;
class Tactic;

// A planning tool: the pointer-driven editor of one order. The order owns it and drives it once a frame
// while it is open; confirming writes the result into the order, which then builds its controller.
class Choice : public engine::Trackable {
public:
    ~Choice() override = default;

    engine::Ref<Tactic> parentTactic;
    // The battle the tool plans in, given by its order; none for a tool built outside a planning phase.
    engine::Ref<GameManager> battle;
    // The tool has produced its final choice; the order no longer drives it.
    bool choiceMade = false;

    virtual void initialize() {}
    virtual void checkChoice() {}
    virtual void choiceConfirmed(bool /*confirmAudio*/) {}
    virtual void choiceCanceled() {}
    virtual bool legalToConfirm() { return true; }
};
