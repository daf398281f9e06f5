#pragma once

// Registers every type a battle is built from: the engine's components, the shell's services and effects,
// the records, the campaign, the grid, the battle scene and the mission's types. A program adds its view and
// its other scenes after it; a program that adds none plays the battle headless.
void RegisterBattleTypes();
