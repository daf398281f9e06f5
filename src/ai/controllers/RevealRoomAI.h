#pragma once
#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"

class Character;
class Room;

// Reveals a room at the turn's beginning: its hidden enemies and, in a defusal, its hidden bombs. It takes
// no action, so it is never ticked.
class RevealRoomAI : public CharacterAI {
public:
    RevealRoomAI(Character& dude, Room* room);

    engine::Ref<Room> room;
    engine::Ref<Character> man;

    void beginRound() override;
};
