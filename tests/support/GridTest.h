#pragma once
#include "mission/GameManager.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/EngineFixture.h"

// A clean world per test: the full reset leaves no grid, battle or rooms over from the one before and the
// mission mode back at terrorist hunt. The battle is shown as in the game (the HUD, cameras and markers
// answer through the screen's view once a test makes them).
class GridTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ScreenBattleView::Register();
    }
};
