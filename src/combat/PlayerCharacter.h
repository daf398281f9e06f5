#pragma once
#include "combat/Character.h"

// A soldier of the squad.
class PlayerCharacter : public Character {
public:
    bool isExtracted = false;

    // Dead (pooled or condition dead), extracted, permadead, or down while timeDeadFor is below 5 s.
    bool isOutOfTheGame() const;
};
