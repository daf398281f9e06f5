#include "ai/behaviours/BehaviorFactory.h"

#include "ai/behaviours/AdvancePosition.h"
#include "ai/behaviours/FallBack.h"
#include "ai/behaviours/MaintainPosition.h"
#include "ai/behaviours/SeekCover.h"

std::unique_ptr<Behavior> makeBehavior(BehaviorKind kind, EnemyCharacter& enemy) {
    switch (kind) {
        case BehaviorKind::AdvancePosition: return std::make_unique<AdvancePosition>(enemy);
        case BehaviorKind::SeekCover: return std::make_unique<SeekCover>(enemy);
        case BehaviorKind::FallBack: return std::make_unique<FallBack>(enemy, 6.f);
        case BehaviorKind::MaintainPosition: return std::make_unique<MaintainPosition>(enemy);
        default: return nullptr;
    }
}
