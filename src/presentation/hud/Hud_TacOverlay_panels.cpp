/*
 * Computes the texts and flags the HUD's widgets show: command panel, door letters, breach button,
 * bomb timer and popups. Apart from the undo button, which acts on the open tactic, and the end of
 * door selection, which also changes the battle, the methods mainly read game state and write
 * public fields of the HUD. Text is built from HudText keys with colour markup placed in the
 * strings. The popup methods work in pairs: what opening hides or slows, closing or declining
 * restores.
 */
#include <cmath>

#include "ai/orders/CatchTactic.h"
#include "ai/orders/DrawFire.h"
#include "ai/orders/FirstShot.h"
#include "ai/orders/GhostMove.h"
#include "ai/orders/MoveHalfSpeed.h"
#include "ai/orders/MoveIndividual.h"
#include "ai/orders/Sprint.h"
#include "ai/orders/ThrowAndGo.h"
#include "combat/CharacterInfo.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/EquipmentPiece.h"
#include "combat/equipment/Grenade.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "mission/GameManager.h"
#include "planning/ChooseSprintPath.h"
#include "planning/ChooseThrowAndGo.h"
#include "planning/ChooseThrowTwoGrenades.h"
#include "planning/ChooseWaypointPath.h"
#include "planning/DoorEntryManager.h"
#include "planning/TutorialManager.h"
#include "presentation/hud/HudText.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/markers/OverlayElement.h"

namespace {

using Kind = Character::TacticVariation;

// The status key of a soldier's order kind; empty where the caption shows no status.
std::string statusKey(const PlayerCharacter& pc) {
    // An empty key is a valid result: updateCommandPanelText then leaves out the bracketed status.
    // A new order kind without a case here shows just the soldier's name.
    switch (pc.orders.tacticVariation) {
        case Kind::Unassigned:
            return "awaitingAssignment";
        case Kind::Move:
            return "moving";
        case Kind::HalfSpeed:
            return "movingHalfSpeed";
        case Kind::HoldPosition:
            return "holdingPosition";
        case Kind::UseConsumable: {
            // The order kind does not say which item is used, so the status comes from the
            // selected item. No selection, or an item that is not a consumable, gives no status.
            const EquipmentPiece* item = pc.SelectedItem();
            if (!item || item->equipmentType != EquipmentPiece::EquipmentType::Consumable) return {};
            switch (item->consumableType) {
                case EquipmentPiece::ConsumableType::EnergyDrink:
                    return "energyDrinkUse";
                case EquipmentPiece::ConsumableType::Medpack:
                    return "medpackUse";
                case EquipmentPiece::ConsumableType::LargeMedpack:
                    return "largeMedpackUse";
                case EquipmentPiece::ConsumableType::Sniper:
                    return "sniperUse";
                default:
                    return {};
            }
        }
        case Kind::UseGrenade: {
            // The cast yields null both for no selected item and for one that is not a grenade, so
            // one test covers both.
            const auto* grenade = dynamic_cast<const Grenade*>(pc.SelectedItem());
            if (!grenade) return {};
            // Every grenade behaviour except Flashbang is shown as a frag grenade.
            return grenade->behavior == Grenade::GrenadeBehavior::Flashbang ? "flashbangUse"
                                                                            : "fragGrenadeUse";
        }
        case Kind::ThrowAndGo:
            return "throwAndGoUse";
        case Kind::Stabilize:
            return "stabilizeUse";
        case Kind::Suppression:
            return "suppressingFireUse";
        case Kind::Reload:
            return "reloading";
        case Kind::Sprint:
            return "sprintUse";
        case Kind::WedgeDoor:
            return "doorWedgeUse";
        case Kind::Surprise:
            return "surpriseUse";
        case Kind::FirstShot:
            return "firstShotUse";
        case Kind::Ghost:
            return "ghostUse";
        case Kind::DrawFire:
            return "drawFireUse";
        case Kind::Regeneration:
            return "regenerationUse";
        case Kind::CatchTactic:
            return "catchUse";
        default:
            return {};
    }
}

std::string twoDigits(int v) {
    // 7 becomes "07" and 12 stays "12"; a value above 99 keeps all its digits, so a long timer can
    // show three-digit minutes.
    return v > 9 ? std::to_string(v) : "0" + std::to_string(v);
}

}  // namespace

void Hud_TacOverlay::setCommandPanelTextChoosingDoors() {
    commandPanelText = HudText::Caps("commandPanel") + " " + HudText::Tagged(HudText::kOrange, "/") + " " +
                       HudText::Caps("choosingDoors");
}

void Hud_TacOverlay::setCommandPanelTextActionPhase() {
    commandPanelText = HudText::Caps("commandPanel") + " " + HudText::Tagged(HudText::kOrange, "/") + " " +
                       HudText::Caps("actionPhase");
}

