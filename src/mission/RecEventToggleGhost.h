#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class PlayerCharacter;

// A soldier's ghost mode went on or off.
class RecEventToggleGhost : public RecEvent {
public:
    const char* kind() const override { return "RecEventToggleGhost"; }
    RecEventToggleGhost(PlayerCharacter& character, bool enable);
    void execute() override;
    engine::Ref<PlayerCharacter> character;
    bool enable = false;
};
