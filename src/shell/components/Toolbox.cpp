/*
 * Only logs the request, so the caller goes on running after it returns.
 */
#include "shell/components/Toolbox.h"

#include "engine/log/Log.h"

void Toolbox::Quit() {
    engine::Log::Info("Toolbox - application sent to the background");
}
