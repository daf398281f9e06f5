/*
 * Calls the logo's fadeUp with 0.5, if a logo is linked.
 */
#include "menus/legacy/MenuController.h"

#include "menus/legacy/Hud_SpriteFade.h"

void MenuController::Start() {
    if (Hud_SpriteFade* fade = logoFade.get()) fade->fadeUp(0.5f);
}
