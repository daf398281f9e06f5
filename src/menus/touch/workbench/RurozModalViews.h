#pragma once

// The modal views of the item screens the back button closes before it goes back a tab: the recolour
// piece picker, the colour picker and the full-screen model view.
class RurozModalViews {
public:
    RurozModalViews() = delete;
    static bool AnyOpen();
    // Closes the picker that is open (and the full-screen view with it), or else the full-screen view;
    // false when none was open.
    static bool CloseTopmost();
};
