#pragma once

// Registers the component types a mission level document may carry (the battle controller, the level's
// mission data, soldier slots and enemy spawn points, the tactical HUD). Call once at start-up.
namespace MissionTypes {
void Register();
}
