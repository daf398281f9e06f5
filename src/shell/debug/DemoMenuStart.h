#pragma once

// What each quick-start demo menu does when it starts: the audio manager when there is none (with the
// "SFX" and "Music" pitch at 1), the menu music from its start, and the player data loaded once.
namespace DemoMenuStart {
void Run();
}
