#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class EnemyCharacter;

// An enemy was alerted; playback ends his idle look.
class RecEventEnemyAlerted : public RecEvent {
public:
    const char* kind() const override { return "RecEventEnemyAlerted"; }
    explicit RecEventEnemyAlerted(EnemyCharacter& myChar);
    void execute() override;
    engine::Ref<EnemyCharacter> myChar;
};
