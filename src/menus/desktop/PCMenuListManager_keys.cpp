// The side menu's slide and its keyboard: Escape asks to quit, Return opens the selected entry, the
// vertical keys move the selection (one entry per 0.2 s held, one per tap).
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRoot.h"
#include "menus/desktop/PCGunCamera.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCPopupWindow.h"

using Node = PCMenuListManager::MenuNode;

void PCMenuListManager::Update() {
    // Runs even while keys are blocked, because hiding the menu blocks them and the slide still
    // has to finish.
    SlideSideMenu();
    if (!sideMenuBlocked && keyboardControlsAvailable && !PCGunCamera::OwnsKeys()) HandleKeys();
}

void PCMenuListManager::SlideSideMenu() {
    const float target = sideMenuHidden ? 0.f : 1.f;
    // Three units per second over a range of 0 to 1: a full slide takes a third of a second, and
    // min and max stop it at the target.
    const float step = 3.f * engine::Time::deltaTime();
    sideMenuLerpy = sideMenuLerpy < target ? std::min(target, sideMenuLerpy + step)
                                           : std::max(target, sideMenuLerpy - step);
    sideMenuLerpy = std::clamp(sideMenuLerpy, 0.f, 1.f);
    engine::Object* menu = sideMenu.get();
    if (!menu) return;
    // The side menu's parent sits so far left of the screen's edge that "shown" puts the menu at it.
    if (engine::Object* anchor = menu->parent())
        if (engine::UiRoot* ui = anchor->GetComponentInParent<engine::UiRoot>())
            anchor->transform().setLocalPosition({-ui->canvasWidth() / 2 - kShownX, 0, 0});
    // On a canvas 1920 wide the anchor is at -960 - 348 = -1308, so a shown menu at 348 lands on
    // the left edge, -960, and a hidden one at -1458.
    const float x = kHiddenX + (kShownX - kHiddenX) * sideMenuLerpy;
    menu->transform().setLocalPosition({x, 0, 0});
}

void PCMenuListManager::HandleKeys() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        if (!quitPopupUp) {
            quitPopupUp = true;
            // The popup may answer after this manager is gone, so the callbacks test a handle
            // instead of using `this`.
            engine::Ref<PCMenuListManager> self(this);
            PCPopupWindow::AskToQuit(
                [self] {
                    if (self) self->Quit();
                },
                [self] {
                    if (self) self->CancelQuit();
                });
        }
        return;
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Return) && selectedLabelNode) {
        showMenu(selectedLabelNode);
        // Read again because showMenu may have moved the selection from a branch to one of its
        // entries.
        if (Node* shown = selectedLabelNode) {
            if (!shown->isOpen) showChildren(shown);
            if (!shown->children.empty()) selectLabel(shown->children[0].get());
        }
    }
    const float v = engine::Input::GetAxisRaw("Vertical");
    const float dt = engine::Time::deltaTime();
    if (v < 0) {
        timeUpPressed = 0;
        // Time is weighted by the axis: at full deflection a step needs just over 0.2 s, at half
        // deflection just over 0.4 s.
        timeDownPressed += -v * dt;
        if (timeDownPressed > timeToTriggerMenuMove) {
            MoveSelection(1);
            timeDownPressed = 0;
            movedWithKeys = true;
        }
    } else if (v > 0) {
        timeDownPressed = 0;
        timeUpPressed += v * dt;
        if (timeUpPressed > timeToTriggerMenuMove) {
            MoveSelection(-1);
            timeUpPressed = 0;
            movedWithKeys = true;
        }
    } else {
        // A 0.1 s tap never reaches the threshold, so its step happens on release. After a held
        // move the flag suppresses that extra step.
        if (!movedWithKeys) {
            if (timeDownPressed > 0)
                MoveSelection(1);
            else if (timeUpPressed > 0)
                MoveSelection(-1);
        }
        timeDownPressed = timeUpPressed = 0;
        movedWithKeys = false;
    }
}

// Stays within the siblings and stops at either end without wrapping. Only the selection changes;
// the page waits for Return.
void PCMenuListManager::MoveSelection(int step) {
    Node* selected = selectedLabelNode;
    if (!selected || !selected->parent) return;
    auto& siblings = selected->parent->children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() != selected) continue;
        const long next = long(i) + step;
        if (next >= 0 && next < long(siblings.size())) selectLabel(siblings[size_t(next)].get());
        return;
    }
}
