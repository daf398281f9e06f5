/*
 * Turns the recorded events of a turn into what the player sees. Each execute first resolves its
 * character handles, then shows the result, mostly by writing looks, effects or the kill camera
 * into PlaybackShow. Events hold the outcome fixed at recording time, but positions such as muzzle
 * and head are looked up when playback runs. The killcam event also reaches back, as it is
 * constructed, into deaths recorded earlier in the same turn.
 */
#include "mission/RecEvent.h"

#include <utility>

#include "combat/Character.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/random/Random.h"
#include "grid/GridCell.h"
#include "mission/BattleView.h"
#include "mission/Bomb.h"
#include "mission/GameRecording.h"
#include "mission/PlaybackShow.h"
#include "mission/ShotShow.h"
#include "mission/ShownPoints.h"
#include "shell/VykExtensions.h"

bool RecEventGunshot::showTickers = true;

namespace {
const engine::ResetRegistration kReset{"Gunshot tickers", engine::ResetScope::Process,
                                       [] { RecEventGunshot::showTickers = true; }};

// Scales each axis by its own random factor, so the direction shifts a little and a zero component
// stays zero. With spread 0.05, an x of 10 lands between 9.5 and 10.5. The draws use the Cosmetic
// stream, apart from the Game stream used for spawning.
engine::Vector3 jittered(engine::Vector3 v, float spread) {
    engine::Random& r = engine::Random::Cosmetic();
    float a = r.Range(1 - spread, 1 + spread);
    float b = r.Range(1 - spread, 1 + spread);
    float c = r.Range(1 - spread, 1 + spread);
    return {v.x * a, v.y * b, v.z * c};
}
}  // namespace

RecEventRevealEnemy::RecEventRevealEnemy(Character& c) : enemy(&c) {}

void RecEventRevealEnemy::execute() {
    if (Character* c = enemy.get()) c->showMe();
}

RecEventDbno::RecEventDbno(Character& c) : victim(&c) {}

void RecEventDbno::execute() {
    Character* c = victim.get();
    if (!c) return;
    // Sets only this flag; unlike showDown, it leaves the death record and override mode as they
    // are.
    PlaybackShow::lookOf(*c).down = true;
    BattleView::Get().UpdateSoldierHealthOverlays();
}

RecEventGunshot::RecEventGunshot(Character& s, Character& t, int32_t d, std::string outcome)
    : shooter(&s), target(&t), damage(d), tag(std::move(outcome)) {}

void RecEventGunshot::execute() {
    Character* from = shooter.get();
    Character* to = target.get();
    // Both ends of the shot are needed for its line, so nothing is shown if either is gone. A
    // missing gun is allowed: the flash still appears, without sound or shot animation.
    if (!from || !to) return;
    Gun* gun = from->gear.myGun.get();
    bool shotgun = ShotShow::isShotgun(gun);
    engine::Vector3 muzzle = ShownPoints::muzzlePoint(*from);
    float t = PlaybackShow::playbackSeconds;
    auto flash = [&](float delay) {
        PlaybackShow::Effect& e = PlaybackShow::add(PlaybackShow::Cue::MuzzleFlash, "", muzzle);
        e.on = engine::Ref<Character>(from);
        e.delay = delay;
    };
    // A soldier's rifle fires a burst: extra flashes while the turn leaves time for them.
    if (from->isPlayer() && !shotgun) {
        // Both limits keep the delayed flash before 4.99 seconds. At 4.8 only the first is added,
        // making two flashes with the immediate one further down; before 4.75 there are three.
        if (t < 4.87f) flash(0.12f);
        if (t < 4.75f) flash(0.24f);
    }
    if (gun) {
        PlaybackShow::add(PlaybackShow::Cue::Sound, gun->GunSound(), muzzle);
        if (shotgun)
            (gun->myShotAnim == Gun::pump ? from->body.playShotgunPump : from->body.playShotgun) = true;
        gun->fakeMuzzleFlash();
    }
    flash(0);
    engine::Vector3 head = ShownPoints::headPoint(*to);
    // Damage of at least 1 counts as a hit and returns early, so the ray at the end is for misses
    // only.
    if (damage >= 1) {
        if (showTickers) ShotShow::ticker(*to, damage, tag);
        ShotShow::bulletHit(*to, damage, true);
        if (!shotgun) {
            PlaybackShow::Effect& tracer =
                PlaybackShow::add(PlaybackShow::Cue::Tracer,
                                  gun && gun->isNightvane ? "tracerBulletNightvane" : "tracerBullet", muzzle);
            // The direction is a unit vector and reach carries the distance, so the tracer stops
            // at the target. A head offset of (3, 0, 4) gives direction (0.6, 0, 0.8) and reach 5.
            tracer.direction = (head - muzzle).normalized();
            tracer.length = 2.5f;
            tracer.reach = (head - muzzle).magnitude();
        }
        return;
    }
    if (shotgun) return;
    // A miss: the presentation casts along the line and shows the impact where it lands; one in four
    // ricochets audibly.
    PlaybackShow::Effect& ray = PlaybackShow::add(PlaybackShow::Cue::ShotRay, "", muzzle);
    // Not normalized, unlike the tracer's direction: it keeps roughly the distance from muzzle to
    // head as its length.
    ray.direction = jittered(head - muzzle, 0.05f);
    ray.destroyOnReplay = true;
    // Otherwise the name stays empty and the ray keeps its default volume and delay.
    if (VykExtensions::Chance(1, 4)) {
        ray.name = gun && gun->isNightvane ? "NightvaneRicochet" : "BulletRicochet";
        ray.volume = 0.7f;
        ray.delay = 0.15f;
    }
}

