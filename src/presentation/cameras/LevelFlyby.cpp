/*
 * Ends the fly-by: starts the round's choices, lets the tactical camera tween in, then disables
 * itself.
 */
#include "presentation/cameras/LevelFlyby.h"

#include "mission/GameManager.h"
#include "presentation/cameras/GameCamera.h"

void LevelFlyby::Skip() {
    if (GameManager* gm = GameManager::m.get()) gm->startMakingChoicesForRound();
    if (GameCamera* gc = gameCamera.get()) gc->TweenFlybyCam();
    setEnabled(false);
}
