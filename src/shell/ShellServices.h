#pragma once

// Registers the shell's shared service components (localised labels, object pools) with the engine's
// component registry. Called once at start-up; calling it again is harmless.
void RegisterShellServices();
