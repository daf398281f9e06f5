#pragma once
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

// A clean headless world per test: virtual clock at 1/60 s, empty scenes, no input.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    // Runs `count` frames of the frame loop.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine::World::RunFrame();
    }

private:
    static void Reset() {
        engine::World::Shutdown();
        engine::SceneManager::ClearRegistry();
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
    }
};
