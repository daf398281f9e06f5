/*
 * Hashes a recording into one number by feeding its turns, in order, through a running 64-bit
 * state. The state is itself the digest, so a finished digest can seed the next turn, and turns
 * already released need not be kept. Within a turn the feeding order is part of the result: start
 * records, paths, events, then timer events. Reordering, adding or dropping a fed value changes
 * the digests of existing recordings.
 */
#include "mission/RecordingFingerprint.h"

#include <bit>
#include <cstdio>

#include "combat/Character.h"
#include "grid/GridCell.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"
#include "mission/RecEventGrenadeDamage.h"
#include "mission/RecTurn.h"
#include "mission/RecWaypointPath.h"

namespace {

// FNV-1a over the values fed, byte by byte.
class Digest {
public:
    explicit Digest(uint64_t start) : hash_(start) {}
    void add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            // Bytes are taken by shifting, lowest first, so the result doesn't depend on the
            // machine's byte order.
            hash_ ^= (v >> (8 * i)) & 0xffu;
            hash_ *= 0x100000001b3ull;
        }
    }
    // Bits are compared, not values: 0.0 and -0.0 give different digests.
    void add(float v) { add(uint64_t(std::bit_cast<uint32_t>(v))); }
    void add(const char* text) {
        // Each character is fed as a full eight-byte value, and neither length nor terminator is
        // added.
        for (; *text; ++text) add(uint64_t(uint8_t(*text)));
    }
    void add(const std::string& text) { add(text.c_str()); }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_;
};

void AddSample(Digest& d, const RecWaypoint& s) {
    // A sample without a cell feeds all ones for both coordinates, keeping it apart from cell (0,
    // 0).
    d.add(uint64_t(s.gridCell ? uint32_t(s.gridCell->xCoordinate) : 0xffffffffu));
    d.add(uint64_t(s.gridCell ? uint32_t(s.gridCell->zCoordinate) : 0xffffffffu));
    d.add(s.locX);
    d.add(s.locZ);
    d.add(s.directionOfMove);
    d.add(s.directionOfView);
    const Character::CharAnimState& a = s.myAnimState;
    const bool flags[] = {a._isMoving,         a._isSprinting, a._isHalfSpeed,   a._isShooting,
                          a._isCrouching,      a._isLeaning,   a._isLeaningLeft, a._isCrouchLeaning,
                          a._isSuppressedAnim, a._isFiddling,  a._isDefusing,    a._isGunUp};
    uint64_t bits = 0;
    // The first flag ends up highest: only _isMoving set gives 2048, only _isGunUp gives 1.
    // Reordering the array changes the digest.
    for (bool f : flags) bits = (bits << 1) | uint64_t(f);
    d.add(bits);
}

// A character by his side and his index in the recording's paths (none: all ones).
uint64_t Who(const engine::Ref<Character>& ref) {
    const Character* c = ref.get();
    if (!c) return ~0ull;
    // The side sits above the index, so soldier 3 gives 0x100000003 and enemy 3 gives 3.
    return uint64_t(c->isPlayer()) << 32 | uint32_t(c->record.recordingId);
}

// What a shot or a blast did: who fired at whom, the damage and its kind.
void AddPayload(Digest& d, const RecEvent& e) {
    // Events of other kinds add nothing here; they count only through the kind and frame fed by
    // the caller.
    if (auto* shot = dynamic_cast<const RecEventGunshot*>(&e)) {
        d.add(Who(shot->shooter));
        d.add(Who(shot->target));
        d.add(uint64_t(uint32_t(shot->damage)));
        d.add(shot->tag);
    } else if (auto* hit = dynamic_cast<const RecEventTakeDamage*>(&e)) {
        d.add(Who(hit->shooter));
        d.add(Who(hit->victim));
        d.add(uint64_t(uint32_t(hit->damage)));
        d.add(hit->tag);
    } else if (auto* blast = dynamic_cast<const RecEventGrenadeDamage*>(&e)) {
        d.add(Who(blast->victim));
        d.add(uint64_t(uint32_t(blast->damage)));
        d.add(uint64_t(blast->isCrit));
    }
}

}  // namespace

uint64_t RecordingFingerprint::Of(const GameRecording& recording) {
    // The released turns are in the recording's digest of them already.
    uint64_t digest = recording.releasedDigest;
    for (size_t i = size_t(recording.releasedTurns); i < recording.turns.size(); ++i)
        digest = Continue(digest, *recording.turns[i]);
    return digest;
}

uint64_t RecordingFingerprint::Continue(uint64_t sofar, const RecTurn& turn) {
    Digest d(sofar);
    d.add(uint64_t(turn.whichTurn));
    d.add(uint64_t(turn.totalFramesRecorded));
    d.add(turn.startingTimeLeftForBombsToGoOff);
    for (const RecPcInfo& pc : turn.playerCharactersStartState) {
        d.add(uint64_t(pc.health));
        // Both flags share one value: extracted counts 2, down counts 1.
        d.add(uint64_t(pc.isExtracted) << 1 | uint64_t(pc.isDbno));
    }
    for (const RecEnemyInfo& e : turn.enemyCharactersStartState) {
        d.add(uint64_t(e.health));
        d.add(uint64_t(e.isHidden) << 1 | uint64_t(e.isFlashed));
    }
    for (const auto* paths : {&turn.playerPaths, &turn.enemyPaths})
        for (const RecWaypointPath& path : *paths) {
            // The length goes first, so moving a sample from the end of one path to the start of
            // the next changes the digest.
            d.add(uint64_t(path.waypoints.size()));
            for (const RecWaypoint& s : path.waypoints) AddSample(d, s);
        }
    for (const auto& e : turn.events) {
        d.add(e->kind());
        d.add(uint64_t(e->startFrame));
        AddPayload(d, *e);
    }
    for (const auto& e : turn.timerEvents) {
        d.add(e->kind());
        d.add(uint64_t(e->startFrame));
    }
    return d.value();
}

std::string RecordingFingerprint::Hex(uint64_t digest) {
    // Sixteen digits and the terminator; %016llx pads with zeros, so the text has a fixed width.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}
