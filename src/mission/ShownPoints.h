#pragma once
#include "engine/math/Vector3.h"

class Character;

// The points on a character where playback puts what it shows. The jitter draws from the cosmetic stream.
namespace ShownPoints {
// Where a damage number rises: above the character, jittered.
engine::Vector3 tickerPoint(const Character& c);
// The centre of the head (blood, tracers aimed at him), else head height over his position.
engine::Vector3 headPoint(const Character& c);
// The muzzle of the character's gun, else his head.
engine::Vector3 muzzlePoint(const Character& c);
engine::Vector3 position(const Character& c);
}  // namespace ShownPoints