void Hud_TacOverlay::updateCommandPanelText() {
    std::string text = HudText::Caps("commandPanel") + " ";
    const GameManager* battle = gameManager.get();
    // A replay outranks the soldier: while it runs the caption names the replay, whoever is
    // focused.
    if (battle && battle->doingInstantReplay) {
        commandPanelText =
            text + HudText::Tagged(HudText::kDarkOrange, "/") + " " + HudText::Caps("instantReplay");
        return;
    }
    // currentMan is checked against the squad's size before use, since a squad can be smaller than
    // four. Without a valid soldier only the heading remains.
    const PlayerCharacter* pc =
        battle && currentMan >= 0 && size_t(currentMan) < battle->playerCharacters.size()
            ? battle->playerCharacters[size_t(currentMan)].get()
            : nullptr;
    if (currentMan < 0 || !pc) {
        commandPanelText = text;
        return;
    }
    // A soldier without a character record is shown under his object's name.
    const std::string name = pc->record.myInfo ? pc->record.myInfo->FullName() : pc->gameObject()->name();
    text += HudText::Tagged(HudText::kDarkOrange, "/") + " " + engine::Numbers::ToUpperInvariant(name);
    const std::string key = statusKey(*pc);
    if (!key.empty()) text += " (" + HudText::Caps(key) + ")";
    commandPanelText = text;
}

void Hud_TacOverlay::updateDoorLetters() {
    const DoorEntryManager* doors = doorEntryManager.get();
    for (size_t i = 0; i < 4; ++i) {
        // A negative number means no door. With no door-selection screen, all four soldiers
        // therefore count as unassigned and are crossed out.
        const int door = doors ? doors->doorAssignments[i] : -1;
        if (door < 0) {
            // Only the flag is cleared; the old letter stays in its string, unseen, until a new
            // door replaces it.
            doorLetterShown[i] = false;
            soldierXTexts[i] = HudText::Caps("doorNotAssigned");
            xTextShown[i] = xOutShown[i] = true;
        } else {
            xTextShown[i] = xOutShown[i] = false;
            soldierDoorLetters[i] = DoorEntryManager::letter(door);
            doorLetterShown[i] = true;
        }
    }
}

void Hud_TacOverlay::hideDoorLetters() {
    // Empty braces set all four flags of each array to false. This also removes the cross-outs,
    // which updateDoorLetters would put back for a soldier with no door.
    doorLetterShown = {};
    xTextShown = {};
    xOutShown = {};
}

void Hud_TacOverlay::endDoorSelection() {
    GameManager* battle = gameManager.get();
    if (!battle || !doorEntryManager) return;
    // The door-selection screen places the squad, saves the breach order and opens the countdown; it
    // refuses while a soldier has no door.
    if (!doorEntryManager->endDoorSelection()) return;
    // From here on the selection has really ended. The steps above return early, so a refused
    // press leaves letters, banner and captions as they were.
    hideDoorLetters();
    showIndicator(HudText::Caps("nowPlanningPhase") + " #1");
    for (const engine::Ref<PlayerCharacter>& pc : battle->playerCharacters)
        if (pc && pc->look.myName) pc->look.myName->isActive = true;
    battle->hideOverShoulderObjects();
    quitButtonText = HudText::Caps("quit");
    // The caption no longer belongs to door selection, so it is rebuilt for the current soldier.
    choosingDoorsCaption_ = false;
    updateCommandPanelText();
}

void Hud_TacOverlay::checkZedezuButtonActive() {
    const GameManager* battle = gameManager.get();
    bool ready = false;
    if (battle) {
        // Both the selection and the planning states need a door for each soldier; other states
        // leave the button grey.
        ready = (battle->state == GameManager::GameState::SelectingDoors && battle->allSoldiersAssigned()) ||
                (ableToSelectTactic() && battle->allSoldiersAssigned());
    }
    // The tutorial's breach step overrides the result, matching zedezuPressed, which accepts the
    // press in that step without these checks.
    if (TutorialManager::i && TutorialManager::i->state == TutorialManager::TutorialState::WaitingToZedezu)
        ready = true;
    zedezuReady = ready;
    const char* labelGrey = ready ? "ffffffff" : "272727ff";
    zedezuButtonText = HudText::Tagged(labelGrey, HudText::Caps("zedezu"));
    // The door-selection screen has its own copy of the button. It is coloured from the same flag,
    // so the two cannot disagree.
    if (DoorEntryManager* doors = doorEntryManager.get()) {
        doors->altZedezuBg = ready ? engine::Color{0.984375f, 0.6796875f, 0.03515625f, 1}
                                   : engine::Color{0.2734375f, 0.2734375f, 0.2734375f, 1};
        doors->altZedezuText = HudText::Tagged(labelGrey, HudText::Caps("teamIsReady"));
    }
}

