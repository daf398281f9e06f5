/*
 * Sets up the tactical HUD for the tutorial and runs the behind-the-shoulder view of turn
 * playback. A camera press goes through thirdPersonCamPressed, which checks the battle state and
 * either ends the view or hands the soldier's index to followBehindShoulder to swap cameras.
 * behindShoulderMode, lastPortraitPressedInAction and the camera's followIndex carry the view's
 * state between calls, and endBehindShoulderView undoes the camera swap. The turnOn and turnOff
 * pair changes the mode and the overlays around the soldiers but enables or disables no camera.
 */
#include "combat/PlayerCharacter.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "mission/GameManager.h"
#include "planning/TutorialManager.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/hud/SoldierPortraitBar.h"
#include "presentation/markers/OverlayElement.h"

void Hud_TacOverlay::SetupTutorial() {
    auto* bar = gameObject()->GetComponent<SoldierPortraitBar>();
    if (bar) bar->ToggleActiveSoldierMug(4);
    // The loop below covers portraits 0 to 3, so 4 matches none of them and no soldier starts as
    // the active one.
    activeSoldierMug = 4;
    for (size_t i = 0; i < 4; ++i) {
        soldierXTexts[i].clear();
        xOutShown[i] = false;
        // The flash overlay over each portrait starts fully transparent; the portrait bar pulses it.
        if (bar)
            if (engine::Sprite* flash = bar->boxes[i].flashy.get()) flash->setAlpha(0);
    }
    tpCameraIconsShown = false;
    if (TutorialManager* director = TutorialManager::i.get()) director->SetText("tCamera");
}

void Hud_TacOverlay::TutorialPortraitPressed(int index) {
    TutorialManager* director = TutorialManager::i.get();
    GameManager* battle = gameManager.get();
    // The director checks that this is the flashing portrait it waits for; any other press is silent.
    if (!director || !battle || !director->TutorialPortraitPressed(*battle, index)) return;
    playButtonSound();
    currentMan = index;
    if (auto* bar = gameObject()->GetComponent<SoldierPortraitBar>()) bar->ToggleActiveSoldierMug(index);
}

void Hud_TacOverlay::thirdPersonCamPressed(int i) {
    // All four icons dim before any check, so a press that is refused below still leaves them at
    // 0.3.
    tpCameraIconAlpha = {0.3f, 0.3f, 0.3f, 0.3f};
    GameManager* battle = gameManager.get();
    if (!battle || battle->state != GameManager::GameState::TurnPlayback) return;
    if (i < 0 || size_t(i) >= battle->playerCharacters.size() || !battle->playerCharacters[size_t(i)]) return;
    const PlayerCharacter& pc = *battle->playerCharacters[size_t(i)];
    if (behindShoulderMode) {
        // A second press on the same portrait leaves the view. Pressing 2 and then 2 again ends
        // it; a third press finds the mode off and starts the view afresh.
        if (i == lastPortraitPressedInAction) {
            endBehindShoulderView();
            return;
        }
        if (pc.life.visualHealth < 1) return;
    } else {
        // The first press of a playback follows whoever it names, whatever his shown health.
        battle->showOverShoulderObjects();
        behindShoulderMode = true;
        engine::Log::Info("behind-shoulder view of soldier " + std::to_string(i));
    }
    lastPortraitPressedInAction = i;
    tpCameraIconAlpha[size_t(i)] = 1;
    followBehindShoulder(i);
}

GameCamera* Hud_TacOverlay::tacticalCamera() const {
    // The global manager steps in when this HUD holds no reference of its own.
    GameManager* battle = gameManager ? gameManager.get() : GameManager::m.get();
    return battle ? battle->gameCamera.get() : nullptr;
}

void Hud_TacOverlay::followBehindShoulder(int i) {
    GameCamera* gc = tacticalCamera();
    GameManager* battle = gameManager.get();
    if (!gc || !battle || i < 0 || size_t(i) >= battle->playerCharacters.size()) return;
    // One camera goes on and the other two go off; endBehindShoulderView reverses exactly these
    // three switches, so a change here needs its match there.
    if (engine::Camera* bro = gc->broCamera.get()) bro->setEnabled(true);
    if (engine::Camera* own = gc->ownCamera()) own->setEnabled(false);
    if (engine::Camera* further = gc->overall.get()) further->setEnabled(false);
    // The view starts on the soldier's camera pivot; the tactical camera keeps it behind him from there.
    const PlayerCharacter* pc = battle->playerCharacters[size_t(i)].get();
    engine::Object* camPivot = pc ? pc->look.internalCameraPivot.get() : nullptr;
    if (camPivot) {
        // The pivot hangs under this holder, so the holder takes the soldier's heading before the
        // pivot's position and rotation are copied below.
        if (engine::Object* holder = camPivot->parent())
            holder->transform().setEulerAngles({0, pc->sight.directionOfView, 0});
        for (engine::Object* o :
             {gc->broCameraGoto.get(), gc->broCamera ? gc->broCamera->gameObject() : nullptr}) {
            if (!o) continue;
            o->transform().setPosition(camPivot->transform().position());
            o->transform().setRotation(camPivot->transform().rotation());
        }
        // Parenting comes after the placement, so the target starts at the pivot's pose and is
        // then carried along with it.
        if (engine::Object* go = gc->broCameraGoto.get()) go->SetParent(camPivot);
    }
    // The index is set even when the soldier has no pivot; the cameras have been switched by then.
    gc->followIndex = i;
}

void Hud_TacOverlay::endBehindShoulderView() {
    behindShoulderMode = false;
    if (GameCamera* gc = tacticalCamera()) {
        // -1 means that no soldier is followed.
        gc->followIndex = -1;
        if (engine::Camera* bro = gc->broCamera.get()) bro->setEnabled(false);
        if (engine::Camera* own = gc->ownCamera()) own->setEnabled(true);
        if (engine::Camera* further = gc->overall.get()) further->setEnabled(true);
    }
    if (GameManager* battle = gameManager.get()) battle->hideOverShoulderObjects();
}

void Hud_TacOverlay::turnOnBehindShoulderMode() {
    GameManager* battle = gameManager.get();
    if (!battle) return;
    behindShoulderMode = true;
    battle->showOverShoulderObjects();
    for (const engine::Ref<PlayerCharacter>& pc : battle->playerCharacters) {
        // A slot in the list may be empty, so each entry is tested before its name and health
        // blocks are hidden.
        if (!pc) continue;
        if (pc->look.myName) pc->look.myName->isActive = false;
        if (pc->look.myHealthBlocks) pc->look.myHealthBlocks->setEnabled(false);
    }
}

void Hud_TacOverlay::turnOffBehindShoulderMode() {
    GameManager* battle = gameManager.get();
    behindShoulderMode = false;
    // The follow stops; the cameras stay as they are until the next planning phase switches them.
    if (GameCamera* gc = tacticalCamera()) gc->followIndex = -1;
    // The mode and the follow are already cleared here, so they end even without a battle.
    if (!battle) return;
    battle->hideOverShoulderObjects();
    for (const engine::Ref<PlayerCharacter>& pc : battle->playerCharacters)
        if (pc && !pc->isOutOfTheGame() && pc->look.myName) pc->look.myName->isActive = true;
}
