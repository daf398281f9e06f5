#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "mission/GameManager.h"
#include "planning/DoorEntryManager.h"

class DuctTape;
class PlayerCharacter;
class WorldDoor;
namespace engine {
class Camera;
}

// The door-entry cutscene of one entry door: at the first turn's playback one soldier kicks the door open,
// tapes a charge to it, picks its lock or blasts it with a shotgun, filmed by this door's own cameras, and
// then the battle's playback goes on (GameManager::endIntroCutscene). Its waits count scaled game time.
class ZedezuCutscene : public engine::Component {
public:
    using EntryType = DoorEntryManager::EntryType;

    engine::Vector3 soldierInitialPosition{0, 0, 0};
    float soldierInitialRotation = 0;
    engine::Ref<PlayerCharacter> breacher;
    // Index into the level's insertion points (the struct lives in the level manager's list).
    int32_t insertionIndex = -1;
    EntryType entryType = EntryType::Regular;
    engine::Ref<engine::Object> regularZedezuStart;
    engine::Ref<engine::Camera> regularZedezuCam;
    engine::Ref<DuctTape> tape;
    engine::Ref<engine::Object> zedezuChargePoint;
    engine::Ref<engine::Camera> zedezuCamBg, zedezuCam1, zedezuCam2, zedezuCam3;
    engine::Ref<engine::Object> zedezuCam3Target;
    engine::Ref<engine::Camera> zedezuCamBehindMan;
    engine::Ref<engine::Object> zedezuManGoto, pickLockMan;
    engine::Ref<engine::Camera> pickLockCam;
    engine::Ref<engine::Object> shotgunMan, shotgunImpactPoint;
    engine::Ref<engine::Camera> shotgunCam;
    // The shotgun prop in the breacher's hand (shotgun entry).
    engine::Ref<engine::Object> breachingShotgun;
    bool canSkip = true;
    bool initialized = false;
    float initializedTime = 0;
    // The routine has handed the battle back.
    bool ended = false;

    GameManager::InsertionPoint* insertionPoint() const;
    void Initialize(PlayerCharacter& breacher, int32_t insertionIndex);
    engine::Coroutine PlayRegularCutscene();
    engine::Coroutine PlayZedezuCutscene();
    engine::Coroutine PlayPickCutscene();
    engine::Coroutine PlayShotgunCutscene();
    // The door entry ended at another door: a charge at this one goes off now.
    void OtherCutsceneEnded();
    void stopUpdatingMeshesWhenOffscreen() {}
    void Skip();

    // The first turn's playback: starts the cutscene at the battle's entry door (`entryCutsceneDoor`) with
    // the soldier on that door's first slot; false when none is to play (no cutscene set at the door, no
    // door to show with an entry that needs one, the level skips it), and the battle goes straight on.
    static bool StartDoorEntry(GameManager& battle);
    // The door entry ended: the doors whose cutscene did not run show their end; the rings come back.
    static void DoorEntryEnded(GameManager& battle);
    // The cutscene set at the entry door, if the battle has one.
    static ZedezuCutscene* AtDoor(int32_t insertionIndex);

    // Every cutscene camera off (the background one too).
    void AllCamerasOff();
    static void SetCamera(const engine::Ref<engine::Camera>& camera, bool on);

private:
    void opening();
    void ending();
    void doorReveal(bool enemiesOnly);
    void hideDoorModel();
    void putSoldiersBack(int32_t placesBack);
    void playEffect(const std::string& name, engine::Object* at, float preWarm);
    void setOverride(int32_t mode);
    WorldDoor* door() const;
};
