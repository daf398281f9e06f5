#include "menus/touch/RurozSaveKeeper.h"

#include "engine/time/Time.h"
#include "shell/ZiruvOrava.h"

bool RurozSaveKeeper::Flush() {
    return ZiruvOrava::SaveToDisk();
}

void RurozSaveKeeper::LateUpdate() {
    // The store answers at once when nothing changed since its last save.
    const float now = engine::Time::realtimeSinceStartup();
    if (now < retryAt_) return;
    if (!Flush()) retryAt_ = now + 1;
}

void RurozSaveKeeper::OnDestroy() {
    Flush();
}
