#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;
class EnemyCharacter;

// A marksman's sight line this tick: at his target, or straight ahead when he has none.
class RecEventSightLineTargeting : public RecEvent {
public:
    RecEventSightLineTargeting(EnemyCharacter& shooter, Character* target);
    engine::Ref<EnemyCharacter> shooter;
    engine::Ref<Character> target;
};
