#pragma once
#include <cstdint>
#include <string>

class GameRecording;

// A 64-bit digest of everything a battle recorded: every turn's length, start records, every character's
// samples (cell, position, facings, animation flags, floats by their bits) and the kind and tick of every
// event. Two runs of a battle from the same state, orders and seeds give the same digest; the determinism
// tests and the headless player's last line use it.
class RecordingFingerprint {
public:
    static uint64_t Of(const GameRecording& recording);
    static std::string Hex(uint64_t digest);
};
