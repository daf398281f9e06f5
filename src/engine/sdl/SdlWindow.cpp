// Placeholder translation unit until the windowed backend lands.
namespace engine::sdl {
int BackendVersion() { return 0; }
}  // namespace engine::sdl
