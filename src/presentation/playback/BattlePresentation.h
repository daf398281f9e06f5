#pragma once
#include "engine/core/Component.h"

class Bomb;
class Character;
class EnemyCharacter;
class HealthBlocks;
class PlayerCharacter;

// The battle's presentation, set up with the battle scene (in the window and headless alike): the
// overlay manager with its canvas, the pools of markers and tracers, the drawing of what playback shows,
// and, for every character of the battle, his health ring (fed his shown health and armour every
// frame), his name marker and, for an enemy, his look; and every numbered bomb's pin. Nothing here writes
// the game's state.
class BattlePresentation : public engine::Component {
public:
    // Makes the presentation object of the current scene (once); returns it.
    static BattlePresentation* Install();

    // Gives the character his ring (and a soldier his name marker, an enemy his look) when he has none.
    static HealthBlocks* Dress(Character& c);
    // Feeds the ring the character's shown health: a soldier's and an enemy's alike.
    static void FeedRing(Character& c);
    // Makes a numbered bomb's pin when it has none: the number written on it, switched off.
    static void PinBomb(Bomb& b);

protected:
    void LateUpdate() override;
};
