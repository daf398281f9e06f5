#pragma once
#include "mission/GameManager.h"
#include "support/EngineFixture.h"

// A clean world per test: the full reset leaves no grid, battle or rooms over from the one before and the
// mission mode back at terrorist hunt.
class GridTest : public EngineTest {};
