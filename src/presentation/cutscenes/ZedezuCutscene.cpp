/*
 * Stages the breach of a door and restores the battle view afterwards. StartDoorEntry finds the
 * cutscene whose index matches the chosen door and either refuses or calls Initialize, which saves
 * the breacher's pose, moves the squad back and starts the coroutine for the entry type. The
 * ending and Skip both bring back the interface, the squad's places and the toggled shaders before
 * they set ended. DoorEntryEnded then deals with the doors whose cutscene did not run. The
 * breacher and the insertion index, set in Initialize, are the state that the helpers share.
 */
#include "presentation/cutscenes/ZedezuCutscene.h"

#include "campaign/AchievementManager.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/audio/AudioController.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRoot.h"
#include "mission/Bomb.h"
#include "mission/LevelManager.h"
#include "mission/PlaybackShow.h"
#include "mission/PlayerSpawnPoint.h"
#include "mission/Room.h"
#include "planning/WorldDoor.h"
#include "platform_sdk/Hublane.h"
#include "presentation/cameras/BattleRings.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/cutscenes/CutsceneShaders.h"
#include "presentation/cutscenes/DuctTape.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "shell/ParticlePlayer.h"

namespace {

// The animator's override mode of each entry.
int32_t overrideModeOf(ZedezuCutscene::EntryType t) {
    switch (t) {
        case ZedezuCutscene::EntryType::Charge:
            return 7;
        case ZedezuCutscene::EntryType::Pick:
            return 8;
        case ZedezuCutscene::EntryType::Shotgun:
            return 9;
        // Other values fall in with the regular entry, as they do in the switch in Initialize, so
        // the pose and the coroutine agree.
        default:
            return 10;
    }
}

void placeAt(Character& c, const engine::Object* anchor) {
    // Without an anchor the character stays where he stands.
    if (!anchor) return;
    c.gameObject()->transform().setPosition(anchor->transform().position());
    c.gameObject()->transform().setRotation(anchor->transform().rotation());
}

// The tactical camera and the HUD's widget roots, off while a cutscene plays (a disabled root draws and
// takes no input).
void setInterfaceCameras(bool on) {
    GameManager* gm = GameManager::m.get();
    GameCamera* gc = gm ? gm->gameCamera.get() : nullptr;
    if (engine::Camera* own = gc ? gc->ownCamera() : nullptr) own->setEnabled(on);
    if (Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get())
        for (engine::UiRoot* root : hud->gameObject()->GetComponentsInChildren<engine::UiRoot>(true))
            root->setEnabled(on);
}

// The breaching shotgun put in the breacher's hand: a dark box the length of a short shotgun.
engine::Object* makeShotgunProp() {
    engine::Object* prop = engine::Object::Create("ZedezuingShotgun");
    engine::Object* body = engine::Object::Create("body", prop);
    // The offset puts the prop's origin behind the middle of the box, so that is where the hand
    // holds it once the prop is parented.
    body->transform().setLocalPosition({0, 0, 0.25f});
    body->transform().setLocalScale({0.06f, 0.08f, 0.6f});
    body->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Primitives::Cube();
    auto material = std::make_shared<engine::Material>("Standard");
    material->SetColor("_Color", engine::Color(0.15f, 0.15f, 0.16f, 1));
    body->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material);
    return prop;
}

}  // namespace

// Looks the point up anew on each call and returns a pointer into the level's own list. It is null
// without a battle or level, or when the index is negative or past the end, so callers must check
// it.
GameManager::InsertionPoint* ZedezuCutscene::insertionPoint() const {
    GameManager* gm = GameManager::m.get();
    LevelManager* level = gm ? gm->levelManager.get() : nullptr;
    if (!level || insertionIndex < 0 || size_t(insertionIndex) >= level->insertionPoints.size())
        return nullptr;
    return &level->insertionPoints[size_t(insertionIndex)];
}

WorldDoor* ZedezuCutscene::door() const {
    GameManager::InsertionPoint* ip = insertionPoint();
    return ip ? ip->GetWorldDoor() : nullptr;
}

