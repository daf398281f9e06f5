// The four entries, step by step: each wait is in seconds of scaled game time.
#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioController.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "mission/PlayerSpawnPoint.h"
#include "planning/WorldDoor.h"
#include "presentation/cameras/BattleRings.h"
#include "presentation/cutscenes/DuctTape.h"
#include "presentation/cutscenes/ZedezuCutscene.h"

namespace {
const char* kickSound(const WorldDoor& d) {
    return d.isMetal ? "metaldoor_kick" : "wooddoor_kick";
}
}  // namespace

engine::Coroutine ZedezuCutscene::PlayRegularCutscene() {
    BattleRings::Show(false);
    // Gives a door that is not there yet one frame, and no more. If it is still absent after the
    // 2.1 s, the swing, the kick sound and the reveal are skipped, but ending() is still reached.
    if (!door()) co_await engine::NextFrame();
    opening();
    co_await engine::WaitForSeconds(2.1f);
    if (WorldDoor* d = door()) {
        d->SetStateVisual(GridCell::doorState::Open, d->zedezuIsSecondary);
        // The battle has queued the door's opening for the second turn (GameManager::queueRegularEntryDoor).
        engine::AudioController::Play(kickSound(*d), d->gameObject()->transform().position());
        doorReveal(true);
    }
    co_await engine::WaitForSeconds(0.5f);
    SetCamera(regularZedezuCam, false);
    setOverride(0);
    ending();
    co_await engine::NextFrame();
}

