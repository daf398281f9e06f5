#include "menus/touch/squad/RurozSquadCreationData.h"

#include "engine/core/ResetRegistry.h"

int RurozSquadCreationData::squadIndex = -1;
int RurozSquadCreationData::currentMan = 0;

namespace {
void ResetSquadCreation() {
    RurozSquadCreationData::squadIndex = -1;
    RurozSquadCreationData::currentMan = 0;
}
const engine::ResetRegistration kReset{"RurozSquadCreationData", engine::ResetScope::Process,
                                       ResetSquadCreation};
}  // namespace
