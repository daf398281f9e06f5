/*
 * Runs the opening and closing of a menu screen. Both calls only set the direction and rate of the
 * text fade; Update then moves the materials' alpha frame by frame until the flags clear.
 * Subclasses add their own work through the two hooks.
 */
#include "menus/legacy/MainMenu_Submenu.h"

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "menus/touch/UIPanelAlpha.h"

void MainMenu_Submenu::activate() {
    if (engine::Object* bar = MainMenu_Controller::sidebar.get())
        if (bar->transform().localPosition() != sidebarPosition)
            engine::Tween::MoveTo(*bar, sidebarPosition, {.time = 0.2f, .isLocal = true});
    for (const engine::Ref<UIPanelAlpha>& panel : panels)
        if (panel) panel->fadeUp(1, 1);
    for (const engine::Ref<engine::Object>& o : hardActivate)
        if (o) o->SetActive(true);
    rate = 1;
    activated = true;
    fDown = false;
    fUp = true;
    // The hook runs last, so a subclass finds its hard-wired objects switched on already.
    additionalInit();
}

void MainMenu_Submenu::deactivate() {
    // The hook runs first, while the screen still counts as activated and its objects are on.
    additionalDeactivate();
    rate = 4;
    activated = false;
    fUp = false;
    fDown = true;
    for (const engine::Ref<UIPanelAlpha>& panel : panels)
        if (panel) panel->fadeDown(0, 4);
    for (const engine::Ref<engine::Object>& o : hardActivate)
        if (o) o->SetActive(false);
}

void MainMenu_Submenu::handleFading() {
    // A full fade takes a second at rate 1 and a quarter at rate 4: closing with a 0.05 s frame
    // takes 0.2 off each alpha.
    const float step = rate * engine::Time::deltaTime();
    size_t arrived = 0;
    for (const std::shared_ptr<engine::Material>& material : textToFade) {
        if (!material) continue;
        engine::Color c = material->color();
        c.a += fUp ? step : -step;
        if ((fUp && c.a >= 1) || (!fUp && c.a <= 0)) ++arrived;
        if (arrived == textToFade.size()) {
            c.a = fUp ? 1.0f : 0.0f;
            fUp = fDown = false;
        }
        material->setColor(c);
    }
}

void MainMenu_Submenu::Update() {
    if (fUp || fDown) handleFading();
}
