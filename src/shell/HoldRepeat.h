#pragma once

// Press-and-hold stepping of a plus or minus button: a tap steps once, on release; held, the first step
// comes after 0.25 s and each later one after a wait 0.9 times the one before, with no step on release.
class HoldRepeat {
public:
    bool hasIncreased = false;  // a step was made during this hold
    bool holding = false;
    float timer = 0;             // seconds since the last step (or the press)
    float timeToTrigger = 0.3f;  // the wait before the next step
    // Counts real time while the game's time scale is below 1, so that a settings control keeps its pace
    // while the game is slowed or paused.
    bool realTimeWhenSlowed = false;

    // The button goes down or up; true when this is the release of a tap, which makes its step: the button
    // was held and did not step meanwhile.
    bool Pressed(bool down);
    // Counts one frame of a hold; true when a step is due now.
    bool Tick();
};
