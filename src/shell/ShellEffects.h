#pragma once

// Registers the shell's effect, music, movie, motion and lifetime components with the engine's
// component registry, their named operations, and the "MovieManager" template. Called once at
// start-up; calling it again is harmless.
void RegisterShellEffects();
