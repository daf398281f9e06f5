/*
 * Edits the squad in progress and turns it into a stored squad. Opening loads the class texts once
 * and shows the first member; the buttons change the member and the class choice changes his
 * record directly, so the edits need no separate apply step. Confirming puts the squad into the
 * lists of PlayerValues, clears the squad in progress, selects the new squad, saves and leaves the
 * screen.
 */
#include "menus/legacy/MainMenu_TeamCreate.h"

#include <algorithm>

#include "combat/TeamInfo.h"
#include "engine/log/Log.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/Label.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/SaveGame.h"

namespace {
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) label->text = text;
}
// The unsigned char parameter matters: std::toupper is undefined for negative char values other
// than EOF.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}
}  // namespace

// Gives a borrowed pointer, owned by the squad in progress, or null without a squad or for an
// index outside its members. Callers test for null instead of checking the range themselves.
CharacterInfo* MainMenu_TeamCreate::Member(int32_t index) const {
    TeamInfo* team = MainMenu_Controller::teamInProgress.get();
    if (!team || index < 0 || size_t(index) >= team->teamMembers.size()) return nullptr;
    return team->teamMembers[size_t(index)].get();
}

void MainMenu_TeamCreate::initLocalizationStuff() {
    LocStrings::Init();
    for (int32_t i = 0; i < kChoices; ++i) {
        specNames[size_t(i)] = LocStrings::strings[CharacterInfo::SpecNameFromInt(int(kClasses[size_t(i)]))];
        // The description keys count from 1: choice 0 reads "specDesc1" and choice 5 reads
        // "specDesc6".
        specDescs[size_t(i)] = LocStrings::strings["specDesc" + std::to_string(i + 1)];
    }
    locSet = true;
}

void MainMenu_TeamCreate::additionalInit() {
    if (!locSet) initLocalizationStuff();
    TeamInfo* team = MainMenu_Controller::teamInProgress.get();
    if (!team) {
        engine::Log::Warning("team creation opened without a squad in progress");
        return;
    }
    for (int32_t i = 0; i < 4; ++i)
        if (CharacterInfo* m = Member(i))
            SetText(squadName[size_t(i)], m->FullName() + "\n" + m->specialization);
    SetText(teamName, "<i>" + Upper(team->teamName) + "</i>");
    // Called directly, since ButtonPressed ignores the member already selected, and that may be
    // member 0 from an earlier opening.
    changeTeamMember(0);
}

void MainMenu_TeamCreate::ButtonPressed(const std::string& id) {
    for (int32_t i = 0; i < 4; ++i)
        if (id == "TeamMember" + std::to_string(i + 1)) {
            if (curSelectedMan != i) changeTeamMember(i);
            return;
        }
    if (id == "TeamMember_Confirm") Confirm();
}

void MainMenu_TeamCreate::changeTeamMember(int32_t index) {
    CharacterInfo* m = Member(index);
    if (!m) return;
    SetText(firstNameLabel, m->firstName);
    SetText(lastNameLabel, m->lastName);
    curSelectedMan = index;
    // Runs after curSelectedMan is set, so the check box and the selected member agree from here
    // on.
    setSpecialization(m->specialization);
}

void MainMenu_TeamCreate::setSpecialization(const std::string& spec) {
    for (int32_t i = 0; i < kChoices; ++i) {
        // The comparison is between shown texts: a member's specialization holds the localized
        // class name, not its key. A text that matches no choice leaves the box, the description
        // and curSpec as they were.
        if (specNames[size_t(i)] != spec) continue;
        curSpec = i;
        if (engine::Checkbox* box = specBoxes[size_t(i)].get()) box->Set(true, false);
        SetText(specializationDescription, specDescs[size_t(i)]);
    }
}

// Writes the class text and its enum value together, both from the same index, so that they cannot
// drift apart. An index outside 0 to 5 or a missing member changes nothing.
void MainMenu_TeamCreate::changeSpecialization(int32_t num) {
    CharacterInfo* m = Member(curSelectedMan);
    if (!m || num < 0 || num >= kChoices) return;
    m->specialization = specNames[size_t(num)];
    m->enumeratedSpec = kClasses[size_t(num)];
    curSpec = num;
    SetText(specializationDescription, specDescs[size_t(num)]);
    SetText(squadName[size_t(curSelectedMan)], m->FullName() + "\n" + m->specialization);
}

void MainMenu_TeamCreate::Confirm() {
    // This copy of the shared pointer keeps the squad alive when teamInProgress is reset below.
    std::shared_ptr<TeamInfo> team = MainMenu_Controller::teamInProgress;
    if (!team) {
        engine::Log::Warning("team creation: no squad in progress to confirm");
        return;
    }
    // The squad takes the place of the first squad never made: its number is that place's, so it is saved
    // under its own keys, and its soldiers replace that squad's unrecruited records.
    auto free = std::find_if(PlayerValues::teams.begin(), PlayerValues::teams.end(),
                             [](const std::shared_ptr<TeamInfo>& t) { return t && !t->isCreated; });
    // With no free place the function returns before changing anything, so the squad stays in
    // progress.
    if (free == PlayerValues::teams.end()) {
        engine::Log::Warning("team creation: all " + std::to_string(PlayerValues::teams.size()) +
                             " squads are made; the new squad is not kept");
        return;
    }
    // Squad numbers count from 1: a free place at index 2 gives squad number 3.
    const int32_t number = int32_t(free - PlayerValues::teams.begin()) + 1;
    team->squadIndex = number;
    team->isCreated = true;
    for (size_t k = 0; k < team->teamMembers.size(); ++k) {
        std::shared_ptr<CharacterInfo>& member = team->teamMembers[k];
        member->squadID = number;
        member->soldierID = int32_t(k + 1);
        // A record is the same soldier only if both squad and soldier number match, so both are
        // set on the member before the search. A match is replaced in place and keeps its position
        // in the list; otherwise the member is appended.
        auto same = std::find_if(PlayerValues::characters.begin(), PlayerValues::characters.end(),
                                 [&](const std::shared_ptr<CharacterInfo>& c) {
                                     return c && c->squadID == number && c->soldierID == member->soldierID;
                                 });
        if (same != PlayerValues::characters.end())
            *same = member;
        else
            PlayerValues::characters.push_back(member);
    }
    *free = team;
    MainMenu_Controller::teamInProgress.reset();
    PlayerValues::CurrentlySelectedSquadIndex(number);
    // Saving comes after the squad, its soldiers and the selection are all in place, and before
    // the menu moves on.
    SaveGame::SaveToSettingsStore();
    if (MainMenu_Controller* controller = mainScript.get()) controller->TransitionMenu(1);
}
