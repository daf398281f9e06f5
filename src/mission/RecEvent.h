#pragma once
#include <cstdint>
#include <string>

#include "combat/DeathAction.h"
#include "engine/core/Handle.h"

class Character;

// One recorded event of a turn, stamped with the tick it happened in. The simulation changes the state and
// records the event; playback runs execute on the first frame that reaches startFrame, to show it.
class RecEvent {
public:
    virtual ~RecEvent() = default;
    // The event's kind by a name of ours, the same with every compiler (the recording's fingerprint).
    virtual const char* kind() const = 0;
    int32_t startFrame = -1;
    // Reserved; no event kind sets or reads them.
    int32_t targetPlayerCharacter = -1;
    int32_t targetEnemyCharacter = -1;

    virtual void execute() {}
};

// A recorded event that lasts over playback time: start once when playback reaches startFrame, then tick
// every playback frame until it sets hasEnded.
class RecTimerEvent {
public:
    virtual ~RecTimerEvent() = default;
    virtual const char* kind() const = 0;
    int32_t startFrame = -1;
    bool hasEnded = false;
    // Playback has started it; cleared when a replay starts.
    bool started = false;

    virtual void start() {}
    virtual void tick() {}
};

// A hidden character was revealed in the simulation; playback shows him.
class RecEventRevealEnemy : public RecEvent {
public:
    const char* kind() const override { return "RecEventRevealEnemy"; }
    explicit RecEventRevealEnemy(Character& c);
    void execute() override;
    engine::Ref<Character> enemy;
};

// A dead soldier went down (down-but-not-out mode).
class RecEventDbno : public RecEvent {
public:
    const char* kind() const override { return "RecEventDbno"; }
    explicit RecEventDbno(Character& c);
    void execute() override;
    engine::Ref<Character> victim;
};

// A shot was fired: the damage it dealt (0 for a miss) and its outcome tag ("crit", "graze", or "" for a
// standard hit or a miss).
class RecEventGunshot : public RecEvent {
public:
    const char* kind() const override { return "RecEventGunshot"; }
    RecEventGunshot(Character& shooter, Character& target, int32_t damage, std::string tag);
    void execute() override;
    // Whether gunshots show damage numbers (the player's setting, read at mission set-up).
    static bool showTickers;
    engine::Ref<Character> shooter, target;
    int32_t damage = 0;
    std::string tag;
};

// Damage that came with another character's shot (the later characters of a shotgun's spread).
class RecEventTakeDamage : public RecEvent {
public:
    const char* kind() const override { return "RecEventTakeDamage"; }
    RecEventTakeDamage(Character& shooter, Character& victim, int32_t damage, std::string tag);
    void execute() override;
    engine::Ref<Character> shooter, victim;
    int32_t damage = 0;
    std::string tag;
};

// A character died (or, down, died for good); playback starts the death look.
class RecEventDeath : public RecEvent {
public:
    const char* kind() const override { return "RecEventDeath"; }
    RecEventDeath(Character& c, DeathAction action);
    void execute() override;
    engine::Ref<Character> victim;
    DeathAction deathAction;
};

// The death that decided the turn: the camera replays it before the turn ends.
class RecEventKillcam : public RecEvent {
public:
    const char* kind() const override { return "RecEventKillcam"; }
    explicit RecEventKillcam(DeathAction action);
    void execute() override;
    DeathAction deathAction;
};
