#pragma once
#include <cstdint>
#include <string>

class Character;
class Gun;

// What the playback of a shot puts on screen, shared by the shot events.
namespace ShotShow {
bool isShotgun(const Gun* gun);
// A damage number by outcome tag ("crit", "graze", else a plain hit) at the victim's ticker point.
void ticker(Character& victim, int32_t damage, const std::string& tag);
// The shown damage, blood at the head and the impact sound; crossover blood only where
// the shooter's shot shows its own variants.
void bulletHit(Character& victim, int32_t damage, bool crossoverBlood);
}  // namespace ShotShow
