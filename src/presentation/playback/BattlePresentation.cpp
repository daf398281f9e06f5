/*
 * Install builds the scene's presentation objects once, and LateUpdate then goes through the
 * battle's bombs and characters each frame. Dress has to come before FeedRing, which does nothing
 * for a character without a ring. Repeated calls are cheap, because what has been made is
 * remembered in refs on the character or bomb itself.
 */
#include "presentation/playback/BattlePresentation.h"

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "presentation/enemies/EnemyLook.h"
#include "presentation/markers/HealthBlocks.h"
#include "presentation/markers/OverlayElement.h"
#include "presentation/markers/OverlayManager.h"
#include "presentation/markers/UIGridParticles.h"
#include "presentation/playback/PlaybackDraw.h"
#include "presentation/playback/PresentationPools.h"

BattlePresentation* BattlePresentation::Install() {
    auto existing = engine::World::FindObjectsOfType<BattlePresentation>();
    // A second call in the same scene ends here, before it can build another overlay or set of
    // pools.
    if (!existing.empty()) return existing.front();
    PresentationPools::Install();
    engine::Object* holder = engine::Object::Create("Presentation");
    engine::Object* canvas = engine::Object::Create("Overlay", holder);
    canvas->AddComponent<engine::UiRoot>()->manualHeight = 768;
    canvas->AddComponent<OverlayManager>();
    holder->AddComponent<PlaybackDraw>();
    // The planning tools' cell markers.
    UIGridParticles::Instance();
    return holder->AddComponent<BattlePresentation>();
}

namespace {
// The puffs of breath of a cold level, at the mouth, first 5 to 10 s after set-up.
void GiveBreath(EnemyCharacter& e) {
    engine::Object* head = e.look.headCenter.get();
    // Hangs the puff on the parent of the head centre, and on the enemy's own object if either is
    // missing. The small offset below is local to whichever was picked.
    engine::Object* at = head && head->parent() ? head->parent() : e.gameObject();
    engine::Object* puff = engine::Object::Create("ColdBreath", at);
    puff->transform().setLocalPosition(engine::Vector3(0.02411406f, 0.06037938f, -0.005397277f));
    puff->transform().setLocalEulerAngles(engine::Vector3(-90, 90, 0));
    auto* breath = puff->AddComponent<engine::ParticleSystem>();
    breath->playOnAwake = false;
    breath->loop = false;
    // Without autoplay, looping or emission the puff stays still until something else triggers it.
    breath->emissionEnabled = false;
    breath->startLifetime = 1.2f;
    breath->startSpeed = 0.4f;
    breath->startSize = 0.12f;
    breath->shapeRadius = 0.02f;
    e.look.coldAirBreath = engine::Ref<engine::ParticleSystem>(breath);
    // Counting from now makes the first interval start at set-up; counting from zero could make a
    // breath due at once in a long-running session.
    e.look.lastBreathTime = engine::Time::time();
    e.look.breathInterval = engine::Random::Cosmetic().Range(5.0f, 10.0f);
}
}  // namespace

