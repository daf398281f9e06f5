#pragma once

// The health rings under every character of the battle, hidden while a close-up shot or a cutscene plays.
namespace BattleRings {
void Show(bool shown);
}
