#pragma once

// The in-memory recording of a battle's turns. The grid reads its simulation step; recording and playback
// come with the battle.
class GameRecording {
public:
    // The simulation tick by which curved paths advance and views turn.
    // Defined beside its reset in the .cpp, so a binary that uses it links the reset too.
    static float recordingDeltaTime;
};
