#pragma once

// Scene names the shell hands over between.
namespace ShellScenes {
inline constexpr const char* kStartUp = "StartUp";
inline constexpr const char* kLoading = "LoadingLand";
inline constexpr const char* kMenu = "RurozUI";
inline constexpr const char* kUnsupportedDevice = "iPod4sorry";

// Registers the shell's scenes, component types and static-state clearing with the engine.
void Register();

// The scene builders (the registered scenes run them; tests call them directly).
void BuildSplash();
void BuildLoading();
void BuildMenuPlaceholder();
void BuildUnsupportedDevice();
}  // namespace ShellScenes
