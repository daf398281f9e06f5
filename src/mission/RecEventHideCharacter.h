#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;

// A soldier left the battle by extraction; playback hides him.
class RecEventHideCharacter : public RecEvent {
public:
    const char* kind() const override { return "RecEventHideCharacter"; }
    explicit RecEventHideCharacter(Character& guyToHide);
    void execute() override;
    engine::Ref<Character> guyToHide;
};
