/*
 * Holds the two debug choices and registers a process-scope reset that puts back the same starting
 * values, so a changed default must be changed in both places.
 */
#include "menus/DebugSoldiers.h"

#include "engine/core/ResetRegistry.h"

bool DebugSoldiers::currDebugMans = false;
int32_t DebugSoldiers::currDebugStats = 50;

namespace {
const engine::ResetRegistration kReset{"DebugSoldiers", engine::ResetScope::Process, [] {
                                           DebugSoldiers::currDebugMans = false;
                                           DebugSoldiers::currDebugStats = 50;
                                       }};
}  // namespace
