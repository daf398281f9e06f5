#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class PlayerCharacter;

// A soldier's ghost mode went on or off.
class RecEventToggleGhost : public RecEvent {
public:
    RecEventToggleGhost(PlayerCharacter& character, bool enable);
    engine::Ref<PlayerCharacter> character;
    bool enable = false;
};
