#pragma once
#include "engine/core/Component.h"

class Character;

// Keeps the battle's characters drawn: builds each one's figure when he first stands in the level (a
// soldier is dressed from his loadout then), and shows on it what playback recorded: the down ring, the
// death and the getting up of a replay or a revival. The battle scene installs it, windowed and headless
// alike; it reads the battle and playback's show and writes only looks.
class FigurePresenter : public engine::Component {
public:
    static constexpr const char* kObjectName = "Figures";
    // Below this time scale (planning's near stop) the figures' animation holds still.
    static constexpr float kPlanningFreeze = 0.0002f;
    // Parked characters (far outside every level) are left alone until placed.
    static bool IsPlaced(const Character& c);
    // One pass over the battle's characters: what LateUpdate does every frame.
    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }

private:
    void Present(Character& c, bool soldier);
};