void ZedezuCutscene::SetCamera(const engine::Ref<engine::Camera>& camera, bool on) {
    if (engine::Camera* c = camera.get()) c->setEnabled(on);
}

// Lists each camera by hand, so a camera added to the cutscene has to be added here as well.
void ZedezuCutscene::AllCamerasOff() {
    for (const engine::Ref<engine::Camera>* c : {&regularZedezuCam, &zedezuCamBg, &zedezuCam1, &zedezuCam2,
                                                 &zedezuCam3, &zedezuCamBehindMan, &pickLockCam, &shotgunCam})
        SetCamera(*c, false);
}

// Does nothing until Initialize has set the breacher. Skip passes 0 to end the entry's pose.
void ZedezuCutscene::setOverride(int32_t mode) {
    if (PlayerCharacter* b = breacher.get()) PlaybackShow::lookOf(*b).overrideMode = mode;
}

void ZedezuCutscene::playEffect(const std::string& name, engine::Object* at, float preWarm) {
    if (!at) return;
    if (auto* particles = engine::World::FindObjectOfType<ParticlePlayer>())
        particles->playParticleEffect(name, at->transform(), preWarm);
}

void ZedezuCutscene::Initialize(PlayerCharacter& who, int32_t index) {
    initialized = true;
    ended = false;
    initializedTime = engine::Time::time();
    // Must be set before putSoldiersBack(1), which leaves the breacher out by comparing with it,
    // and before setOverride, which acts on him.
    breacher = &who;
    insertionIndex = index;
    // Skip returns the breacher to this pose, so it is saved before his view directions are
    // overwritten and before placeAt moves him.
    soldierInitialPosition = who.gameObject()->transform().position();
    soldierInitialRotation = who.sight.directionOfView;
    const float yaw = gameObject()->transform().eulerAngles().y;
    // The breacher faces the way the cutscene object does; all three directions get the same yaw,
    // so no turn is left pending.
    who.sight.directionOfMove = who.sight.directionOfView = who.sight.desiredDirectionOfView = yaw;
    putSoldiersBack(1);
    AchievementManager::entryChosen(int(entryType));
    Hublane::Event("{hublane:event.zedezu:any soldier breaches any door}");
    // The background camera is on for each entry type; the switch below adds the entry's own
    // camera.
    SetCamera(zedezuCamBg, true);
    setOverride(overrideModeOf(entryType));
    switch (entryType) {
        case EntryType::Charge:
            SetCamera(zedezuCam1, true);
            placeAt(who, gameObject());
            // The breacher's own gun is slung for the charge, pick and shotgun entries, but not
            // for the regular one. Skip takes it back with GunSling(false).
            who.GunSling(true);
            StartCoroutine(PlayZedezuCutscene());
            break;
        case EntryType::Pick:
            SetCamera(pickLockCam, true);
            placeAt(who, pickLockMan.get());
            who.GunSling(true);
            StartCoroutine(PlayPickCutscene());
            break;
        case EntryType::Shotgun: {
            SetCamera(shotgunCam, true);
            placeAt(who, shotgunMan.get());
            who.GunSling(true);
            engine::Object* prop = makeShotgunProp();
            if (engine::Object* hand = who.look.gunHandle.get()) {
                prop->SetParent(hand, false);
                const bool ownShotgun = who.gear.myGun && who.gear.myGun->myType == Gun::shotgun;
                // These offsets depend on the breacher's own weapon: with a shotgun of his own the
                // prop is shifted slightly and tilted to 348 degrees, which is -12; otherwise it
                // sits exactly on the hand.
                prop->transform().setLocalPosition(
                    ownShotgun ? engine::Vector3{0.00441f, 0.054795f, -0.01932f} : engine::Vector3{0, 0, 0});
                prop->transform().setLocalEulerAngles(ownShotgun ? engine::Vector3{348, 0, 0}
                                                                 : engine::Vector3{0, 0, 0});
            } else {
                // A figure without a hand bone holds it at the hip.
                prop->SetParent(who.gameObject(), false);
                prop->transform().setLocalPosition({0.25f, 1.1f, 0.2f});
            }
            breachingShotgun = prop;
            StartCoroutine(PlayShotgunCutscene());
            break;
        }
        case EntryType::Regular:
        default:
            SetCamera(regularZedezuCam, true);
            placeAt(who, regularZedezuStart.get());
            StartCoroutine(PlayRegularCutscene());
            break;
    }
}

