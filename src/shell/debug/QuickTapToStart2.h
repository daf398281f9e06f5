#pragma once
#include "shell/debug/QuickTapToStart.h"

// The quick-start menu guarded against a double tap: the faction panel opens once, and a button press in
// the frame of the tap that opened it chooses nothing.
class QuickTapToStart2 : public QuickTapToStart {
public:
    bool viewingMans = false;
    int frameClickedFirst = -1;

    void ButtonPressed(const std::string& buttonId) override;

protected:
    void Update() override;
};
