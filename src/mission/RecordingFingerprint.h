#pragma once
#include <cstdint>
#include <string>

class GameRecording;
class RecTurn;

// A 64-bit digest of everything a battle recorded: every turn's length, start records, every character's
// samples (cell, position, facings, animation flags, floats by their bits), the kind (by its own name) and
// tick of every event, and what each shot and blast did (shooter, target, damage and its kind). Two runs of a
// battle from the same state, orders and seeds give the same digest; the determinism tests and the headless
// player's last line use it.
class RecordingFingerprint {
public:
    // The digest of no turn.
    static constexpr uint64_t kEmpty = 0xcbf29ce484222325ull;

    static uint64_t Of(const GameRecording& recording);
    // `sofar` (the digest of the turns before) continued by one turn: a recording's digest is its turns'
    // fed in order from kEmpty.
    static uint64_t Continue(uint64_t sofar, const RecTurn& turn);
    static std::string Hex(uint64_t digest);
};
