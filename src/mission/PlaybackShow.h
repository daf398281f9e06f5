#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/DeathAction.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class Bomb;
class Character;
class GridCell;

// What the playback of recorded events has put on screen, for the presentation to draw: the shown look of
// each character, the effects, tickers, sounds and tracers with their places and playback times, the HUD's
// status icons and the kill camera. Playback writes it, and so do the restores outside it (showStanding,
// showDown: a revive while planning, the turn-start restore); the simulation never reads it, so a battle run
// headless with nothing drawn plays the same.
class PlaybackShow {
public:
    enum class Cue : int32_t {
        Particle,     // name at position
        Sound,        // audio id at position (or on `on`), after delay, at volume
        Voice,        // voice line after delay, at volume
        Ticker,       // name "hit", "crit", "graze" or "heal" showing amount at position
        MuzzleFlash,  // on the gun of `on`, after delay
        Tracer,       // pooled tracer name from position along direction, length
        ShotRay,      // the presentation casts from position along direction for impacts (name: what to play)
    };
    struct Effect {
        Cue cue = Cue::Particle;
        std::string name;
        engine::Vector3 position{0, 0, 0};
        engine::Vector3 direction{0, 0, 0};
        float length = 0;
        int32_t amount = 0;
        float volume = 1;
        float delay = 0;
        // Playback seconds within the turn when it was shown.
        float atTime = 0;
        // Seconds after which a lasting effect freezes; 0 never.
        float pauseAfter = 0;
        // A replay of the turn removes it first (blood, impacts, markers).
        bool destroyOnReplay = false;
        // A tracer that flies on the real-time clock rather than the scaled frame step.
        bool realTime = false;
        // How far a tracer may fly at most (to the body it hit); 0: on to the first surface.
        float reach = 0;
        engine::Ref<Character> on;
    };
    // The shown look of one character beside his simulated state.
    struct Look {
        engine::Ref<Character> who;
        // The animator's override and crouch modes.
        int32_t overrideMode = 0;
        int32_t crouchMode = 0;
        bool down = false;
        bool dead = false;
        bool confused = false;
        bool extracted = false;
        // An alerted enemy has left his idle animation.
        bool idleEnded = false;
        // How often his animation was asked to take his stance at once (showPose).
        int32_t posesAsked = 0;
        // A marksman's sight line: from its start to its end, or, with a cast direction, to whatever the
        // presentation's cast from the start along it hits (the end stays where it was when that misses).
        bool sightLineShown = false;
        engine::Vector3 sightLineStart{0, 0, 0};
        engine::Vector3 sightLineEnd{0, 0, 0};
        engine::Vector3 sightLineCast{0, 0, 0};
        // The death record the death look plays.
        std::optional<DeathAction> death;
    };
    struct Killcam {
        DeathAction death;
        // The cell the tactical camera centres over.
        GridCell* centreCell = nullptr;
    };

    // Playback position in seconds within the turn and whether an instant replay runs; the playback
    // controller sets both every frame before it runs the events.
    static float playbackSeconds;
    static bool instantReplay;

    static std::vector<Effect> effects;
    // How many instant replays have cleared the effects, and how many effects each kept: the drawing
    // side compares them to know which effects it has drawn already.
    static int32_t replaysStarted;
    static size_t keptAtReplay;
    // How many action phases have made what was shown before them lasting (keepShownEffects).
    static int32_t actionPhasesStarted;
    static std::vector<Look> looks;
    // The HUD's morale-boost status icon of each soldier index.
    static std::array<bool, 4> statusIcons;
    static std::optional<Killcam> killcam;
    // The bombs playback has revealed.
    static std::vector<engine::Ref<Bomb>> shownBombs;

    // The look of the character, made on first use.
    static Look& lookOf(Character& c);
    static const Look* findLook(const Character& c);
    static Effect& add(Cue cue, std::string name, engine::Vector3 position);
    // The character is shown standing: his death and down looks are undone (the figure drawing takes off
    // the death pose and the down ring on its next frame).
    static void showStanding(Character& c);
    // The character is shown down again, lying in the down pose (override 12) with his ring.
    static void showDown(Character& c);
    // The character's animation takes his stance and alert at once, even while he is hidden or planning
    // holds the battle still (the extraction start, where the battle opens among the enemies).
    static void showPose(Character& c);
    // The start of an instant replay: the effects a replay removes go; the rest of what was shown stays.
    static void clearForReplay();
    // The start of an action phase: only the latest turn is played again, so what the turns before it
    // showed stays for good and no later replay removes it.
    static void keepShownEffects();
    static void clear();
};
