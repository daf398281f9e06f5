#include "campaign/PostActionPopup.h"

#include "engine/core/ResetRegistry.h"

int32_t PostActionPopup::consumablesUsed = 0;
int32_t PostActionPopup::fragsUsed = 0;
int32_t PostActionPopup::flashUsed = 0;
int32_t PostActionPopup::energyUsed = 0;
int32_t PostActionPopup::medpackUsed = 0;
int32_t PostActionPopup::advmedpackUsed = 0;
int32_t PostActionPopup::sniperUsed = 0;
int32_t PostActionPopup::roundsUsed = 0;

void PostActionPopup::ResetCounters() {
    consumablesUsed = fragsUsed = flashUsed = energyUsed = medpackUsed = advmedpackUsed = sniperUsed = 0;
    roundsUsed = 0;
}

namespace {
const engine::ResetRegistration kReset{"PostActionPopup counters", engine::ResetScope::Process,
                                       [] { PostActionPopup::ResetCounters(); }};
}  // namespace
