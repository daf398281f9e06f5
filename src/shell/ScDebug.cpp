#include "shell/ScDebug.h"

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