RecEventTakeDamage::RecEventTakeDamage(Character& s, Character& v, int32_t d, std::string outcome)
    : shooter(&s), victim(&v), damage(d), tag(std::move(outcome)) {}

void RecEventTakeDamage::execute() {
    Character* to = victim.get();
    if (!to || damage <= 0) return;
    // Pellets and swarm bites always show their numbers.
    ShotShow::ticker(*to, damage, tag);
    ShotShow::bulletHit(*to, damage, false);
}

RecEventDeath::RecEventDeath(Character& c, DeathAction action) : victim(&c), deathAction(std::move(action)) {}

void RecEventDeath::execute() {
    Character* c = victim.get();
    if (!c) return;
    PlaybackShow::Look& look = PlaybackShow::lookOf(*c);
    look.dead = true;
    // Copied at playback, so it includes a delayed mark that a killcam event set after this death
    // was recorded.
    look.death = deathAction;
    if (c->look.isNightvane && c->look.nightvaneCircle) {
        PlaybackShow::Effect& puddle = PlaybackShow::add(PlaybackShow::Cue::Particle, "nightvaneBloodPuddle",
                                                         c->look.nightvaneCircle->transform().position());
        puddle.pauseAfter = 1;
        puddle.destroyOnReplay = true;
    }
}

RecEventKillcam::RecEventKillcam(DeathAction action) : deathAction(std::move(action)) {
    // The victim's death look waits for the camera: the death already recorded this turn carries the mark
    // too.
    deathAction.delayed = true;
    if (!GameRecording::currentTurnEvents) return;
    // Covers only events already in the list, so the death has to be recorded before its killcam
    // event is constructed. Other event kinds fail the cast and are skipped.
    for (auto& event : *GameRecording::currentTurnEvents) {
        auto* death = dynamic_cast<RecEventDeath*>(event.get());
        if (death && death->victim.get() == deathAction.victim.get()) death->deathAction.delayed = true;
    }
}

void RecEventKillcam::execute() {
    GridCell* centre = nullptr;
    // A defusal death centres on the bomb's first cell and never falls back to the victim. The
    // centre stays null if the bomb is gone or has no cells.
    if (deathAction.damType == Character::damageType::defusal) {
        Bomb* bomb = deathAction.bomb.get();
        if (bomb && !bomb->myGridCells.empty()) centre = bomb->myGridCells.front();
    } else if (Character* v = deathAction.victim.get()) {
        centre = v->MyGridCell();
    }
    PlaybackShow::killcam = PlaybackShow::Killcam{deathAction, centre};
}
