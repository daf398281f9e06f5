/*
 * Spawns the overlay's markers from the scene's pools. Each spawn goes through Take, which fetches
 * a pooled marker and resets its shared state, then sets the text, offsets or targets of its kind
 * and passes the marker to List, which gives it a depth and puts it in the manager's per-frame
 * pass. Some kinds are also ticked at once so that they have a position before the next pass.
 * Spawns return null when the pool yields no usable marker, so callers must check.
 */
#include <string>

#include "combat/Character.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "mission/Bomb.h"
#include "presentation/markers/HealthBar.h"
#include "presentation/markers/OverlayElement.h"
#include "presentation/markers/OverlayManager.h"
#include "shell/PoolManager.h"
#include "shell/PooledObject.h"
#include "shell/ZiruvOrava.h"

namespace {
constexpr int kOverlayLayer = 15;

// May return null for a marker without a label, so callers test the result; SpriteOf works the
// same way.
engine::Label* LabelOf(OverlayElement& marker) {
    return marker.gameObject()->GetComponentInChildren<engine::Label>(true);
}

engine::Sprite* SpriteOf(OverlayElement& marker) {
    return marker.gameObject()->GetComponentInChildren<engine::Sprite>(true);
}

void SetText(OverlayElement& marker, const std::string& text) {
    if (engine::Label* label = LabelOf(marker)) label->text = text;
}

void SwitchSpriteOff(OverlayElement& marker) {
    if (engine::Sprite* sprite = SpriteOf(marker)) sprite->setEnabled(false);
}

std::string Whole(int32_t n) {
    return std::to_string(n);
}
}  // namespace

// Resets only what all kinds share: motion, followed object, offset, active flag, layer, parent,
// scale and rotation. It does not touch spawnTime, lifetime, screenDifference or zDepth, which may
// still hold values from the marker's previous use; the spawn method or List sets those its kind
// relies on.
OverlayElement* OverlayManager::Take(const std::string& type, int32_t movement, engine::Object* parent,
                                     engine::Vector3 worldOffset, engine::Vector3 scale) {
    PoolManager* pools = PoolManager::p.get();
    PooledObject* pooled = pools ? pools->SpawnPooledObject(type) : nullptr;
    if (!pooled) return nullptr;
    auto* marker = pooled->GetComponent<OverlayElement>();
    if (!marker) {
        engine::Log::Error("the pooled type " + type + " carries no overlay marker");
        // The object has already left its pool at this point, so it has to be handed back before
        // giving up.
        pooled->ReturnToPool();
        return nullptr;
    }
    // Taken from its pool again: it is no longer a resting marker its owner could wake.
    std::erase_if(resting_, [&](const Resting& r) { return r.element.get() == marker; });
    marker->movementType = movement;
    marker->worldParent = engine::Ref<engine::Object>(parent);
    marker->worldPosition = worldOffset;
    marker->isActive = true;
    engine::Object* object = marker->gameObject();
    object->SetLayerRecursively(kOverlayLayer);
    // Reparenting comes before the scale and rotation, so both are set relative to the manager's
    // canvas object.
    object->SetParent(gameObject(), false);
    object->transform().setLocalScale(scale);
    object->transform().setLocalRotation(engine::Quaternion::identity());
    return marker;
}

// Shared by the miss, hit, critical, graze and heal tickers. The life is drawn from 1 to 2
// seconds, and since the 40 pixel rise is spread over that life, a short-lived ticker climbs
// faster.
OverlayElement* OverlayManager::Ticker(engine::Vector3 position, const std::string& text, float scale) {
    OverlayElement* marker =
        Take("missTicker", OverlayElement::BloomOnWorld, nullptr, position, engine::Vector3(scale, scale, 1));
    if (!marker) return nullptr;
    SetText(*marker, text);
    marker->spawnTime = engine::Time::realtimeSinceStartup();
    marker->lifetime = engine::Random::Cosmetic().Range(1.0f, 2.0f);
    // The order matters: Tick reads spawnTime and lifetime for expiry and rise, and writes the
    // zDepth that List assigns into the position.
    List(*marker, Depth::AfterAppend);
    marker->Tick();
    return marker;
}

// Scale ranks the outcomes: 8 for a miss, graze or heal, 10 for a normal hit, 12 for a critical
// one. The colour travels as markup inside the text, so the label's own colour is not changed and
// needs no reset when the marker is reused.
OverlayElement* OverlayManager::SpawnMissTicker(engine::Vector3 missPosition, const std::string& text) {
    return Ticker(missPosition, "<color='white'>" + text + "</color>", 8);
}

OverlayElement* OverlayManager::SpawnHitTicker(engine::Vector3 hitPosition, int32_t damage) {
    return Ticker(hitPosition, "<color='orange'>" + Whole(damage) + "</color>", 10);
}

OverlayElement* OverlayManager::SpawnCritHitTicker(engine::Vector3 hitPosition, int32_t damage) {
    return Ticker(hitPosition, "<color='red'>" + Whole(damage) + "</color>", 12);
}

