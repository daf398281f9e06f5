#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class EnemyCharacter;

// An enemy was alerted; playback ends his idle look.
class RecEventEnemyAlerted : public RecEvent {
public:
    explicit RecEventEnemyAlerted(EnemyCharacter& myChar);
    engine::Ref<EnemyCharacter> myChar;
};
