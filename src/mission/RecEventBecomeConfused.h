#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class EnemyCharacter;

// An enemy became confused (enable) or recovered from it; playback shows or removes the confusion.
class RecEventBecomeConfused : public RecEvent {
public:
    const char* kind() const override { return "RecEventBecomeConfused"; }
    RecEventBecomeConfused(EnemyCharacter& victim, bool enable);
    void execute() override;
    engine::Ref<EnemyCharacter> victim;
    bool enable = false;
};
