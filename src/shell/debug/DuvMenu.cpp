/*
 * Runs the demo menu as a small set of flags that ButtonPressed changes and Update acts on. A tap
 * hides the opening screen and shows the layer with the maps. A location button stores the level
 * and raises transitioning, and the next Update opens the briefing. The arrow and faction buttons
 * repaint at once from flavorTextFront and selectedUS. StartMission passes the choices to the
 * static fields of the loading scene, then sends the fade event.
 */
#include "shell/debug/DuvMenu.h"

#include <cmath>

#include "campaign/MenuLinks.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/StateMachine.h"
#include "shell/LoadScreen.h"
#include "shell/debug/DemoMenuStart.h"

namespace {

// An empty handle is passed over, so a menu that leaves some of its objects unset still works.
void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.get()) object->SetActive(shown);
}

void SetArrowX(engine::Sprite* arrow, bool positive) {
    if (!arrow) return;
    engine::Transform& t = arrow->gameObject()->transform();
    engine::Vector3 scale = t.localScale();
    // True makes x positive whatever it was; false turns the present sign round. Repeated false
    // calls thus mirror the arrow back and forth, 1 to -1 to 1, in step with the text sides. The
    // size of the scale is kept.
    scale.x = positive ? std::abs(scale.x) : -scale.x;
    t.setLocalScale(scale);
}

}  // namespace

engine::Object* DuvMenu::popupLayer() const {
    // The layer has no field of its own: it is found as the popup's parent, so the popup must stay
    // a direct child of it.
    engine::Object* popup = mainPopup.get();
    return popup ? popup->parent() : nullptr;
}

void DuvMenu::Start() {
    engine::Log::Info("screen width " + std::to_string(engine::Screen::width()));
    // Only a width of exactly 2048 swaps the two backgrounds; at other widths both stay as the
    // scene set them.
    if (engine::Screen::width() == 2048) {
        engine::Log::Info("screen height " + std::to_string(engine::Screen::height()));
        Show(nylon, false);
        Show(nylonRetina, true);
    }
    engine::Time::setTimeScale(1);
    DemoMenuStart::Run();
}

void DuvMenu::Update() {
    // The delay counts from the level load, not from the tap screen's appearance, so returning to
    // that screen later brings no new wait.
    if (waitingForTapToStart && engine::Time::timeSinceLevelLoad() > kTapDelay &&
        engine::Input::GetMouseButtonDown(0)) {
        waitingForTapToStart = false;
        Show(tapToStartGroup, false);
        if (engine::Object* layer = popupLayer()) layer->SetActive(true);
    }
    if (!transitioning) return;
    // The frame after a location button: its briefing.
    transitioning = false;
    Show(flickerMe, true);
    // Each briefing opens on the US unit and the front text, dropping what was chosen in an
    // earlier one. The flags are set before ShowBriefingSide and SelectUnit because those two
    // paint from them.
    selectedUS = true;
    for (auto* map : {&kabulMap, &turkeyMap, &turkeyMap2, &kabulMap2}) Show(*map, false);
    Show(mainPopup, true);
    flavorTextFront = true;
    SetArrowX(singleArrow.get(), true);
    ShowBriefingSide();
    SelectUnit();
    if (engine::Label* l = location.get()) l->text = lvlName;
}

void DuvMenu::ShowBriefingSide() {
    engine::Label* flavor = operationFlavor.get();
    if (!flavor) return;
    if (selectedLocationTurkey)
        flavor->text = flavorTextFront ? flavTurkeyFront : flavTurkeyBack;
    else
        flavor->text = flavorTextFront ? flavKabulFront : flavKabulBack;
}

