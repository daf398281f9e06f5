/*
 * Holds the shown state of a battle in static storage, which playback events fill as they run.
 * Events append effects to one list and change the look kept for each character. A replay drops
 * the effects marked for removal, while a new action phase unmarks those already present so that
 * they outlast later replays. When the scene ends, everything returns to its starting values.
 */
#include "mission/PlaybackShow.h"

#include <algorithm>
#include <utility>

#include "combat/Character.h"
#include "engine/core/ResetRegistry.h"
#include "mission/Bomb.h"

float PlaybackShow::playbackSeconds = 0;
bool PlaybackShow::instantReplay = false;
std::vector<PlaybackShow::Effect> PlaybackShow::effects;
std::vector<PlaybackShow::Look> PlaybackShow::looks;
int32_t PlaybackShow::replaysStarted = 0;
size_t PlaybackShow::keptAtReplay = 0;
int32_t PlaybackShow::actionPhasesStarted = 0;
std::array<bool, 4> PlaybackShow::statusIcons{};
std::optional<PlaybackShow::Killcam> PlaybackShow::killcam;
std::vector<engine::Ref<Bomb>> PlaybackShow::shownBombs;

PlaybackShow::Look& PlaybackShow::lookOf(Character& c) {
    // One entry per character, found by a linear scan. The push_back below can move the vector, so
    // don't hold an earlier returned reference across a call for another character.
    for (Look& look : looks)
        if (look.who.get() == &c) return look;
    looks.push_back(Look{});
    looks.back().who = engine::Ref<Character>(&c);
    return looks.back();
}

const PlaybackShow::Look* PlaybackShow::findLook(const Character& c) {
    for (const Look& look : looks)
        if (look.who.get() == &c) return &look;
    return nullptr;
}

PlaybackShow::Effect& PlaybackShow::add(Cue cue, std::string name, engine::Vector3 position) {
    Effect e;
    e.cue = cue;
    e.name = std::move(name);
    e.position = position;
    // Stamped from the shared clock, so playbackSeconds has to be current before an event runs.
    // The returned reference holds only until the list next changes size.
    e.atTime = playbackSeconds;
    effects.push_back(std::move(e));
    return effects.back();
}

void PlaybackShow::showStanding(Character& c) {
    Look& look = lookOf(c);
    look.down = false;
    look.dead = false;
    look.death.reset();
    look.overrideMode = 0;
}

void PlaybackShow::showDown(Character& c) {
    Look& look = lookOf(c);
    look.down = true;
    look.dead = false;
    look.death.reset();
    look.overrideMode = 12;
}

void PlaybackShow::showPose(Character& c) {
    ++lookOf(c).posesAsked;
}

void PlaybackShow::clearForReplay() {
    // Survivors keep their order and move to the front: of five effects with two marked, three
    // stay and keptAtReplay, counted after the erase, becomes 3.
    effects.erase(
        std::remove_if(effects.begin(), effects.end(), [](const Effect& e) { return e.destroyOnReplay; }),
        effects.end());
    killcam.reset();
    ++replaysStarted;
    keptAtReplay = effects.size();
}

void PlaybackShow::keepShownEffects() {
    for (Effect& e : effects) e.destroyOnReplay = false;
    ++actionPhasesStarted;
}

void PlaybackShow::clear() {
    playbackSeconds = 0;
    instantReplay = false;
    effects.clear();
    replaysStarted = 0;
    keptAtReplay = 0;
    actionPhasesStarted = 0;
    looks.clear();
    statusIcons.fill(false);
    killcam.reset();
    shownBombs.clear();
}

namespace {
// What a battle showed ends with its scene.
const engine::ResetRegistration kReset{"Playback show", engine::ResetScope::Scene,
                                       [] { PlaybackShow::clear(); }};
}  // namespace
