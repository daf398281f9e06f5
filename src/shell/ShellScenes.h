#pragma once

// Scene names the shell hands over between.
namespace ShellScenes {
inline constexpr const char* kStartUp = "StartUp";
inline constexpr const char* kLoading = "LoadingLand";
inline constexpr const char* kMenu = "RurozUI";

// Registers the shell's scenes and component types with the engine.
void Register();
}  // namespace ShellScenes
