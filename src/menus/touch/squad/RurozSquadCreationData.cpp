/*
 * Keeps the recruitment wizard's state in static fields and turns it into saved soldiers.
 * startCreation draws four recruits, the getCurrent and setCurrent functions edit one of them
 * while toNextMan advances, and completeCreation writes them into the squad's records and selects
 * that squad. In replacement mode the same getters and setters work on a fallen soldier's record
 * instead: checkForNeededReplacement finds him and enlists a recruit in his place, and
 * saveReplacement ends his death and saves. Squads and soldier records count from 1, recruits and
 * replacementIndex from 0.
 */
#include "menus/touch/squad/RurozSquadCreationData.h"

#include <algorithm>

#include "campaign/AchievementManager.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/NameGenerator.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "menus/DebugSoldiers.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/squad/RurozSquadCreationManager.h"
#include "menus/touch/squad/RurozSquadSelect.h"
#include "platform_sdk/Hublane.h"
#include "shell/PlayerValues.h"

// -1 means no squad is being recruited; createSquad does nothing then and sets it back to -1 once
// it has succeeded.
int RurozSquadCreationData::squadIndex = -1;
int RurozSquadCreationData::currentMan = 0;
// Set when toNextMan is called on the fourth recruit; until startCreation clears it, toNextMan
// does nothing more.
bool RurozSquadCreationData::reachedConfirmation = false;
std::array<RurozSquadCreationData::soldierInfo, 4> RurozSquadCreationData::soldiers{};
std::string RurozSquadCreationData::squadName;
std::array<int, 4> RurozSquadCreationData::defaultMugs{};
bool RurozSquadCreationData::replacementMode = false;
// Index 0..3 of the soldier being replaced, and also the place where checkForNeededReplacement
// resumes its search; -1 starts from the first.
int RurozSquadCreationData::replacementIndex = -1;
std::string RurozSquadCreationData::deadGuyFirstName;
std::string RurozSquadCreationData::deadGuyLastName;
bool RurozSquadCreationData::waitingToShowMessage = false;

namespace {
void ResetSquadCreation() {
    RurozSquadCreationData::squadIndex = -1;
    RurozSquadCreationData::currentMan = 0;
    RurozSquadCreationData::reachedConfirmation = false;
    RurozSquadCreationData::soldiers = {};
    RurozSquadCreationData::squadName.clear();
    RurozSquadCreationData::defaultMugs = {};
    RurozSquadCreationData::replacementMode = false;
    RurozSquadCreationData::replacementIndex = -1;
    RurozSquadCreationData::deadGuyFirstName.clear();
    RurozSquadCreationData::deadGuyLastName.clear();
    RurozSquadCreationData::waitingToShowMessage = false;
}
const engine::ResetRegistration kReset{"RurozSquadCreationData", engine::ResetScope::Process,
                                       ResetSquadCreation};

const char* const kChangeFaceTag = "{hublane:event.changeface:player changes the face of a soldier}";

// A portrait none of the first `count` recruits has.
int DrawFreshPortrait(const std::array<int, 4>& taken, int count) {
    // Draws until the portrait is new, so kPortraitCount must exceed the number of different
    // portraits taken or the loop would not end.
    for (;;) {
        int p = engine::Random::Game().Range(0, RurozSquadCreationData::kPortraitCount);
        if (std::find(taken.begin(), taken.begin() + count, p) == taken.begin() + count) return p;
    }
}

// Null when the catalogue has no such entry or it is of another type, so callers have to test the
// result.
RurozListDataSquad* SquadEntry(int squad) {
    return dynamic_cast<RurozListDataSquad*>(
        RurozData::Instance()->Get("Squads", "Squad" + std::to_string(squad), false));
}

}  // namespace

