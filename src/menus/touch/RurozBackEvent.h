#pragma once

#include "engine/core/Component.h"

// The back button of the touch menus, which also answers the Escape key (unless `allTheWay`): it
// cancels an open message box, steps back through the recruitment wizard and along the back stack, and
// at the bottom of the stack asks whether to quit. Its direct children (its visuals) show only while
// going back is possible.
class RurozBackEvent : public engine::Component {
public:
    // Goes straight to the main panel instead of one step back, and leaves Escape to other buttons.
    bool allTheWay = false;

    bool active() const { return active_; }
    void OnClick();
    bool CanGoBack() const;
    // Asks whether to quit; OK ends the program.
    static void Quit();
    // The quit prompt's OK. On the desktop, quitting ends the program: the store is saved first (the
    // player loop saves again on its way out), so nothing changed in the menus is lost.
    static void QuitGame();

protected:
    void Awake() override;
    void Update() override;

private:
    bool active_ = true;
};
