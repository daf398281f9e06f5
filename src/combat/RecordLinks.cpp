/*
 * Passes calls from the records on to whichever functions have been installed, and answers with a
 * default where none has. Each forwarder tests its function first, because calling an empty
 * std::function throws.
 */
#include "combat/RecordLinks.h"

#include "engine/core/ResetRegistry.h"

std::function<void(const CharacterInfo&)> RecordLinks::levelUp;
std::function<void(const std::string&, int)> RecordLinks::analyticsEvent;
std::function<bool()> RecordLinks::debugFaces;
std::function<int()> RecordLinks::squadBeingCreated;
std::function<void(int, int)> RecordLinks::soldierRecordSaved;
std::function<int()> RecordLinks::battleFilledItemSlots;

void RecordLinks::LevelUp(const CharacterInfo& record) {
    if (levelUp) levelUp(record);
}

void RecordLinks::AnalyticsEvent(const std::string& tag, int number) {
    if (analyticsEvent) analyticsEvent(tag, number);
}

bool RecordLinks::DebugFaces() {
    return debugFaces && debugFaces();
}

int RecordLinks::SquadBeingCreated() {
    return squadBeingCreated ? squadBeingCreated() : -1;
}

void RecordLinks::SoldierRecordSaved(int squadID, int soldierID) {
    if (soldierRecordSaved) soldierRecordSaved(squadID, soldierID);
}

int RecordLinks::BattleFilledItemSlots() {
    return battleFilledItemSlots ? battleFilledItemSlots() : 0;
}

// Assigning nullptr empties a std::function, which is the state the forwarders read as "use the
// default". A newly added function must be cleared here too.
void RecordLinks::ResetForTests() {
    levelUp = nullptr;
    analyticsEvent = nullptr;
    debugFaces = nullptr;
    squadBeingCreated = nullptr;
    soldierRecordSaved = nullptr;
    battleFilledItemSlots = nullptr;
}

namespace {
// Constructing this object during static initialisation registers the reset, so it needs no
// explicit call here.
const engine::ResetRegistration kReset{"RecordLinks", engine::ResetScope::Process,
                                       [] { RecordLinks::ResetForTests(); }};
}  // namespace
