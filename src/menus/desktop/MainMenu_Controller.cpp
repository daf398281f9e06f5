/*
 * Defines two static debug values and a reset that restores false and 50, so a changed starting
 * value must be changed in both places.
 */
#include "menus/desktop/MainMenu_Controller.h"

#include "engine/core/ResetRegistry.h"

bool MainMenu_Controller::currDebugMans = false;
int MainMenu_Controller::currDebugStats = 50;

namespace {
const engine::ResetRegistration kReset{"MainMenu_Controller", engine::ResetScope::Process, [] {
                                           MainMenu_Controller::currDebugMans = false;
                                           MainMenu_Controller::currDebugStats = 50;
                                       }};
}  // namespace
