#pragma once

class Character;

// The crossover pack's green look: every renderer of the character's model, but his gun's, the particles'
// and the crossover ring's, draws with the green material. Nothing changes while he holds no gun (the
// models without one are the menus' placeholders, which keep their own look).
namespace NightvaneLook {

inline constexpr const char* kMaterial = "Material/NightvaneGreen";

// Loads the green material into `character.goodNightvaneMat` and applies it to `character.myRenderers`.
void MakeGoodGuy(Character& character);

}  // namespace NightvaneLook
