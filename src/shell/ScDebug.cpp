/*
 * Sets up and clears the console's static state; Init returns early while `lines` holds a value,
 * so after a reset it creates both lists afresh.
 */
#include "shell/ScDebug.h"

#include "engine/core/ResetRegistry.h"

void ScDebug::Init() {
    if (lines) return;
    lineCreationTimes.emplace();
    lines.emplace();
    lastConsole.clear();
}

void ScDebug::ResetStatics() {
    maximumLines = 13;
    lineLifetime = 5.0f;
    lineCreationTimes.reset();
    lines.reset();
    lastConsole.clear();
}

namespace {
const engine::ResetRegistration kReset{"ScDebug", engine::ResetScope::Process,
                                       [] { ScDebug::ResetStatics(); }};
}  // namespace
