#pragma once
#include <cstdint>

#include "engine/random/Random.h"

// An editor-set integer range: Rand draws from bottom up to but excluding top (bottom when they are equal).
// It draws from the game stream: the level generator lays out levels from these ranges.
struct IntSlideyRange {
    int32_t bottom = 0;
    int32_t top = 0;

    float Rand() const { return float(engine::Random::Game().Range(bottom, top)); }
};
