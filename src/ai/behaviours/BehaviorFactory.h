#pragma once
#include <memory>

#include "ai/behaviours/Behavior.h"

class EnemyCharacter;

// Every behaviour an enemy's lists can hold. A spawn point names them in the order of the enemy's
// personality and builds each with its own defaults.
enum class BehaviorKind {
    AggressiveSeekPlayer,
    AlertedHoldTacticalPosition,
    FleeOpponents,
    ThrowGrenadeBehavior,
    FlankOpponentFromCover,
    FlankOpponent,
    AdvancePosition,
    SeekCover,
    FromCombatMoveToTacticalPosition,
    FallBack,
    MaintainPosition,
};

// Builds the behaviour with its defaults (the flee and tactical-position moves reach 5 cells, the flanks
// and the fall-back 6, seeking cover 5).
std::unique_ptr<Behavior> makeBehavior(BehaviorKind kind, EnemyCharacter& enemy);
