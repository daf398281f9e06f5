/*
 * Times a tap screen from Start, swaps the prompt for the faction panel on a late enough tap, then
 * stores the chosen faction's debug values and the level before signalling the state machine.
 */
#include "shell/debug/QuickTapToStart.h"

#include "campaign/MenuLinks.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/StateMachine.h"
#include "shell/LoadScreen.h"
#include "shell/debug/DemoMenuStart.h"

void QuickTapToStart::Start() {
    startTime = engine::Time::time();
    DemoMenuStart::Run();
}

void QuickTapToStart::Update() {
    // The comparison is strict and counts from Start, so a tap at exactly 1.25 s is ignored; later
    // taps call Reveal again, which sets the same state.
    if (engine::Time::time() - startTime > kTapDelay && engine::Input::GetMouseButtonDown(0)) Reveal();
}

void QuickTapToStart::Reveal() {
    if (engine::Label* label = tapToStart.get()) label->text = "SELECT DIVISION";
    if (engine::Object* logo = vykLogo.get()) logo->SetActive(false);
    if (engine::Object* panel = squadsPanel.get()) panel->SetActive(true);
}

void QuickTapToStart::ButtonPressed(const std::string& buttonId) {
    StartLevel(buttonId);
}

void QuickTapToStart::StartLevel(const std::string& buttonId) {
    // An id that matches neither button leaves the MenuLinks values as they were, yet the level
    // still starts.
    if (buttonId == "sealsButton") {
        MenuLinks::SetDebugMans(true);
        MenuLinks::SetDebugStats(50);
    } else if (buttonId == "jtf2Button") {
        MenuLinks::SetDebugMans(false);
        MenuLinks::SetDebugStats(100);
    }
    setEnabled(false);
    // Set before the event goes out, so that whatever the event triggers already finds the level
    // name.
    LoadScreen::levelToLoad = kDemoLevel;
    if (auto* fsm = gameObject()->GetComponent<engine::StateMachine>())
        fsm->SendEvent(engine::StateMachine::kFadeEvent);
}