// The waits add up to the blast at about 6.4 s (0.75 + 0.8 + 0.5 + 2.75 + 0.3 + 1.3) and the last
// camera going off at about 6.9 s.
engine::Coroutine ZedezuCutscene::PlayZedezuCutscene() {
    opening();
    co_await engine::WaitForSeconds(0.75f);
    DuctTape* t = tape.get();
    const float tapeStart = engine::Time::time();
    if (t) t->Initialize();
    // Pulls the tape down at 2 units per second, about 1.6 in all whatever the frame rate, once
    // the tape reports itself initialized. Without a tape the loop still takes its 0.8 s, so the
    // later shots keep their times.
    while (engine::Time::time() - tapeStart < 0.8f) {
        if (t && t->initialized)
            t->gameObject()->transform().Translate({0, -2 * engine::Time::deltaTime(), 0},
                                                   engine::Space::World);
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(0.5f);
    SetCamera(zedezuCam1, false);
    if (PlayerCharacter* b = breacher.get(); b && zedezuManGoto) {
        b->gameObject()->transform().setPosition(zedezuManGoto->transform().position());
        b->gameObject()->transform().setRotation(zedezuManGoto->transform().rotation());
    }
    SetCamera(zedezuCamBehindMan, true);
    co_await engine::WaitForSeconds(2.75f);
    SetCamera(zedezuCam2, false);
    SetCamera(zedezuCamBehindMan, false);
    SetCamera(zedezuCam3, true);
    co_await engine::WaitForSeconds(0.3f);
    // Both tweens start together: the turn takes 0.4 s, while the 1.5 s move is longer than the
    // 1.3 s wait before the blast and so is still in its last 0.2 s when the charge goes off.
    if (engine::Camera* cam3 = zedezuCam3.get(); cam3 && zedezuCam3Target) {
        engine::Tween::MoveTo(*cam3->gameObject(), zedezuCam3Target->transform().position(),
                              {.time = 1.5f, .ease = engine::Ease::EaseOutExpo});
        engine::Tween::RotateTo(*cam3->gameObject(), zedezuCam3Target->transform().eulerAngles(),
                                {.time = 0.4f, .ease = engine::Ease::Linear});
    }
    if (PlayerCharacter* slung = breacher.get()) slung->GunSling(false);
    setOverride(0);
    if (PlayerCharacter* b = breacher.get()) {
        GameManager::InsertionPoint* ip = b->place.insertionPoint;
        // The slot behind his own takes him: place 0 goes to spawn point 1, with point 0 handed
        // over as well. In the last slot there is none behind, so he stays put. A place of -1
        // wraps to the largest size_t, so back becomes 0 and the check on own passes null.
        const size_t own = size_t(b->place.placeInStack), back = own + 1;
        if (ip && back < ip->spawnPoints.size() && ip->spawnPoints[back])
            ip->spawnPoints[back]->PlaceInWorld(
                *b, own < ip->spawnPoints.size() ? ip->spawnPoints[own].get() : nullptr, false);
        b->sight.directionOfView = b->sight.directionOfMove = soldierInitialRotation;
    }
    co_await engine::WaitForSeconds(1.3f);
    // No wait separates this from the reveal, so the effect, the sound, the vanished door and the
    // revealed rooms fall in one frame, with canSkip already false.
    canSkip = false;
    playEffect("zedezuCharge", zedezuChargePoint.get(), 0);
    if (engine::Object* at = zedezuChargePoint.get())
        engine::AudioController::Play("FragExplosion", at->transform().position());
    hideDoorModel();
    if (t) t->DestroyRibbon();
    doorReveal(false);
    co_await engine::WaitForSeconds(0.5f);
    SetCamera(zedezuCam3, false);
    ending();
    co_await engine::NextFrame();
}

// The camera drift runs from 0.55 s to 4.55 s, the unlock sound comes at 3.55 s and the camera
// goes off at 5.55 s, so the shot rests for its last second.
engine::Coroutine ZedezuCutscene::PlayPickCutscene() {
    opening();
    co_await engine::WaitForSeconds(0.55f);
    if (engine::Camera* cam = pickLockCam.get())
        engine::Tween::RotateBy(*cam->gameObject(), {0, 0.06f, 0},
                                {.time = 4, .ease = engine::Ease::EaseInOutQuad});
    co_await engine::WaitForSeconds(3);
    if (WorldDoor* d = door())
        engine::AudioController::Play("Door_Unlocked", d->gameObject()->transform().position());
    co_await engine::WaitForSeconds(2);
    SetCamera(pickLockCam, false);
    if (PlayerCharacter* slung = breacher.get()) slung->GunSling(false);
    setOverride(0);
    // The lock is picked, not opened: the door stays as it is; the rooms behind it show.
    SetCamera(zedezuCamBg, false);
    doorReveal(false);
    ending();
    co_await engine::NextFrame();
}

engine::Coroutine ZedezuCutscene::PlayShotgunCutscene() {
    opening();
    co_await engine::WaitForSeconds(1.4f);
    for (int blast = 0; blast < 2; ++blast) {
        playEffect("default", shotgunImpactPoint.get(), 0);
        if (engine::Object* at = shotgunImpactPoint.get())
            engine::AudioController::Play("ShotgunZedezu", at->transform().position());
        // The first blast is at 1.4 s, the second 0.7 s later at 2.1 s, and the longer wait after
        // it puts the door's opening at 3.7 s.
        co_await engine::WaitForSeconds(blast == 0 ? 0.7f : 1.6f);
    }
    if (WorldDoor* d = door()) {
        d->SetStateVisual(GridCell::doorState::Open, d->zedezuIsSecondary);
        engine::AudioController::Play(kickSound(*d), d->gameObject()->transform().position());
    }
    // Stands outside the door check, so the reveal comes even without a door object; the regular
    // entry reveals only with one.
    doorReveal(false);
    co_await engine::WaitForSeconds(0.75f);
    SetCamera(shotgunCam, false);
    if (PlayerCharacter* slung = breacher.get()) slung->GunSling(false);
    setOverride(0);
    if (engine::Object* prop = breachingShotgun.get()) engine::Object::Destroy(prop);
    breachingShotgun.reset();
    ending();
    co_await engine::NextFrame();
}
