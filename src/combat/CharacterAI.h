#pragma once
#include "engine/core/Handle.h"

// The controller acting for a character during one turn: the base of the order executors and of the enemies'
// behaviours, which come with the battle. Characters hold it by checked reference (Character::myAI).
class CharacterAI : public engine::Trackable {};
