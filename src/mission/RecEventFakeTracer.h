#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;

// A suppressing soldier's shot that aims at no one: flash, sound and a stray tracer.
class RecEventFakeTracer : public RecEvent {
public:
    explicit RecEventFakeTracer(Character& shooter);
    engine::Ref<Character> shooter;
};