HealthBlocks* BattlePresentation::Dress(Character& c) {
    // A ring found here ends the call, so the rest, including the enemy's look and the soldier's
    // name, runs only while the character has no ring.
    if (auto* ring = dynamic_cast<HealthBlocks*>(c.look.myHealthBlocks.get())) return ring;
    engine::Object* body = c.gameObject();
    if (!body) return nullptr;
    const bool enemy = c.isEnemy();
    engine::Object* ringObject = engine::Object::Instantiate(
        PresentationPools::RingTemplate(enemy ? "HealthBlocksEnemy" : "HealthBlocks"), body);
    auto* ring = ringObject ? ringObject->GetComponent<HealthBlocks>() : nullptr;
    if (!ring) return nullptr;
    ringObject->transform().setLocalPosition(engine::Vector3(0, 0, 0));
    // The ring's maxima are the character's: his health without armour, and his armour.
    if (c.life.maxHealth - c.life.maxArmor > 0) ring->maxHealth = float(c.life.maxHealth - c.life.maxArmor);
    // Armour is counted within maxHealth: a maximum of 5 with 2 armour gives the ring 3 health and
    // 2 armour. A part that comes to zero leaves the ring's own maximum as it is.
    if (c.life.maxArmor > 0) ring->maxArmor = float(c.life.maxArmor);
    const HealthBlocks::Parts parts = HealthBlocks::SplitOf(c);
    // Sets the starting values through the immediate setters, after the maxima; later changes
    // arrive through FeedRing.
    ring->setHealthImmediate(parts.health);
    ring->setArmorImmediate(parts.armor);
    if (enemy) {
        ring->toggleZadovCircle(false, c);
    } else {
        ring->toggleZadovCircle(true, c);
    }
    // The ring shows and hides with its character.
    ring->setEnabled(!c.look.isHidden);
    c.look.myHealthBlocks = engine::Ref<engine::Component>(ring);
    // The check on the body keeps a second EnemyLook from being added if the ring has to be made
    // again.
    if (auto* e = dynamic_cast<EnemyCharacter*>(&c); e && !body->GetComponent<EnemyLook>()) {
        body->AddComponent<EnemyLook>()->enemy = engine::Ref<EnemyCharacter>(e);
        GameManager* battle = GameManager::m.get();
        // With no battle or level present, the enemy still gets his look, just without breath.
        LevelManager* level = battle ? battle->levelManager.get() : nullptr;
        if (level && level->coldBreath && !e->look.coldAirBreath) GiveBreath(*e);
    }
    if (c.isPlayer() && !c.look.myName)
        if (OverlayManager* overlay = OverlayManager::m.get())
            if (OverlayElement* name = overlay->SpawnName(c)) {
                c.look.myName = engine::Ref<OverlayElement>(name);
                // Shown only from the first playback on.
                name->isActive = false;
            }
    return ring;
}

void BattlePresentation::FeedRing(Character& c) {
    // The character holds the ring as a plain component, so it is cast back here; an empty ref
    // also ends the call.
    auto* ring = dynamic_cast<HealthBlocks*>(c.look.myHealthBlocks.get());
    if (!ring) return;
    const HealthBlocks::Parts parts = HealthBlocks::SplitOf(c);
    ring->setHealth(parts.health);
    ring->setArmor(parts.armor);
}

void BattlePresentation::PinBomb(Bomb& b) {
    // Bombs without a number get no pin at all.
    if (b.myPin || b.myPinNumber.empty()) return;
    OverlayManager* overlay = OverlayManager::m.get();
    OverlayElement* pin = overlay ? overlay->SpawnBombNumberPin(b) : nullptr;
    // Leaves myPin empty when no pin was to be had, so LateUpdate tries again on the next frame.
    if (!pin) return;
    if (auto* number = pin->gameObject()->GetComponentInChildren<engine::Label>(true))
        number->text = b.myPinNumber;
    // The numbered pins stay hidden in this game.
    pin->gameObject()->SetActive(false);
    // Remembering the pin, hidden as it is, stops another from being spawned each frame.
    b.myPin = engine::Ref<engine::Object>(pin->gameObject());
}

void BattlePresentation::LateUpdate() {
    GameManager* battle = GameManager::m.get();
    if (!battle) return;
    for (const engine::Ref<Bomb>& b : battle->bombs)
        if (b) PinBomb(*b);
    for (auto& ref : battle->playerCharacters)
        if (PlayerCharacter* pc = ref.get()) {
            Dress(*pc);
            FeedRing(*pc);
        }
    // Enemies marked as pooled are passed over, and are dressed on the first frame that finds the
    // mark cleared.
    for (auto& ref : battle->enemyCharacters)
        if (EnemyCharacter* e = ref.get(); e && !e->life.isPooled) {
            Dress(*e);
            FeedRing(*e);
        }
}
