#pragma once
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"

class Character;

// A soldier left the battle by extraction; playback hides him.
class RecEventHideCharacter : public RecEvent {
public:
    explicit RecEventHideCharacter(Character& guyToHide);
    engine::Ref<Character> guyToHide;
};
