#pragma once
#include <cstdint>

// The personality an enemy's behaviour list is built for; level data names it on the spawn point.
enum class EnemyBehaviorType : int32_t { Aggressive = 0, Cowardly = 1, Defensive = 2, Tactical = 3 };
