#pragma once
#include "mission/GameManager.h"
#include "support/EngineFixture.h"

// A clean world per test with no grid, battle or rooms left over from the one before, and the mission mode
// back at terrorist hunt.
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
        GameManager::currGameMode = int(GameManager::GameMode::TerroristHunt);
    }
};