std::string RurozSquadCreationData::DefaultTeamName(int squad) {
    static const char* const kNames[] = {
        "Navy SEALs Bravo Team", "Army SF Delta Team", "Rangers Charlie Team", "JTF2 Alpha Team",
        "SAS Echo Team",         "KSK FOXTROT TEAM",   "SPETSNAZ GOLF TEAM",   "QUENNICK'S SHARD HOTEL TEAM"};
    // Squads outside 1..8 have no default name; startCreation then leaves squadName as it was.
    return squad >= 1 && squad <= 8 ? kNames[squad - 1] : "";
}

// Also serves startOver, so it must overwrite whatever the player changed on the recruits.
void RurozSquadCreationData::startCreation(int squad) {
    reachedConfirmation = false;
    if (!NameGenerator::namesLoaded) NameGenerator::LoadNames();
    squadIndex = squad;
    currentMan = 0;
    // Each draw sees the portraits already placed, so the four defaults differ from one another.
    for (int i = 0; i < 4; ++i) defaultMugs[size_t(i)] = DrawFreshPortrait(defaultMugs, i);
    for (int i = 0; i < 4; ++i) {
        soldierInfo& r = soldiers[size_t(i)];
        r.firstName = NameGenerator::GetFirstName();
        r.lastName = NameGenerator::GetLastName();
        r.portrait = defaultMugs[size_t(i)];
        r.specialization = engine::Random::Game().Range(0, kClassCount);
    }
    std::string name = DefaultTeamName(squad);
    if (!name.empty()) squadName = name;
}

void RurozSquadCreationData::ShowFirstPanel() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (!root || root->squadCreationManagers.empty()) return;
    if (RurozSquadCreationManager* first = root->squadCreationManagers[0].get()) first->ShowAsCurrent();
}

// The recruits are drawn before the first panel is shown again, or it would show the old ones. The
// squad stays the same.
void RurozSquadCreationData::startOver() {
    if (RurozUISlider* root = RurozUISlider::Instance()) root->ScrollTo("PortraitPanel1");
    startCreation(squadIndex);
    ShowFirstPanel();
}

void RurozSquadCreationData::completeCreation() {
    // The next detail panel rebuilds the menu models, so they wear the new soldiers' records.
    RurozDetailPanel::firstTimeAfterCreation() = true;
    createSquad();
    if (RurozUISlider* root = RurozUISlider::Instance()) root->ScrollTo("SquadPanel");
}

// Writes the recruits into the squad's records, then makes it the selected squad, then saves. The
// catalogue entry is checked before anything is changed, so a missing one leaves the records
// untouched.
void RurozSquadCreationData::createSquad() {
    int s = squadIndex;
    if (s < 0) return;
    RurozData* hub = RurozData::Instance();
    RurozListDataSquad* entry = SquadEntry(s);
    if (!entry) {
        engine::Log::Error("recruitment: no catalogue entry Squad" + std::to_string(s) + "; nothing created");
        return;
    }
    AchievementManager::squadMade(s);
    for (int k = 1; k <= 4; ++k) {
        RurozSaveDataSquaddie* soldier = hub->GetSquaddie(s, k);
        if (!soldier) {
            engine::Log::Error("recruitment: no record Sq" + std::to_string(s) + "Squaddie" +
                               std::to_string(k));
            // One missing record does not stop the others from being enlisted.
            continue;
        }
        soldiers[size_t(k - 1)].EnlistInto(*soldier, entry, {.level = entry->startingLevel});
        soldier->RefreshLinks();
    }
    auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad" + std::to_string(s)));
    if (squad) {
        squad->teamName = squadName;
        // On the touch menus the squad number is its catalogue squad; the desktop pages read the type.
        squad->squadType = s;
    }
    auto* selected = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("SelectedSquad"));
    // The squad selected until now has to be looked up before SquadIndex is overwritten, because
    // its links are refreshed below too.
    RurozListDataItem* previous =
        selected ? hub->Get("Squads", "Squad" + std::to_string(selected->SquadIndex), false) : nullptr;
    if (selected) selected->SquadIndex = s;
    // From here on `s` holds the squad number; squadIndex no longer does.
    squadIndex = -1;
    PlayerValues::CurrentlySelectedSquadIndex(s);
    if (selected) selected->isCreated = true;
    if (squad) squad->isCreated = true;
    // Links are refreshed only after the index and both isCreated flags are set, so whatever reads
    // the records in response finds the new state.
    if (selected) selected->RefreshLinks();
    if (previous) previous->RefreshLinks();
    DebugSoldiers::currDebugMans = s == 1;
    DebugSoldiers::currDebugStats = s == 1 ? 50 : 100;
    // One save after the record changes covers the soldiers, the squad and the selection together.
    hub->SaveAll();
    if (RurozSquadSelect* screen = RurozSquadSelect::instance().get()) screen->setInfo();
}