// The counterpart of ending(), except for the battle rings: those come back only in
// DoorEntryEnded.
void ZedezuCutscene::opening() {
    BattleRings::Show(false);
    CutsceneShaders::Instance().Toggle(false);
    setInterfaceCameras(false);
}

void ZedezuCutscene::ending() {
    // The tactical camera comes on before the background camera goes off, so the switch doesn't
    // pass through a moment with both disabled.
    setInterfaceCameras(true);
    SetCamera(zedezuCamBg, false);
    if (GameManager* gm = GameManager::m.get()) gm->endIntroCutscene();
    canSkip = false;
    putSoldiersBack(0);
    CutsceneShaders::Instance().Toggle(true);
    // Set last, so that code which sees it finds the squad and the shaders already restored.
    ended = true;
}

// Moves soldiers along their stacks: with placesBack 1, the soldier at place 1 goes to spawn point
// 2, and with 0 everyone returns to his own. The squad members of all insertion points are moved,
// not only those at this door.
void ZedezuCutscene::putSoldiersBack(int32_t placesBack) {
    GameManager* gm = GameManager::m.get();
    if (!gm) return;
    for (const engine::Ref<PlayerCharacter>& ref : gm->playerCharacters) {
        PlayerCharacter* pc = ref.get();
        GameManager::InsertionPoint* ip = pc ? pc->place.insertionPoint : nullptr;
        // The breacher is left out only while the others step back; on the return he is placed
        // like the rest.
        if (!ip || (placesBack > 0 && pc == breacher.get())) continue;
        const size_t own = size_t(pc->place.placeInStack), to = own + size_t(placesBack);
        // Only the soldier's own place has to exist here. In a stack of three points, place 2 asks
        // for point 3, passes this check and then falls back to point 2.
        if (own >= ip->spawnPoints.size()) continue;
        // A stack without a spare place keeps the soldier on his own spot.
        PlayerSpawnPoint* target =
            to < ip->spawnPoints.size() ? ip->spawnPoints[to].get() : ip->spawnPoints[own].get();
        if (target) target->PlaceInWorld(*pc, placesBack > 0 ? ip->spawnPoints[own].get() : nullptr, false);
    }
}

void ZedezuCutscene::doorReveal(bool enemiesOnly) {
    // The battle reveals the rooms behind the door, once: now as the cutscene shows it, else when it ends.
    GameManager::InsertionPoint* ip = insertionPoint();
    if (GameManager* gm = GameManager::m.get(); gm && ip) gm->revealBehindEntryDoor(*ip, enemiesOnly);
}

// Hides the door's renderer and its highlighter; the door object itself stays active.
void ZedezuCutscene::hideDoorModel() {
    WorldDoor* d = door();
    if (!d) return;
    if (engine::Renderer* r = d->doorRenderer.get()) r->setEnabled(false);
    if (engine::Object* h = d->doorHighlighter.get()) h->SetActive(false);
}

// For a door whose cutscene did not play: a charge still has to leave the door blown, so the
// effect and the hidden model are applied without the scene. It relies on entryType being current,
// which DoorEntryEnded sees to.
void ZedezuCutscene::OtherCutsceneEnded() {
    if (entryType != EntryType::Charge) return;
    playEffect("zedezuCharge", zedezuChargePoint.get(), 0.5f);
    hideDoorModel();
}

