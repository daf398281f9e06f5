#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;

// A suppressing soldier's shot that aims at no one: flash, sound and a stray tracer.
class RecEventFakeTracer : public RecEvent {
public:
    const char* kind() const override { return "RecEventFakeTracer"; }
    explicit RecEventFakeTracer(Character& shooter);
    void execute() override;
    engine::Ref<Character> shooter;
};