OverlayElement* OverlayManager::SpawnCritHitTicker(engine::Vector3 hitPosition, const std::string& message) {
    return Ticker(hitPosition, "<color='red'>" + message + "</color>", 12);
}

OverlayElement* OverlayManager::SpawnGrazeHitTicker(engine::Vector3 hitPosition, int32_t damage) {
    return Ticker(hitPosition, "<color='yellow'>" + Whole(damage) + "</color>", 8);
}

OverlayElement* OverlayManager::SpawnHealTicker(engine::Vector3 hitPosition, int32_t damage) {
    return Ticker(hitPosition, "<color='green'>" + Whole(damage) + "</color>", 8);
}

// The marker is spawned even when the FloatingSoldierNames setting is not 1; only its text
// differs. The setting is read once here, so changing it later does not alter a name already
// spawned.
OverlayElement* OverlayManager::SpawnName(Character& myChar) {
    OverlayElement* marker = Take("manName", OverlayElement::StayOnWorld, myChar.gameObject(),
                                  engine::Vector3(0, 2, 0), engine::Vector3(20, 20, 20));
    if (!marker) return nullptr;
    const bool shown = ZiruvOrava::GetInt("FloatingSoldierNames", 0) == 1;
    const std::string surname = myChar.record.myInfo ? myChar.record.myInfo->lastName : std::string();
    if (engine::Label* label = LabelOf(*marker)) {
        label->text = shown ? engine::Numbers::ToUpperInvariant(surname) : std::string();
        label->depth = 1;
    }
    marker->spawnTime = engine::Time::realtimeSinceStartup();
    // A lifetime of 0 means the name never expires by itself; it stays until its isActive is
    // cleared, for instance through Release.
    marker->lifetime = 0;
    marker->screenDifference = engine::Vector3(0, 0, 0);
    List(*marker, Depth::AfterAppend);
    marker->Tick();
    return marker;
}

HealthBar* OverlayManager::SpawnHealthBar(Character& myChar) {
    OverlayElement* marker = Take("healthBar", OverlayElement::StayOnWorld, myChar.gameObject(),
                                  engine::Vector3(0, 2, 0), engine::Vector3(1, 1, 1));
    // The cast gives null both for a null marker and for one that is not a HealthBar, so the
    // single test below covers both.
    auto* bar = dynamic_cast<HealthBar*>(marker);
    if (!bar) return nullptr;
    // Character and bomb bars share one pool, so setting one target must go with clearing the
    // other, or a reused bar would keep its previous target as well.
    bar->targetCharacter = engine::Ref<Character>(&myChar);
    bar->targetBomb.reset();
    bar->lifetime = 0;
    bar->screenDifference = engine::Vector3(0, 25, 0);
    // Fixed depth 10 takes no slot and lies in front of the first ticker slot, whose depth is 9.8.
    List(*bar, Depth::Fixed, 10);
    bar->Tick();
    return bar;
}

HealthBar* OverlayManager::SpawnHealthBar(Bomb& bomb) {
    OverlayElement* marker = Take("healthBar", OverlayElement::StayOnWorld, bomb.gameObject(),
                                  engine::Vector3(0, 2, 0), engine::Vector3(1, 1, 1));
    auto* bar = dynamic_cast<HealthBar*>(marker);
    if (!bar) return nullptr;
    bar->targetBomb = engine::Ref<Bomb>(&bomb);
    bar->targetCharacter.reset();
    // With lifetime 0 and StayOnWorld, placement uses spawnTime for neither expiry nor rise, so it
    // need not be set.
    bar->lifetime = 0;
    bar->screenDifference = engine::Vector3(0, 25, 0);
    List(*bar, Depth::Fixed, 10);
    bar->Tick();
    return bar;
}

OverlayElement* OverlayManager::SpawnEnemyUAVRevealIcon(Character& myChar) {
    OverlayElement* marker = Take("enemyUAV", OverlayElement::StayOnWorld, myChar.gameObject(),
                                  engine::Vector3(0, 1, 0), engine::Vector3(50, 50, 50));
    if (!marker) return nullptr;
    marker->screenDifference = engine::Vector3(0, 5, 0);
    // There is no Tick here, so the icon gets its position from a later manager pass.
    List(*marker, Depth::AfterAppend);
    return marker;
}

// Uses the same pooled type as the damage tickers, so lifetime must be set back to 0; otherwise a
// reused marker would keep a ticker's 1 to 2 second life and expire. The text is written once, and
// nothing here counts it down.
OverlayElement* OverlayManager::SpawnGrenadeTimer(float timer, engine::Object& parent) {
    OverlayElement* marker = Take("missTicker", OverlayElement::StayOnWorld, &parent,
                                  engine::Vector3(0, 0.3f, 0), engine::Vector3(8, 8, 1));
    if (!marker) return nullptr;
    SetText(*marker, "<color=#ff6f00>" + engine::Numbers::Format(timer) + "s</color>");
    marker->spawnTime = engine::Time::realtimeSinceStartup();
    marker->lifetime = 0;
    marker->screenDifference = engine::Vector3(0, 0, 0);
    List(*marker, Depth::AfterAppend);
    return marker;
}

