/*
 * Turns what PlaybackShow lists into bursts, sounds, tickers, tracers and sight lines. Once a
 * frame LateUpdate calls Draw, which first settles a new turn or replay, then draws the effects
 * past the shownEffects_ cursor, then the delayed flashes that have come due, and last the looks.
 * DrawEffect either queues an effect in pending_ or passes it to DrawNow, which records it in
 * `drawn` so that ForgetReplayed can later remove it. The cursor relies on new effects being added
 * at the end of the list.
 */
#include "presentation/playback/PlaybackDraw.h"

#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "combat/Character.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/time/Time.h"
#include "mission/EnvironmentObject.h"
#include "presentation/markers/OverlayElement.h"
#include "presentation/markers/OverlayManager.h"
#include "presentation/playback/TracerBullet.h"
#include "shell/ParticlePlayer.h"
#include "shell/PoolManager.h"

namespace {

// The look of an effect the level's particle catalogue does not hold: a short flash of colour and size.
struct BurstLook {
    engine::Color color;
    float size;
    // How long the fallback cube lives; Burst passes it to Destroy as the delay.
    float seconds;
};

// Names must match exactly, except blood puddles, which match anywhere in the name. An unknown
// name falls through to the small pale puff at the end, so there is a look for whatever is asked.
BurstLook LookOf(const std::string& name) {
    if (name == "frag" || name == "nightvaneFrag" || name == "zedezuCharge")
        return {engine::Color(1, 0.55f, 0.1f, 1), 2.5f, 0.6f};
    if (name == "flashbang") return {engine::Color(1, 1, 0.95f, 1), 3.0f, 0.35f};
    if (name == "person" || name == "nightvaneBloodSquirt" || name.find("BloodPuddle") != std::string::npos)
        return {engine::Color(0.7f, 0.05f, 0.05f, 1), 0.25f, 0.5f};
    if (name == "guyHealed") return {engine::Color(0.3f, 1, 0.4f, 1), 0.6f, 0.8f};
    if (name == "uavMan") return {engine::Color(0.3f, 0.7f, 1, 1), 0.8f, 1.0f};
    if (name == "muzzleFlash") return {engine::Color(1, 0.9f, 0.4f, 1), 0.2f, 0.06f};
    return {engine::Color(0.75f, 0.72f, 0.65f, 1), 0.15f, 0.4f};
}

// Searched for again at each burst, so no pointer is kept between calls. With several players in
// the world the first one found serves.
ParticlePlayer* Catalogue() {
    auto players = engine::World::FindObjectsOfType<ParticlePlayer>();
    return players.empty() ? nullptr : players.front();
}

// Names other than crit, graze and heal give the plain hit ticker. Without an overlay manager
// d.marker stays empty, and DrawNow still records the effect.
void ShowOverlayTicker(const PlaybackShow::Effect& e, PlaybackDraw::Drawn& d) {
    OverlayManager* overlay = OverlayManager::m.get();
    if (!overlay) return;
    OverlayElement* marker = nullptr;
    if (e.name == "crit")
        marker = overlay->SpawnCritHitTicker(e.position, e.amount);
    else if (e.name == "graze")
        marker = overlay->SpawnGrazeHitTicker(e.position, e.amount);
    else if (e.name == "heal")
        marker = overlay->SpawnHealTicker(e.position, e.amount);
    else
        marker = overlay->SpawnHitTicker(e.position, e.amount);
    d.marker = engine::Ref<OverlayElement>(marker);
}

}  // namespace

// The level's catalogue gets the first try. When there is none, or it returns null for the name, a
// coloured cube takes its place and destroys itself after look.seconds, so the handle kept in
// `drawn` may outlive the object.
engine::Object* PlaybackDraw::Burst(const std::string& name, engine::Vector3 at) {
    if (ParticlePlayer* catalogue = Catalogue())
        if (engine::Object* played = catalogue->playParticleEffect(name, at)) return played;
    const BurstLook look = LookOf(name);
    engine::Object* o = engine::Primitives::Create(engine::PrimitiveType::Cube, "Effect " + name);
    o->transform().setPosition(at);
    o->transform().setLocalScale(engine::Vector3(look.size, look.size, look.size));
    if (auto* renderer = o->GetComponent<engine::MeshRenderer>()) renderer->material()->setColor(look.color);
    engine::Object::Destroy(o, look.seconds);
    return o;
}

