#pragma once
#include <gtest/gtest.h>

#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

// A clean process per test: every registered reset run before and after it, so the world is empty, the
// clock virtual at 1/60 s, no input, no scenes registered and every cache, store and hand-over value at
// its start-up state.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { engine::ResetRegistry::ResetAll(); }
    void TearDown() override { engine::ResetRegistry::ResetAll(); }

    // Runs `count` frames of the frame loop.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine::World::RunFrame();
    }
};
