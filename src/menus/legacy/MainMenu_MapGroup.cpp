/*
 * Flips through missions and launches the chosen room. Buttons and swipes end in Next or Previous,
 * which move curMission and slide the maps through Switch; that resets the room and refreshes the
 * labels, tick and reward. ChoiceSelected records a room in curRoom, and Deploy reads it back to
 * fill the mission record, spend fuel and start the controller's load screen. The order matters
 * throughout, because the display methods read curMission and curRoom rather than take them as
 * arguments.
 */
#include "menus/legacy/MainMenu_MapGroup.h"

#include <algorithm>

#include "campaign/MissionLaunch.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/Label.h"
#include "menus/legacy/CampaignProgression.h"
#include "menus/legacy/Hud_GenericCheckbox.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "mission/BattleScene.h"
#include "mission/GameManager.h"
#include "shell/LoadScreen.h"
#include "shell/PlayerValues.h"

namespace {
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

// The one range check for a mission and room pair. The pointer leads into the missions vector, so
// it must not be kept across a change to that list.
const MainMenu_MapGroup::roomData* MainMenu_MapGroup::Room(int32_t mission, int32_t room) const {
    if (mission < 0 || size_t(mission) >= missions.size()) return nullptr;
    const std::vector<roomData>& rooms = missions[size_t(mission)].rooms;
    if (room < 0 || size_t(room) >= rooms.size()) return nullptr;
    return &rooms[size_t(room)];
}

void MainMenu_MapGroup::OnEnable() {
    // The callback holds a reference and tests it on each swipe, rather than capturing a bare
    // this.
    engine::Ref<MainMenu_MapGroup> self = this;
    swipeHandler_ =
        engine::GestureRecognizer::Instance().onSwipe.Subscribe(this, [self](engine::SwipeGesture& s) {
            if (self) self->handleSwipe(s);
        });
}

void MainMenu_MapGroup::OnDisable() {
    // Existing may find no recogniser, in which case there is nothing to unsubscribe from; the id
    // is cleared either way.
    if (engine::GestureRecognizer* recogniser = engine::GestureRecognizer::Existing())
        recogniser->onSwipe.Unsubscribe(swipeHandler_);
    swipeHandler_ = 0;
}

void MainMenu_MapGroup::ButtonPressed(const std::string& id) {
    if (!activated) return;
    if (id == "Button_Deploy")
        Deploy();
    else if (id == "Button_SwitchRight")
        Next();
    else if (id == "Button_SwitchLeft")
        Previous();
}

// Only the sign of the horizontal movement counts: positive goes on, negative goes back, and
// exactly zero does nothing.
void MainMenu_MapGroup::handleSwipe(engine::SwipeGesture& swipe) {
    if (swipe.move.x > 0)
        Next();
    else if (swipe.move.x < 0)
        Previous();
}

void MainMenu_MapGroup::Next() {
    if (missions.empty()) return;
    // Switch needs the old index to slide that map out, so it is saved before curMission moves.
    // The list wraps: with three missions, Next goes from 2 to 0 and Previous from 0 to 2.
    lastMission = curMission;
    curMission = curMission + 1 >= int32_t(missions.size()) ? 0 : curMission + 1;
    SwitchMissionRight();
}

void MainMenu_MapGroup::Previous() {
    if (missions.empty()) return;
    lastMission = curMission;
    curMission = curMission - 1 < 0 ? int32_t(missions.size()) - 1 : curMission - 1;
    SwitchMissionLeft();
}

// The old map slides to outX while the new one starts at inX and slides to the centre. Moving
// right passes -900 and 900, so both travel left; moving left mirrors this. The new map's own
// height is used for both.
void MainMenu_MapGroup::Switch(float outX, float inX) {
    if (curMission < 0 || size_t(curMission) >= missions.size()) return;
    engine::Object* shown = missions[size_t(curMission)].myMap.get();
    const float y = shown ? shown->transform().localPosition().y : 0;
    // A negative lastMission becomes a huge value in the cast, so this one comparison rejects both
    // ends of the range.
    if (size_t(lastMission) < missions.size())
        if (engine::Object* previous = missions[size_t(lastMission)].myMap.get())
            engine::Tween::MoveTo(*previous, {outX, y, 450}, {.time = 0.5f, .isLocal = true});
    if (shown) {
        shown->SetActive(true);
        shown->transform().setLocalPosition({inX, y, 450});
        engine::Tween::MoveTo(*shown, {0, y, 450}, {.time = 0.6f, .isLocal = true});
    }
    // Room numbers belong to a mission, so the choice goes back to the first room before the two
    // calls below read it.
    curRoom = 0;
    setMission();
    ShowChosenRoom();
}

void MainMenu_MapGroup::SwitchMissionRight() {
    Switch(-900, 900);
}

void MainMenu_MapGroup::SwitchMissionLeft() {
    Switch(900, -900);
}

void MainMenu_MapGroup::setMission() {
    if (curMission < 0 || size_t(curMission) >= missions.size()) return;
    // Missions are counted from 0 in the list and from 1 on screen.
    SetText(missionNumberText, "MISSION " + std::to_string(curMission + 1));
    SetText(missionNameText, missions[size_t(curMission)].missionName);
    if (const roomData* room = Room(curMission, curRoom)) SetText(roomNameText, room->roomName);
}

// An unknown room changes nothing, so curRoom keeps its last valid choice.
void MainMenu_MapGroup::ChoiceSelected(int32_t number) {
    const roomData* room = Room(curMission, number);
    if (!room) {
        engine::Log::Warning("legacy map: mission " + std::to_string(curMission + 1) + " has no room " +
                             std::to_string(number));
        return;
    }
    SetText(roomNameText, room->roomName);
    curRoom = number;
    const int32_t d = int32_t(room->baseDifficulty);
    // The difficulty indexes the five-entry reward tables: medium, 2, reads the third entry of
    // each. Outside 0 to 4 the room is still chosen, but the reward labels keep their earlier
    // text.
    if (d < 0 || d > 4) return;
    SetText(rewardSilver, std::to_string(silverRewards[size_t(d)]));
    SetText(rewardXP, std::to_string(xpRewards[size_t(d)]));
}

void MainMenu_MapGroup::setCurrentRoom(int32_t /*room*/) {
    curRoom = 0;
}

void MainMenu_MapGroup::ShowChosenRoom() {
    if (curMission < 0 || size_t(curMission) >= missions.size()) return;
    if (engine::Object* board = missions[size_t(curMission)].myMap.get())
        for (Hud_GenericCheckbox* report : board->GetComponentsInChildren<Hud_GenericCheckbox>(true))
            if (report->numberToReport == curRoom)
                if (auto* box = report->gameObject()->GetComponent<engine::Checkbox>()) box->Set(true, false);
    // Called directly, so the name and reward are updated even if the board has no box for this
    // room.
    ChoiceSelected(curRoom);
}

void MainMenu_MapGroup::additionalInit() {
    setMission();
    // The ticked box, the room line and the reward show the room DEPLOY loads.
    ShowChosenRoom();
}

void MainMenu_MapGroup::Deploy() {
    const roomData* room = Room(curMission, curRoom);
    if (!room || room->levelToLoad.empty()) return;
    // Rooms store difficulty as 0 to 4, while DeployLevel takes 1 to 5: hard, stored as 3, is
    // passed as 4.
    int32_t difficulty = int32_t(room->baseDifficulty) + 1;
    if (difficulty < 1 || difficulty > 5) {
        engine::Log::Warning("legacy map: room " + room->roomName +
                             " has no difficulty 0 to 4; it plays as very easy");
        difficulty = 1;
    }
    DeployLevel(room->levelToLoad, difficulty, mainScript.get());
}

void MainMenu_MapGroup::DeployLevel(const std::string& level, int32_t difficulty,
                                    MainMenu_Controller* controller) {
    // The mission record names what is played, so the battle's result never lands on an earlier one.
    std::string category;
    // A catalogue mission is handed to MissionLaunch. For any other level the branch below sets
    // the game values itself and blanks the mission names in both the saved record and
    // PlayerValues.
    if (RurozListDataMission* mission = BattleScene::CatalogueMission(level, category)) {
        MissionLaunch::Enter(mission, difficulty, false);
    } else {
        engine::Log::Warning("legacy map: level " + level + " is no catalogue mission; nothing is credited");
        GameManager::useUav = false;
        GameManager::difficulty = difficulty;
        GameManager::currGameMode = int(GameManager::GameMode::TerroristHunt);
        if (RurozSaveDataMissions* record = RurozData::Instance()->CreateMissionObject()) {
            record->activeMissionCategory = "";
            record->activeMissionName = "";
            // The record and PlayerValues count difficulty from 0, GameManager from 1, so 4 above
            // is stored here as 3.
            record->activeMissionDifficulty = difficulty - 1;
            record->Save();
        }
        PlayerValues::currentMissionDifficulty = difficulty - 1;
        PlayerValues::currentMissionLocation.clear();
        PlayerValues::currentMissionName.clear();
    }
    // Reached from both branches, so a level outside the catalogue costs the same fuel.
    CampaignProgression::UseFuel(kFuelPerDeploy);
    // Named before the load screen opens, since the loading that follows depends on it. With no
    // controller the level is named and the fuel spent, but no screen opens.
    LoadScreen::levelToLoad = level;
    if (controller) controller->StartLoad();
}
