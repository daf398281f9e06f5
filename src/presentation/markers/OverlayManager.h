#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine
class Bomb;
class Character;
class HealthBar;
class OverlayElement;
class PooledObject;

// The battle's screen markers tied to world points (damage tickers, names, icons, health bars). Each
// spawn takes a marker of its type from the scene's pools, configures it and lists it; every frame, after
// all updates, the manager places the markers in play and hands the finished ones back to their pools.
// Its object carries the overlay canvas (768 units high, origin at the screen centre).
class OverlayManager : public engine::Component {
public:
    // The scene's manager; set on creation.
    static inline engine::Ref<OverlayManager> m;

    // A marker in play. Markers with a fixed depth hold no slot (0).
    struct Entry {
        engine::Ref<OverlayElement> element;
        int32_t slot = 0;
    };
    // The markers in play, in spawn order; a marker leaves the list when it goes back to its pool.
    std::vector<Entry> overlayElements;
    // The camera the markers project through; none: the scene's main camera. The battle's cameras set it
    // to whichever camera shows the battle.
    engine::Ref<engine::Camera> camera;

    static engine::Camera* ProjectingCamera();
    // The depth of a stacking slot (1, 2, ...): later markers lie further back only while earlier ones
    // are still in play, and a freed slot is used again.
    static float DepthOfSlot(int32_t slot) { return 10.0f - 0.2f * float(slot); }

    OverlayElement* SpawnMissTicker(engine::Vector3 missPosition, const std::string& text);
    OverlayElement* SpawnHitTicker(engine::Vector3 hitPosition, int32_t damage);
    OverlayElement* SpawnCritHitTicker(engine::Vector3 hitPosition, int32_t damage);
    OverlayElement* SpawnCritHitTicker(engine::Vector3 hitPosition, const std::string& message);
    OverlayElement* SpawnGrazeHitTicker(engine::Vector3 hitPosition, int32_t damage);
    OverlayElement* SpawnHealTicker(engine::Vector3 hitPosition, int32_t damage);
    OverlayElement* SpawnName(Character& myChar);
    HealthBar* SpawnHealthBar(Character& myChar);
    HealthBar* SpawnHealthBar(Bomb& bomb);
    OverlayElement* SpawnEnemyUAVRevealIcon(Character& myChar);
    OverlayElement* SpawnGrenadeTimer(float timer, engine::Object& parent);
    OverlayElement* SpawnRoomIntelIcon(engine::Vector3 worldPosition);
    OverlayElement* SpawnDoorWedgeIcon(engine::Vector3 worldPosition, engine::Color color);
    OverlayElement* SpawnBombNumberPin(Bomb& b);
    OverlayElement* SpawnFullCoverIcon();
    OverlayElement* SpawnHalfCoverIcon();
    OverlayElement* SpawnEkgIcon();
    OverlayElement* SpawnBombIcon();
    OverlayElement* SpawnExtractionIcon();
    OverlayElement* SpawnTargetIcon();
    OverlayElement* SpawnHealthIcon();
    OverlayElement* SpawnStabilizeIcon();
    OverlayElement* SpawnTutorialArrow(engine::Vector3 worldPosition);

    // An owner is done with its marker: a pooled one goes back to its pool at the next pass, any other
    // is destroyed.
    static void Release(OverlayElement* marker);

    // The per-frame pass: places every marker in play and hands back the inactive ones.
    void Pass();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class Depth { Fixed, AfterAppend, BeforeAppend };
    // Steps 1, 3 and 4 of every spawn: a marker of the pooled type with its motion, offsets and scale.
    OverlayElement* Take(const std::string& type, int32_t movement, engine::Object* parent,
                         engine::Vector3 worldOffset, engine::Vector3 scale);
    // Lists the marker with its depth (a slot's, or the fixed one).
    void List(OverlayElement& marker, Depth depth, float fixedDepth = 0);
    OverlayElement* Ticker(engine::Vector3 position, const std::string& text, float scale);
    OverlayElement* Icon(const std::string& type, engine::Vector3 scale);
    int32_t TakeSlot();
    void FreeSlot(int32_t slot);
    // Hands the marker of the entry back to its pool and keeps it among the resting markers.
    void GiveBack(const Entry& entry);
    // An owner that keeps a marker may switch it on again after it went back to its pool (a revived
    // soldier's name): while the pool has not handed it out again, it comes back into play.
    void WakeResting();
    struct Resting {
        engine::Ref<OverlayElement> element;
        bool stacked = false;  // it held a slot
    };
    std::vector<Resting> resting_;
    std::vector<bool> slotsTaken_;
};
