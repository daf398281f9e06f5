#include "menus/touch/squad/RurozSquadCreationData.h"

#include "engine/core/ResetRegistry.h"

int RurozSquadCreationData::squadIndex = -1;
int RurozSquadCreationData::currentMan = 0;
bool RurozSquadCreationData::replacementMode = false;
int RurozSquadCreationData::replacementIndex = -1;
std::string RurozSquadCreationData::deadGuyFirstName;
std::string RurozSquadCreationData::deadGuyLastName;
bool RurozSquadCreationData::waitingToShowMessage = false;

namespace {
void ResetSquadCreation() {
    RurozSquadCreationData::squadIndex = -1;
    RurozSquadCreationData::currentMan = 0;
    RurozSquadCreationData::replacementMode = false;
    RurozSquadCreationData::replacementIndex = -1;
    RurozSquadCreationData::deadGuyFirstName.clear();
    RurozSquadCreationData::deadGuyLastName.clear();
    RurozSquadCreationData::waitingToShowMessage = false;
}
const engine::ResetRegistration kReset{"RurozSquadCreationData", engine::ResetScope::Process,
                                       ResetSquadCreation};
}  // namespace