void PlaybackDraw::LateUpdate() {
    Draw();
}

void PlaybackDraw::ForgetReplayed() {
    for (const Drawn& d : drawn) {
        if (!d.destroyOnReplay) continue;
        // The object may already have ended by itself, so the handle is tested first.
        if (engine::Object* o = d.object.get()) engine::Object::Destroy(o);
    }
    std::erase_if(drawn, [](const Drawn& d) { return d.destroyOnReplay; });
    // Waiting flashes are dropped as well; one queued before the replay would otherwise go off in
    // the middle of it.
    pending_.clear();
}

void PlaybackDraw::Draw() {
    // Comparing counters lets several starts between two draws count as one. This check comes
    // before the replay check: if both counters moved, the earlier entries lose their flag first
    // and ForgetReplayed leaves them alone.
    if (PlaybackShow::actionPhasesStarted != actionPhasesSeen_) {
        // A new turn: what earlier turns showed is no longer a replay's to remove.
        actionPhasesSeen_ = PlaybackShow::actionPhasesStarted;
        for (Drawn& d : drawn) d.destroyOnReplay = false;
    }
    if (PlaybackShow::replaysStarted != replaysSeen_) {
        replaysSeen_ = PlaybackShow::replaysStarted;
        ForgetReplayed();
        // Moves the cursor back to the effects the replay kept, so those added after them are
        // drawn anew: with 12 drawn and 5 kept, drawing resumes at index 5. Taking the minimum
        // stops the cursor from jumping ahead over effects not yet drawn.
        shownEffects_ = std::min(shownEffects_, PlaybackShow::keptAtReplay);
    }
    const std::vector<PlaybackShow::Effect>& effects = PlaybackShow::effects;
    // Covers a list that shrank without a replay: a cursor of 12 over 4 effects becomes 4. Left at
    // 12, it would skip the next eight effects added.
    shownEffects_ = std::min(shownEffects_, effects.size());
    for (; shownEffects_ < effects.size(); ++shownEffects_) DrawEffect(effects[shownEffects_]);
    const float now = engine::Time::time();
    // Erasing moves the next entry into slot i, so i advances only past entries that are not yet
    // due.
    for (size_t i = 0; i < pending_.size();) {
        if (pending_[i].due > now) {
            ++i;
            continue;
        }
        // Copied out before the erase, since a reference into pending_ would no longer mean this
        // entry.
        PlaybackShow::Effect e = pending_[i].effect;
        pending_.erase(pending_.begin() + std::ptrdiff_t(i));
        DrawNow(e);
    }
    DrawLooks();
}

void PlaybackDraw::DrawEffect(const PlaybackShow::Effect& e) {
    // Sounds wait in the mixer; a delayed flash waits here, on the scaled clock playback runs on.
    if (e.cue == PlaybackShow::Cue::MuzzleFlash && e.delay > 0) {
        // A flash shown at time 10 with a delay of 0.3 is due at 10.3 and goes off in the first
        // Draw at or after that time.
        pending_.push_back(Pending{e, engine::Time::time() + e.delay});
        return;
    }
    DrawNow(e);
}