OverlayElement* OverlayManager::SpawnRoomIntelIcon(engine::Vector3 worldPosition) {
    OverlayElement* marker = Take("roomIntelIcon", OverlayElement::StayOnWorld, nullptr, worldPosition,
                                  engine::Vector3(62.753284f, 46.81595f, 1));
    if (!marker) return nullptr;
    // BeforeAppend uses the depth of the slot before the one taken: slot 3 gives 9.6, where a
    // ticker in slot 3 gets 9.4.
    List(*marker, Depth::BeforeAppend);
    return marker;
}

OverlayElement* OverlayManager::SpawnDoorWedgeIcon(engine::Vector3 worldPosition, engine::Color color) {
    OverlayElement* marker =
        Take("doorWedgeIcon", OverlayElement::StayOnWorld, nullptr, worldPosition + engine::Vector3(0, 1, 0),
             engine::Vector3(43.75f, 43.75f, 1));
    if (!marker) return nullptr;
    if (engine::Sprite* sprite = SpriteOf(*marker)) sprite->color = color;
    marker->gameObject()->SetActive(true);
    List(*marker, Depth::BeforeAppend);
    return marker;
}

// Passes the bomb's object as parent with a zero offset, so the pin follows the bomb's own
// position.
OverlayElement* OverlayManager::SpawnBombNumberPin(Bomb& b) {
    OverlayElement* marker = Take("bombPin", OverlayElement::StayOnWorld, b.gameObject(),
                                  engine::Vector3(0, 0, 0), engine::Vector3(50, 120, 1));
    if (!marker) return nullptr;
    marker->gameObject()->SetActive(true);
    List(*marker, Depth::BeforeAppend);
    return marker;
}

// Hands out an icon with its sprite switched off and its point at the world origin; whoever asked
// for it must position it and switch the sprite on. Fixed depth 1 equals that of ticker slot 45,
// so markers in slots 1 to 44 lie in front of it.
OverlayElement* OverlayManager::Icon(const std::string& type, engine::Vector3 scale) {
    OverlayElement* marker =
        Take(type, OverlayElement::StayOnWorld, nullptr, engine::Vector3(0, 0, 0), scale);
    if (!marker) return nullptr;
    marker->screenDifference = engine::Vector3(0, 0, 0);
    SwitchSpriteOff(*marker);
    List(*marker, Depth::Fixed, 1);
    return marker;
}

OverlayElement* OverlayManager::SpawnFullCoverIcon() {
    return Icon("fullCoverIcon", engine::Vector3(29.90667f, 34.7894f, 1));
}

OverlayElement* OverlayManager::SpawnHalfCoverIcon() {
    return Icon("halfCoverIcon", engine::Vector3(29.90667f, 34.7894f, 1));
}

// Icon has just switched the sprite off, so it must be enabled again after that call.
OverlayElement* OverlayManager::SpawnEkgIcon() {
    OverlayElement* marker = Icon("ekgLine", engine::Vector3(66, 66, 1));
    // The heartbeat line stays drawn; the planning tools move it.
    if (marker)
        if (engine::Sprite* sprite = SpriteOf(*marker)) sprite->setEnabled(true);
    return marker;
}

OverlayElement* OverlayManager::SpawnBombIcon() {
    return Icon("bombIcon", engine::Vector3(35.88f, 41.64f, 1));
}

OverlayElement* OverlayManager::SpawnExtractionIcon() {
    return Icon("extractionIcon", engine::Vector3(40, 50, 1));
}

OverlayElement* OverlayManager::SpawnTargetIcon() {
    return Icon("targetIcon", engine::Vector3(80, 80, 1));
}

OverlayElement* OverlayManager::SpawnHealthIcon() {
    return Icon("healthIcon", engine::Vector3(80, 80, 1));
}

// Draws from the same pool and at the same scale as SpawnHealthIcon, so the two kinds compete for
// the same pooled copies.
OverlayElement* OverlayManager::SpawnStabilizeIcon() {
    return Icon("healthIcon", engine::Vector3(80, 80, 1));
}

OverlayElement* OverlayManager::SpawnTutorialArrow(engine::Vector3 worldPosition) {
    OverlayElement* marker =
        Take("funFinger", OverlayElement::Hover, nullptr, worldPosition, engine::Vector3(1.3f, 1.3f, 1.3f));
    if (!marker) return nullptr;
    // Must follow Take, which resets the rotation to identity; set any earlier, the 270 degree
    // turn would be lost.
    marker->transform().setLocalEulerAngles(engine::Vector3(0, 0, 270));
    marker->screenDifference = engine::Vector3(0, 20, 0);
    List(*marker, Depth::Fixed, 1);
    return marker;
}
