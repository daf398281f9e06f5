#pragma once
#include <string>

// The pooled objects and templates the battle's presentation draws with, built in code: the marker types
// of the overlay manager, the tracers, and the health rings ("HealthBlocks", "HealthBlocksEnemy",
// "DeathRing"). Install registers the component types and templates once and gives the scene's pool
// manager (made when the scene has none) a pool for every type it lacks.
namespace PresentationPools {

void RegisterTypes();
void Install();
// The template path of a ring kind.
std::string RingTemplate(const std::string& kind);

}  // namespace PresentationPools