void ZedezuCutscene::Skip() {
    // Both ending() and Skip clear this flag, so a second skip, or one after the normal end,
    // changes nothing.
    if (!canSkip) return;
    initialized = false;
    if (DuctTape* t = tape.get()) {
        // The flag is cleared along with the ribbon, since DestroyRibbon alone would leave Update
        // collecting samples.
        t->initialized = false;
        t->DestroyRibbon();
    }
    // The coroutines stop before anything is put back; one still running could change the cameras
    // or the breacher's pose again afterwards.
    StopAllCoroutines();
    playEffect("zedezuCharge", zedezuChargePoint.get(), 0.5f);
    if (engine::Object* at = zedezuChargePoint.get())
        engine::AudioController::Play("FragExplosion", at->transform().position());
    hideDoorModel();
    if (PlayerCharacter* slung = breacher.get()) slung->GunSling(false);
    setOverride(0);
    // Restores the saved pose directly. putSoldiersBack(0) below then also sets him on his own
    // spawn point if he has one, so this pose matters most when he has none.
    if (PlayerCharacter* b = breacher.get()) {
        b->gameObject()->transform().setPosition(soldierInitialPosition);
        b->gameObject()->transform().setEulerAngles({0, soldierInitialRotation, 0});
        b->sight.directionOfView = b->sight.directionOfMove = soldierInitialRotation;
    }
    for (const engine::Ref<engine::Camera>* c :
         {&zedezuCam1, &zedezuCam2, &zedezuCam3, &zedezuCamBehindMan, &zedezuCamBg})
        SetCamera(*c, false);
    setInterfaceCameras(true);
    if (GameManager* gm = GameManager::m.get()) gm->endIntroCutscene();
    canSkip = false;
    putSoldiersBack(0);
    CutsceneShaders::Instance().Toggle(true);
    ended = true;
}

// Returns the first cutscene with this insertion index, or null when the door has none.
ZedezuCutscene* ZedezuCutscene::AtDoor(int32_t index) {
    for (ZedezuCutscene* c : engine::World::FindObjectsOfType<ZedezuCutscene>())
        if (c->insertionIndex == index) return c;
    return nullptr;
}

// Returns true only when a cutscene has started. Each refusal returns false before Initialize, so
// the squad, cameras and interface are then untouched.
bool ZedezuCutscene::StartDoorEntry(GameManager& battle) {
    Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get();
    // Without the HUD's door selection (a scripted battle) the squad's first door is the one.
    const int32_t index = hud && hud->cutsceneDoor >= 0 ? hud->cutsceneDoor : battle.selectedInsertionPoint;
    ZedezuCutscene* cut = AtDoor(index);
    GameManager::InsertionPoint* ip = cut ? cut->insertionPoint() : nullptr;
    // A cutscene that is still marked initialized is not started a second time.
    if (!cut || !ip || cut->initialized) return false;
    cut->entryType = ip->entryType;
    const EntryType t = ip->entryType;
    // A way in without a door has nothing to breach, whatever the entry chosen.
    if (ip->noDoor) return false;
    // Each flag covers its own entry only: a door with skipLockpickCutscene set still plays the
    // scene for a charge.
    if ((t == EntryType::Charge && ip->skipExplosiveCutscene) ||
        (t == EntryType::Pick && ip->skipLockpickCutscene) ||
        (t == EntryType::Regular && ip->skipNormalCutscene) ||
        (t == EntryType::Shotgun && ip->skipShotgunCutscene))
        return false;
    // The breacher is the soldier at place 0 of this door's stack. Insertion points are compared
    // by address, so a soldier's pointer must lead into the level's own list, not to a copy.
    PlayerCharacter* who = nullptr;
    for (const engine::Ref<PlayerCharacter>& pc : battle.playerCharacters)
        if (pc && pc->place.insertionPoint == ip && pc->place.placeInStack == 0) who = pc.get();
    if (!who) return false;
    cut->Initialize(*who, index);
    return true;
}

void ZedezuCutscene::DoorEntryEnded(GameManager&) {
    for (ZedezuCutscene* c : engine::World::FindObjectsOfType<ZedezuCutscene>()) {
        if (!c->initialized) {
            // StartDoorEntry sets the type only for the door it was asked about, so the others
            // read theirs here before OtherCutsceneEnded tests it.
            if (GameManager::InsertionPoint* ip = c->insertionPoint()) c->entryType = ip->entryType;
            c->OtherCutsceneEnded();
        }
        // Applies to each cutscene object, whether its scene played or not.
        c->stopUpdatingMeshesWhenOffscreen();
    }
    BattleRings::Show(true);
}
