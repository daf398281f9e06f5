#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;
class EnemyCharacter;

// A marksman's sight line this tick: at his target, or straight ahead when he has none.
class RecEventSightLineTargeting : public RecEvent {
public:
    const char* kind() const override { return "RecEventSightLineTargeting"; }
    RecEventSightLineTargeting(EnemyCharacter& shooter, Character* target);
    void execute() override;
    // Lights the marksman's sight line toward his target (or ahead); the battle also calls it to show
    // marksmen's lines outside playback.
    static void sightLineTargeting(EnemyCharacter& shooter, Character* target);
    engine::Ref<EnemyCharacter> shooter;
    engine::Ref<Character> target;
};
