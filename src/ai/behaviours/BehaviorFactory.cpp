/*
 * Maps each BehaviorKind to a newly made behaviour bound to the given enemy, using the constructor
 * that takes only the enemy so that the member defaults stand.
 */
#include "ai/behaviours/BehaviorFactory.h"

#include "ai/behaviours/AdvancePosition.h"
#include "ai/behaviours/AggressiveSeekPlayer.h"
#include "ai/behaviours/AlertedHoldTacticalPosition.h"
#include "ai/behaviours/FallBack.h"
#include "ai/behaviours/FlankOpponent.h"
#include "ai/behaviours/FlankOpponentFromCover.h"
#include "ai/behaviours/FleeOpponents.h"
#include "ai/behaviours/FromCombatMoveToTacticalPosition.h"
#include "ai/behaviours/MaintainPosition.h"
#include "ai/behaviours/SeekCover.h"
#include "ai/behaviours/ThrowGrenadeBehavior.h"

// The caller owns the result. The behaviour keeps a plain pointer to the enemy, so the enemy must
// outlive it and stay at the same address.
std::unique_ptr<Behavior> makeBehavior(BehaviorKind kind, EnemyCharacter& enemy) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind added to the enum without a case here.
    switch (kind) {
        case BehaviorKind::AggressiveSeekPlayer:
            return std::make_unique<AggressiveSeekPlayer>(enemy);
        case BehaviorKind::AlertedHoldTacticalPosition:
            return std::make_unique<AlertedHoldTacticalPosition>(enemy);
        case BehaviorKind::FleeOpponents:
            return std::make_unique<FleeOpponents>(enemy);
        case BehaviorKind::ThrowGrenadeBehavior:
            return std::make_unique<ThrowGrenadeBehavior>(enemy);
        case BehaviorKind::FlankOpponentFromCover:
            return std::make_unique<FlankOpponentFromCover>(enemy);
        case BehaviorKind::FlankOpponent:
            return std::make_unique<FlankOpponent>(enemy);
        case BehaviorKind::AdvancePosition:
            return std::make_unique<AdvancePosition>(enemy);
        case BehaviorKind::SeekCover:
            return std::make_unique<SeekCover>(enemy);
        case BehaviorKind::FromCombatMoveToTacticalPosition:
            return std::make_unique<FromCombatMoveToTacticalPosition>(enemy);
        case BehaviorKind::FallBack:
            return std::make_unique<FallBack>(enemy);
        case BehaviorKind::MaintainPosition:
            return std::make_unique<MaintainPosition>(enemy);
    }
    // Reached only for a value outside the named enumerators, such as a cast integer.
    return nullptr;
}
