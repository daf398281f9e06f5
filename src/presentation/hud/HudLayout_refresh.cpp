/*
 * Copies the HUD's state onto the screen's widgets, in that direction only: the overlay, its
 * battle, the door manager and the tutorial director are read, and labels, colours and visibility
 * are set from them. The small helpers pass over missing widgets and touch one only when its value
 * differs, so the whole pass can run after each frame. Order matters in places: door letters are
 * built before they are filled, and the order-failed line is written before its visibility is
 * taken from its own text.
 */
#include "combat/CharacterInfo.h"
#include "combat/PlayerCharacter.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "mission/GameManager.h"
#include "planning/DoorEntryManager.h"
#include "planning/TutorialManager.h"
#include "presentation/hud/HudLayout.h"
#include "presentation/hud/HudText.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/hud/Hud_TacOverlayButton.h"

namespace {

// Compares the object's own flag, not whether its parents are shown, so a widget under a hidden
// parent still gets its own state. An unchanged flag makes no SetActive call.
void show(const engine::Ref<engine::Object>& o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// A missing label is skipped, so one absent widget does not stop the rest of the refresh.
void write(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

// A popup button keeps the id it sends as its object name.
void rename(const engine::Ref<engine::Object>& button, const std::string& id) {
    // An empty id leaves the name as it was, so a popup that gives only one id keeps the other
    // button's former name.
    if (button && !id.empty() && button->name() != id) button->setName(id);
}

// "ABRAMS, MURRAY: NO GRENADE TO THROW" for the soldiers whose throw found nothing to throw this turn.
std::string OrdersNotCarriedOut(const GameManager* battle) {
    // The empty result is also the signal to hide: Refresh shows the line only while its text is
    // not empty.
    if (!battle || battle->ordersNotCarriedOut.empty()) return "";
    std::string names;
    for (const engine::Ref<PlayerCharacter>& ref : battle->ordersNotCarriedOut) {
        const PlayerCharacter* pc = ref.get();
        // A soldier who is gone is left out. If that leaves no name at all, the last line returns
        // an empty text instead of a message that starts with a colon.
        if (!pc) continue;
        // The comma depends on the text so far, not on the index, so skipped entries leave no
        // stray separator: A, a gone soldier and B give "A, B".
        if (!names.empty()) names += ", ";
        names += engine::Numbers::ToUpperInvariant(pc->record.myInfo ? pc->record.myInfo->FullName()
                                                                     : pc->gameObject()->name());
    }
    return names.empty() ? "" : names + ": " + HudText::Caps("orderNotCarriedOut");
}

}  // namespace

// A caption or visibility set directly on one of these widgets lasts only until the next call, so
// a lasting change has to be made in the HUD's state.
void HudLayout::Refresh(const Hud_TacOverlay& hud) {
    using State = GameManager::GameState;
    const GameManager* battle = hud.gameManager.get();
    // Without a battle the screen counts as being in door selection, so nothing is hidden as if
    // the mission had ended.
    const State state = battle ? battle->state : State::SelectingDoors;

    write(quitButtonText, hud.quitButtonText.empty() ? "QUIT" : hud.quitButtonText);
    show(isoBox, hud.isometricView);
    show(topDownBox, !hud.isometricView);
    write(amountSilverText, std::to_string(hud.silverShown));
    write(amountStarsText, std::to_string(hud.starsShown));
    // At the mission's end its popup holds the screen: the caption of the phase and the planning controls
    // (undo, breach) go; the replay stays the end sequence's to show.
    const bool ended = state == State::GameOver;
    write(commandPanel, hud.commandPanelText);
    // show takes a Ref to an object, so the label's object is wrapped in one. A missing label
    // gives an empty Ref, which show ignores. The labels below follow the same pattern.
    show(commandPanel ? engine::Ref<engine::Object>(commandPanel->gameObject())
                      : engine::Ref<engine::Object>(),
         !ended);
    // Has to come before the visibility below, which reads the text just written.
    write(orderFailedText, OrdersNotCarriedOut(battle));
    show(orderFailedText ? engine::Ref<engine::Object>(orderFailedText->gameObject())
                         : engine::Ref<engine::Object>(),
         !ended && orderFailedText && !orderFailedText->text.empty());
    write(nextTurnIndicator, hud.nextTurnIndicatorText);
    show(nextTurnIndicator ? engine::Ref<engine::Object>(nextTurnIndicator->gameObject())
                           : engine::Ref<engine::Object>(),
         hud.nextTurnIndicatorShown);
    show(preCalculating ? engine::Ref<engine::Object>(preCalculating->gameObject())
                        : engine::Ref<engine::Object>(),
         hud.preCalculatingShown);

    show(timeRemainingStuff, hud.timeRemainingShown);
    // The order has to match timeTexts, because the loop pairs the two by index.
    const std::string* digits[5] = {&hud.timeMinutes, &hud.colon1, &hud.timeSeconds, &hud.colon2,
                                    &hud.timeCentisecs};
    for (size_t i = 0; i < timeTexts.size(); ++i) {
        write(timeTexts[i], *digits[i]);
        if (timeTexts[i] && hud.timeRemainingRed) timeTexts[i]->color = engine::Color{1, 0, 0, 1};
    }

    show(replayButton, hud.replayButtonShown);
    show(replayButtonRec, hud.replayButtonRecShown);
    show(replayUpload, hud.replayUploadShown);
    show(undoButton, hud.undoButtonShown && !ended);
    show(zedezuButton, !ended);
    if (zedezuButtonBackground)
        zedezuButtonBackground->color = hud.zedezuReady
                                            ? engine::Color{0.984375f, 0.6796875f, 0.03515625f, 1}
                                            : engine::Color{0.2734375f, 0.2734375f, 0.2734375f, 1};
    write(zedezuButtonText, hud.zedezuButtonText);

    const DoorEntryManager* doors = hud.doorEntryManager.get();
    // This includes the null test, so the code under choosingDoors uses the door manager without
    // testing it again.
    const bool choosingDoors = state == State::SelectingDoors && doors && doors->selecting;
    // Runs before the letters and row circles are used below, since this is the call that makes
    // them for the level's door count.
    if (choosingDoors) BuildDoorButtons(doors->doorCount());
    show(doorButtonsOverLevel, choosingDoors && doors->doorButtonsShown);
    if (choosingDoors && doors->doorButtonsShown) {
        // Stops at the shorter list: three letters and two names fill letters 0 and 1 and leave
        // letter 2 alone.
        for (size_t d = 0; d < doorButtonLetters.size() && d < doors->doorIconNames.size(); ++d)
            write(doorButtonLetters[d], doors->doorIconNames[d]);
        followDoors(hud);
    }
    show(doorPanel, choosingDoors && doors->isActive);
    // While the panel is hidden its widgets keep their last contents; they are brought up to date
    // in the same pass that shows it.
    if (choosingDoors && doors->isActive) {
        write(doorTitle, doors->doorName);
        write(doorMethodHeader, doors->methodHeader);
        write(doorMethodDesc, doors->methodDesc);
        // Listed in the panel's order of charge, pick, open, shotgun, so that index i means the
        // same way in for the crosses, borders and buttons.
        const bool crossed[4] = {doors->explosiveXOut, doors->lockpickXOut, doors->normalXOut,
                                 doors->shotgunXOut};
        for (size_t i = 0; i < 4; ++i) show(entryXOuts[i], crossed[i]);
        // The buttons in panel order (charge, pick, open, shotgun) are the entry types in theirs.
        for (size_t i = 0; i < 4; ++i) {
            if (entryBorders[i]) entryBorders[i]->color = doors->typeBorderColors[i];
            auto* b = entryButtons[i] ? entryButtons[i]->GetComponent<Hud_TacOverlayButton>() : nullptr;
            if (auto* background =
                    entryButtons[i] ? entryButtons[i]->GetComponent<engine::Sprite>() : nullptr)
                background->color = doors->typeButtonColors[i];
            // The cast also handles a negative door id: -1 becomes the largest size_t, fails the
            // bound, and no way in is marked as chosen. The chosen way gets a dark caption, the
            // others white.
            const bool chosen = size_t(doors->currentDoorId) < doors->entryTypes.size() &&
                                size_t(doors->entryTypes[size_t(doors->currentDoorId)]) == i;
            if (b && b->label)
                b->label->color = chosen ? engine::Color{0.1f, 0.1f, 0.1f, 1} : engine::Color::white();
        }
        // The bound checks circles and alphas only, so the row's letters and the manager's letters
        // have to run in step with them.
        for (size_t d = 0; d < doorRowCircles.size() && d < doors->otherDoorCircleAlpha.size(); ++d) {
            if (doorRowCircles[d])
                doorRowCircles[d]->color = engine::Color{0, 0, 0, doors->otherDoorCircleAlpha[d]};
            write(doorRowLetters[d], doors->otherDoorLetters[d]);
        }
        if (auto* charge = entryButtons[0] ? entryButtons[0]->GetComponent<Hud_TacOverlayButton>() : nullptr)
            charge->SetLabel("CHARGE " + doors->zedezuChargeQtyText);
        if (auto* pick = entryButtons[1] ? entryButtons[1]->GetComponent<Hud_TacOverlayButton>() : nullptr)
            pick->SetLabel("PICK " + doors->lockPickQtyText);
        if (altZedezuBackground) altZedezuBackground->color = doors->altZedezuBg;
        write(altZedezuText, doors->altZedezuText);
        breachRow.refresh(*doors);
    }
    // Stands outside the panel's block because it depends on the manager's flag alone, not on the
    // battle's state.
    show(nextDoorButton, doors && doors->nextDoorButtonShown);
    for (size_t i = 0; i < 4; ++i) {
        write(doorLetters[i], hud.soldierDoorLetters[i]);
        show(doorLetters[i] ? engine::Ref<engine::Object>(doorLetters[i]->gameObject())
                            : engine::Ref<engine::Object>(),
             hud.doorLetterShown[i]);
        write(xTexts[i], hud.soldierXTexts[i]);
        show(xTexts[i] ? engine::Ref<engine::Object>(xTexts[i]->gameObject()) : engine::Ref<engine::Object>(),
             hud.xTextShown[i] && state == State::SelectingDoors);
        // Start raises the cross flags for all four soldiers, so the state test takes the crosses
        // and their texts away once door selection is over, even if a flag is still set.
        show(xOuts[i], hud.xOutShown[i] && state == State::SelectingDoors);
        show(tpCameraIcons[i], hud.tpCameraIconsShown);
        if (auto* icon = tpCameraIcons[i] ? tpCameraIcons[i]->GetComponent<Hud_TacOverlayButton>() : nullptr)
            icon->SetAlphaOnWidgets(hud.tpCameraIconAlpha[i]);
    }

    show(quitPopup, hud.isQuitPopupUp);
    write(questionText, hud.questionText);
    write(yesDescription, hud.yesDescription);
    write(noDescription, hud.noDescription);
    show(optionsPopup, hud.isOptionsMenuUp);

    // The flag alone is not enough: front() below needs at least one popup in the list. Only the
    // first is shown; later ones wait behind it.
    const bool generic = hud.isGenericPopupUp && !hud.popUps.empty();
    show(genericPopup, generic);
    if (generic) {
        const Hud_TacOverlay::PopUp& p = hud.popUps.front();
        write(genericTitle, HudText::Tagged(HudText::kTitle, p.title));
        write(genericDescription, p.text);
        // One id is enough to make it a choice, which swaps the OK button for the yes and no pair.
        const bool choice = !p.yesButtonId.empty() || !p.noButtonId.empty();
        show(genericOkButton, !choice);
        show(genericYesButton, choice);
        show(genericNoButton, choice);
        if (choice) {
            rename(genericYesButton, p.yesButtonId);
            rename(genericNoButton, p.noButtonId);
            write(genericYesText, p.yesText);
            write(genericNoText, p.noText);
        }
    }

    // The director shows and hides its box; the box shows the lesson's text.
    if (const TutorialManager* director = TutorialManager::i.get())
        write(tutorialMessageText, director->tutorialText);

    if (whiteFlash) {
        show(engine::Ref<engine::Object>(whiteFlash->gameObject()), hud.whiteFlashShown);
        whiteFlash->color = hud.whiteFlashColor;
    }
    show(prePostActionPopup, hud.postActionPopupShown);
    show(missionCompleteHolder, hud.missionCompleteShown);
    // Without a battle the caption keeps its last text.
    if (battle) write(missionCompleteText, battle->missionCompleteText);
}
