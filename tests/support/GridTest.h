#pragma once
#include "mission/GameManager.h"
#include "shell/VykInput.h"
#include "shell/VykTimer.h"
#include "support/EngineFixture.h"

// A clean world per test with no grid, battle or rooms left over from the one before, the mission mode
// back at terrorist hunt and the real-time clock and pointer filter at their start.
class GridTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }

private:
    static void Reset() {
        GameManager::clearStaticVariables();
        VykTimer::ResetStatics();
        VykInput::ResetStatics();
        GameManager::currGameMode = int(GameManager::GameMode::TerroristHunt);
    }
};
