#include "menus/desktop/PCSquadPage.h"

#include "engine/core/ResetRegistry.h"

int PCSquadPage::squadViewingIndex = 0;

namespace {
const engine::ResetRegistration kReset{"PCSquadPage", engine::ResetScope::Process,
                                       [] { PCSquadPage::squadViewingIndex = 0; }};
}  // namespace