void DuvMenu::ButtonPressed(const std::string& buttonId) {
    // While a chosen location waits for Update, a second press can't replace it, and once
    // StartMission has disabled the menu no further press counts.
    if (transitioning || !enabled()) return;
    if (buttonId.rfind(kLevelButtonPrefix, 0) == 0) {
        // "LvlButton," + level id + "," + level name: both parts are needed.
        const size_t idStart = std::char_traits<char>::length(kLevelButtonPrefix);
        // For "LvlButton,Turkey_01,Bazaar" idStart is 10 and the comma is at 19, so the id is the
        // 9 characters "Turkey_01" and the name starts at 20. A missing comma, an empty id or
        // nothing after the comma is refused before any state changes.
        const size_t comma = buttonId.find(',', idStart);
        if (comma == std::string::npos || comma == idStart || comma + 1 >= buttonId.size()) {
            engine::Log::Warning("DuvMenu: the location button \"" + buttonId + "\" names no level and name");
            return;
        }
        // A third comma ends the name, and what follows it is ignored.
        const size_t nameEnd = buttonId.find(',', comma + 1);
        transitioning = true;
        transitionStartTime = engine::Time::time();
        lvlId = buttonId.substr(idStart, comma - idStart);
        lvlName = buttonId.substr(comma + 1,
                                  nameEnd == std::string::npos ? std::string::npos : nameEnd - comma - 1);
        // Each location shows its own briefing.
        selectedLocationTurkey = lvlId.rfind("Turkey", 0) == 0;
        flickerMe = turkeyMap;
    } else if (buttonId == "ArrowRight") {
        flavorTextFront = !flavorTextFront;
        SetArrowX(singleArrow.get(), false);
        ShowBriefingSide();
    } else if (buttonId == "BackToMap") {
        // Goes back one step at a time: an open popup closes to the maps, and with the popup
        // closed the whole layer gives way to the tap screen.
        engine::Object* popup = mainPopup.get();
        if (popup && popup->activeSelf()) {
            popup->SetActive(false);
            for (auto* map : {&kabulMap, &turkeyMap, &turkeyMap2, &kabulMap2}) Show(*map, true);
        } else {
            if (engine::Object* layer = popupLayer()) layer->SetActive(false);
            Show(tapToStartGroup, true);
            waitingForTapToStart = true;
        }
    } else if (buttonId == "USAButton" || buttonId == "CanadaButton") {
        selectedUS = buttonId == "USAButton";
        SelectUnit();
    } else if (buttonId == "StartMission") {
        // Before any location the level is the empty id: the loading scene says so and goes to the menu.
        setEnabled(false);
        MenuLinks::SetDebugMans(selectedUS);
        MenuLinks::SetDebugStats(selectedUS ? 50 : 100);
        engine::Log::Info(std::string("missionOne ") + (missionOne ? "true" : "false"));
        // Level and caption must be in place before the fade event below, which leads on to the
        // loading scene that reads them.
        LoadScreen::levelToLoad = lvlId;
        LoadScreen::missionLocation = "<color=#d4641d>" + lvlName + "</color>";
        engine::AudioController::StopMusic(1);
        if (auto* fsm = gameObject()->GetComponent<engine::StateMachine>())
            fsm->SendEvent(engine::StateMachine::kFadeEvent);
    }
}

void DuvMenu::SelectUnit() {
    // The chosen unit's background is the lighter grey (202 of 255) and the other the darker (76),
    // both equally see-through. With selectedUS true, navySealsBG gets 202 and jtf2BG 76.
    const float on = 202 / 255.0f, off = 76 / 255.0f, alpha = 173 / 255.0f;
    if (engine::Sprite* s = navySealsBG.get())
        s->color = engine::Color(selectedUS ? on : off, selectedUS ? on : off, selectedUS ? on : off, alpha);
    if (engine::Sprite* s = jtf2BG.get())
        s->color = engine::Color(selectedUS ? off : on, selectedUS ? off : on, selectedUS ? off : on, alpha);
    if (engine::Sprite* s = flagUS.get()) s->setEnabled(selectedUS);
    if (engine::Sprite* s = flagCanada.get()) s->setEnabled(!selectedUS);
    if (engine::Label* l = selectedUnit.get()) l->text = selectedUS ? "NAVY SEALS" : "JTF2";
}
