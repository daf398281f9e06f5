#pragma once
#include "engine/random/Random.h"

// An editor-set float range: Rand draws between bottom and top, both included, from the game stream (the
// level generator lays out levels from these ranges).
struct FloatSlideyRange {
    float bottom = 0;
    float top = 0;

    float Rand() const { return engine::Random::Game().Range(bottom, top); }
};