// Adds an entry to `drawn` even when nothing came of the effect. A delayed flash is entered when
// it goes off, so it can stand after effects that were shown later than it.
void PlaybackDraw::DrawNow(const PlaybackShow::Effect& e) {
    Drawn d;
    d.cue = e.cue;
    d.name = e.name;
    d.at = e.position;
    d.destroyOnReplay = e.destroyOnReplay;
    switch (e.cue) {
        case PlaybackShow::Cue::Particle:
            d.object = engine::Ref<engine::Object>(Burst(e.name, e.position));
            break;
        case PlaybackShow::Cue::Sound:
            // With a living character the sound is given his transform; otherwise it plays at the
            // recorded position.
            if (Character* on = e.on.get(); on && on->gameObject())
                engine::AudioController::Play(e.name, on->gameObject()->transform(), e.volume, e.delay);
            else
                engine::AudioController::Play(e.name, e.position, e.volume, e.delay);
            break;
        case PlaybackShow::Cue::Voice:
            engine::AudioController::Play(e.name, e.volume, e.delay);
            break;
        case PlaybackShow::Cue::Ticker:
            ShowOverlayTicker(e, d);
            break;
        case PlaybackShow::Cue::MuzzleFlash:
            d.object = engine::Ref<engine::Object>(Burst("muzzleFlash", e.position));
            break;
        case PlaybackShow::Cue::Tracer: {
            PoolManager* pools = PoolManager::p.get();
            PooledObject* pooled =
                pools && pools->pooledObjects.count(e.name) ? pools->SpawnPooledObject(e.name) : nullptr;
            // A pooled object that is no tracer is not launched.
            if (auto* tracer = dynamic_cast<TracerBullet*>(pooled)) {
                // This call sets distanceToTravel afresh, so the cap below must follow it. Both
                // lengths have 0.75 of the streak taken off: with a reach of 10 and a length of 2
                // the cap is 8.5, and a nearer wall still wins.
                tracer->InitializeBullet(e.position, e.direction, e.length, !e.realTime);
                // A hit's tracer ends in its target's body rather than flying on past him.
                if (e.reach > 0)
                    tracer->distanceToTravel = std::min(tracer->distanceToTravel, e.reach - 0.75f * e.length);
                d.tracer = engine::Ref<TracerBullet>(tracer);
            } else if (pooled) {
                // It has already been taken from its pool, so it is handed back unused.
                pooled->ReturnToPool();
            }
            break;
        }
        case PlaybackShow::Cue::ShotRay: {
            engine::RaycastHit hit;
            // A ray that meets no surface makes no sound or burst, but it is still recorded, with
            // `hit` false and `at` left at the start of the ray.
            if (!engine::Physics::Raycast(e.position, e.direction, engine::Physics::kUnlimited, kImpactMask,
                                          hit))
                break;
            d.hit = true;
            d.at = hit.point;
            if (!e.name.empty()) engine::AudioController::Play(e.name, hit.point, e.volume, e.delay);
            // The hit scenery's own impact, "default" for anything that names none.
            d.object = engine::Ref<engine::Object>(
                Burst(EnvironmentObject::ImpactEffectOf(hit.gameObject()), hit.point));
            break;
        }
    }
    drawn.push_back(std::move(d));
}

void PlaybackDraw::DrawLooks() {
    for (const PlaybackShow::Look& look : PlaybackShow::looks) {
        Character* c = look.who.get();
        if (!c) continue;
        // Looks are states applied every frame, so Play and Stop are called only on a change; a
        // running effect is not started again.
        if (engine::ParticleSystem* confused = c->look.confusedParticle.get()) {
            if (look.confused && !confused->isPlaying()) confused->Play();
            if (!look.confused && confused->isPlaying()) confused->Stop();
        }
        auto* enemy = dynamic_cast<EnemyCharacter*>(c);
        auto* line = enemy ? dynamic_cast<engine::LineRenderer*>(enemy->mySightLine.get()) : nullptr;
        if (!line || !look.sightLineShown) continue;
        // Kept when the casts below find nothing: the line's present end, or the recorded one if
        // the line has fewer than two points.
        engine::Vector3 end = line->positionCount() >= 2 ? line->GetPosition(1) : look.sightLineEnd;
        // A non-zero cast means the end is looked for in the scene. The fallback layer is tried
        // only when the impact layers give no hit, so an impact surface wins even if a fallback
        // one is nearer.
        if (look.sightLineCast.sqrMagnitude() > 0) {
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(look.sightLineStart, look.sightLineCast, engine::Physics::kUnlimited,
                                         kImpactMask, hit) ||
                engine::Physics::Raycast(look.sightLineStart, look.sightLineCast, engine::Physics::kUnlimited,
                                         kSightLineFallbackMask, hit))
                end = hit.point;
        } else {
            end = look.sightLineEnd;
        }
        line->setPositionCount(2);
        line->SetPosition(0, look.sightLineStart);
        line->SetPosition(1, end);
    }
}
