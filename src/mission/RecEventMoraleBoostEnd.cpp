#include "mission/RecEventMoraleBoostEnd.h"

#include "mission/PlaybackShow.h"

RecEventMoraleBoostEnd::RecEventMoraleBoostEnd(int32_t guyIndex) : guyIndex(guyIndex) {}

void RecEventMoraleBoostEnd::execute() {
    if (guyIndex < 0 || guyIndex >= int32_t(PlaybackShow::statusIcons.size())) return;
    PlaybackShow::statusIcons[size_t(guyIndex)] = false;
}
