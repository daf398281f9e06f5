#include "mission/GameManager.h"

// The states of the turn that the frame dispatch hands on to: the simulation, playback and evaluation.
// Until they are built, a turn that reaches them ends its action at once and opens the next planning.

void GameManager::preCalculateTurn() {
    state = GameState::TurnPlayback;
}

void GameManager::runFrameTick() {}

void GameManager::turnPlayback() {
    actionsDoneStartPlanning();
}

void GameManager::actionsDoneStartPlanning() {
    ++currentTurn;
    state = missionOver ? GameState::GameOver : GameState::SelectingSoldier;
}

void GameManager::evaluateWinLose() {
    playedFirstReplay = true;
}

void GameManager::handleBombFailure() {}