void Hud_TacOverlay::undoButtonPressed() {
    // Repeats the popup test although dispatchPopups already holds back button presses, because
    // this method is public and can be called directly.
    if (isQuitPopupUp || isGenericPopupUp || isOptionsMenuUp || !ableToSelectTactic()) return;
    GameManager* battle = gameManager.get();
    PlayerCharacter* pc = battle ? battle->currentlyFocusedOnSoldier.get() : nullptr;
    Tactic* open = battle ? battle->currentTactic.get() : nullptr;
    if (!pc || !open) return;
    // The soldier's order kind picks the type expected, and the cast confirms that the open tactic
    // really is of that type. If they differ, or the tactic has no path tool yet, nothing is
    // undone.
    switch (pc->orders.tacticVariation) {
        case Kind::Move:
        case Kind::MoveMoraleBoost:
            if (auto* t = dynamic_cast<MoveIndividual*>(open); t && t->cwp) t->cwp->undoLastAction();
            return;
        case Kind::HalfSpeed:
            if (auto* t = dynamic_cast<MoveHalfSpeed*>(open); t && t->cwp) t->cwp->undoLastAction();
            return;
        case Kind::FirstShot:
            if (auto* t = dynamic_cast<FirstShot*>(open); t && t->cwp) t->cwp->undoLastAction();
            return;
        case Kind::DrawFire:
            if (auto* t = dynamic_cast<DrawFire*>(open); t && t->cwp) t->cwp->undoLastAction();
            return;
        case Kind::Sprint:
            if (auto* t = dynamic_cast<Sprint*>(open); t && t->csp) t->csp->undoLastAction();
            return;
        case Kind::Ghost:
            if (auto* t = dynamic_cast<GhostMove*>(open); t && t->csp) t->csp->undoLastAction();
            return;
        case Kind::ThrowAndGo:
            if (auto* t = dynamic_cast<ThrowAndGo*>(open); t && t->ctag) t->ctag->undo();
            return;
        case Kind::CatchTactic:
            if (auto* t = dynamic_cast<CatchTactic*>(open); t && t->cttg) t->cttg->undo();
            return;
        default:
            return;
    }
}

void Hud_TacOverlay::setTimeRemainingText(float t) {
    timeRemainingText = t;
    if (t <= 0) {
        // Zero and negative times both read 00:00:00. The digits must be set before the red call,
        // which wraps whatever text they hold.
        timeMinutes = timeSeconds = timeCentisecs = "00";
        makeTimeRemainingRed();
        return;
    }
    // For 75.5 seconds, minutes is 1, leaving 15.5; seconds is 15 and the remaining 0.5 gives 50,
    // shown as 01:15:50.
    const int minutes = int(std::floor(t / 60));
    t -= 60.0f * float(minutes);
    const int seconds = int(std::floor(t));
    int centis = engine::Mathf::RoundToInt((t - float(seconds)) * 100);
    // Rounding can reach 100: 9.998 seconds leaves 0.998, which rounds to 100 and would need three
    // digits, so it is held at 99.
    if (centis > 99) centis = 99;
    timeMinutes = twoDigits(minutes);
    timeSeconds = twoDigits(seconds);
    timeCentisecs = twoDigits(centis);
    // t now holds only the part within the minute, so the minutes test is needed: 65 seconds
    // leaves 5 here but must not turn red.
    if (minutes <= 0 && t <= 10) makeTimeRemainingRed();
}

void Hud_TacOverlay::makeTimeRemainingRed() {
    // The digits are rewritten by the next call; the colons and the labels' colour stay red.
    for (std::string* digits : {&timeMinutes, &timeSeconds, &timeCentisecs})
        *digits = "<color='red'>" + *digits + "</color>";
    colon1 = colon2 = "<color='red'>:</color>";
    timeRemainingRed = true;
}

void Hud_TacOverlay::quitPopupActivate() {
    isQuitPopupUp = true;
    // After the mission's end the result panels give way to the question; the No branch of
    // dispatchPopups shows them again.
    if (gameManager && gameManager->state == GameManager::GameState::GameOver)
        postActionPopupShown = missionCompleteShown = false;
    questionText = HudText::Tagged(HudText::kTitle, HudText::Caps("quitQuestion"));
    yesDescription = HudText::Caps("quitYesDesc");
    noDescription = HudText::Caps("quitNoDesc");
}

void Hud_TacOverlay::optionsMenuActivate() {
    isOptionsMenuUp = true;
    if (gameManager && gameManager->state == GameManager::GameState::GameOver)
        postActionPopupShown = missionCompleteShown = false;
    // The running scale is saved before it is overwritten, so a battle at scale 1 resumes at 1.
    // The game is slowed to a ten-thousandth rather than to zero.
    oldTimeScale = engine::Time::timeScale();
    engine::Time::setTimeScale(0.0001f);
}

void Hud_TacOverlay::resumeGameFromOptions() {
    engine::Time::setTimeScale(oldTimeScale);
    isOptionsMenuUp = false;
    if (gameManager && gameManager->state == GameManager::GameState::GameOver)
        postActionPopupShown = missionCompleteShown = true;
}

void Hud_TacOverlay::makePopUp(std::string title, std::string text, const PopupChoiceInfo& choice) {
    // PopUp takes the yes id before the no id, while PopupChoiceInfo lists no first; swapping them
    // would reverse the answers. If both names are empty, the popup is not a question and a later
    // one replaces it.
    PopUp popUp{std::move(title), std::move(text), choice.yesMethodName, choice.noMethodName};
    popUp.yesText = choice.yesText;
    popUp.noText = choice.noText;
    showPopUp(std::move(popUp));
}
