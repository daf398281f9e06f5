#pragma once

// The in-memory recording of a battle's turns. The grid reads its simulation step; recording and playback
// come with the battle.
class GameRecording {
public:
    // The simulation tick by which curved paths advance and views turn.
    static inline float recordingDeltaTime = 1.0f / 30.0f;
};
