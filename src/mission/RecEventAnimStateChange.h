#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;

// A character's animator override and crouch change (-1 leaves that one unchanged); a grenade
// thrower's explosion ends his throw pose with it.
class RecEventAnimStateChange : public RecEvent {
public:
    const char* kind() const override { return "RecEventAnimStateChange"; }
    RecEventAnimStateChange(int32_t overrideMode, int32_t crouchMode, Character& myChar);
    void execute() override;
    int32_t overrideMode = 0;
    int32_t crouchMode = -1;
    engine::Ref<Character> myChar;
};