// Null outside replacement mode or with an index outside 0..3. The getters then fall back to an
// empty name or 0, and the setters change nothing.
RurozSaveDataSquaddie* RurozSquadCreationData::ReplacedSoldier() {
    if (!replacementMode || replacementIndex < 0 || replacementIndex > 3) return nullptr;
    return RurozData::Instance()->GetSquaddie(squadIndex, replacementIndex + 1);
}

namespace {
RurozSquadCreationData::soldierInfo& CurrentRecruit() {
    // The clamp keeps the array access in range whatever currentMan holds: 4 gives the fourth
    // recruit, -1 the first.
    int i = std::clamp(RurozSquadCreationData::currentMan, 0, 3);
    return RurozSquadCreationData::soldiers[size_t(i)];
}
}  // namespace

std::string RurozSquadCreationData::getCurrentFirstName() {
    if (replacementMode) {
        RurozSaveDataSquaddie* s = ReplacedSoldier();
        return s ? s->firstName : "";
    }
    return CurrentRecruit().firstName;
}

std::string RurozSquadCreationData::getCurrentLastName() {
    if (replacementMode) {
        RurozSaveDataSquaddie* s = ReplacedSoldier();
        return s ? s->lastName : "";
    }
    return CurrentRecruit().lastName;
}

// In replacement mode this changes the record in memory only; the full name and the save wait for
// saveReplacement.
void RurozSquadCreationData::setCurrentFirstName(const std::string& name) {
    if (!replacementMode) {
        CurrentRecruit().firstName = name;
    } else if (RurozSaveDataSquaddie* s = ReplacedSoldier()) {
        s->firstName = name;
    }
}

void RurozSquadCreationData::setCurrentLastName(const std::string& name) {
    if (!replacementMode) {
        CurrentRecruit().lastName = name;
    } else if (RurozSaveDataSquaddie* s = ReplacedSoldier()) {
        s->lastName = name;
    }
}

int RurozSquadCreationData::getCurrentPortrait() {
    if (replacementMode) {
        RurozSaveDataSquaddie* s = ReplacedSoldier();
        return s ? s->portrait : 0;
    }
    return CurrentRecruit().portrait;
}

void RurozSquadCreationData::setCurrentPortrait(int portrait) {
    // The comparison needs the old portrait, so it comes before the write. Choosing the same face
    // again sends no event.
    if (portrait != getCurrentPortrait()) Hublane::Event(kChangeFaceTag);
    if (!replacementMode) {
        CurrentRecruit().portrait = portrait;
    } else if (RurozSaveDataSquaddie* s = ReplacedSoldier()) {
        s->portrait = portrait;
    }
}

int RurozSquadCreationData::getCurrentSpecialization() {
    if (replacementMode) {
        RurozSaveDataSquaddie* s = ReplacedSoldier();
        return s ? s->specID : 0;
    }
    return CurrentRecruit().specialization;
}

void RurozSquadCreationData::setCurrentSpecialization(int spec) {
    if (!replacementMode) {
        CurrentRecruit().specialization = spec;
    } else if (RurozSaveDataSquaddie* s = ReplacedSoldier()) {
        s->specID = spec;
    }
}

void RurozSquadCreationData::toNextSpecialization() {
    // The remainder takes the last class back to class 0.
    setCurrentSpecialization((getCurrentSpecialization() + 1) % kClassCount);
}

void RurozSquadCreationData::toPrevSpecialization() {
    int spec = getCurrentSpecialization() - 1;
    // Stepping back from class 0 is tested separately because the remainder of a negative number
    // in C++ is not positive.
    setCurrentSpecialization(spec < 0 ? kClassCount - 1 : spec);
}

// Returns true only when it has moved on to another recruit; false means the confirmation page is
// due or was already reached.
bool RurozSquadCreationData::toNextMan() {
    if (reachedConfirmation) return false;
    ++currentMan;
    if (currentMan >= 4) {
        // Stays on the fourth recruit, so currentMan remains a valid index on the confirmation
        // page.
        currentMan = 3;
        reachedConfirmation = true;
        return false;
    }
    std::array<int, 4> taken{};
    // The player may have given an earlier recruit the face drawn for this one, so it is drawn
    // again against the current choices. For currentMan 2 the first two entries are filled and the
    // other two are not looked at.
    for (int i = 0; i < currentMan; ++i) taken[size_t(i)] = soldiers[size_t(i)].portrait;
    soldiers[size_t(currentMan)].portrait = DrawFreshPortrait(taken, currentMan);
    return true;
}

// Each call finds the next fallen soldier after replacementIndex. With the second and fourth dead,
// calls starting from -1 stop at index 1, then at 3, then return false with the index still 3.
bool RurozSquadCreationData::checkForNeededReplacement() {
    squadIndex = PlayerValues::CurrentlySelectedSquadIndex();
    RurozData* hub = RurozData::Instance();
    for (int j = replacementIndex + 1; j <= 3; ++j) {
        RurozSaveDataSquaddie* soldier = hub->GetSquaddie(squadIndex, j + 1);
        if (!soldier || !soldier->isDead) continue;
        // The fallen man's names are copied before the recruit is enlisted into the same record.
        deadGuyFirstName = soldier->firstName;
        deadGuyLastName = soldier->lastName;
        replacementIndex = j;
        if (!NameGenerator::namesLoaded) NameGenerator::LoadNames();
        // A fresh recruit in the fallen man's record, which keeps his kit; the record's name and his death
        // wait for the player to go on.
        engine::Random& rand = engine::Random::Game();
        Recruit fresh;
        fresh.portrait = rand.Range(0, kPortraitCount);
        fresh.firstName = NameGenerator::GetFirstName();
        fresh.lastName = NameGenerator::GetLastName();
        fresh.specialization = rand.Range(0, kClassCount);
        RurozListDataSquad* entry = SquadEntry(squadIndex);
        if (!entry)
            engine::Log::Warning("replacement: no catalogue entry Squad" + std::to_string(squadIndex) +
                                 "; the ratings are kept");
        fresh.EnlistInto(*soldier, entry, {.issueKit = false, .writeName = false, .clearLifetime = true});
        waitingToShowMessage = true;
        return true;
    }
    return false;
}

// Makes the replacement final. It checks the index itself instead of calling ReplacedSoldier, so
// it does not depend on replacementMode.
void RurozSquadCreationData::saveReplacement() {
    RurozSaveDataSquaddie* soldier =
        replacementIndex >= 0 && replacementIndex <= 3
            ? RurozData::Instance()->GetSquaddie(squadIndex, replacementIndex + 1)
            : nullptr;
    if (!soldier) {
        engine::Log::Warning("replacement: no soldier to save");
        return;
    }
    soldier->isDead = false;
    // The full name is rebuilt from its two parts here because the setters may have changed either
    // of them since the recruit was enlisted.
    soldier->name = soldier->firstName + " " + soldier->lastName;
    soldier->Save();
    soldier->RefreshLinks();
}
