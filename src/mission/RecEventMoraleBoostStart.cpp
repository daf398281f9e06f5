#include "mission/RecEventMoraleBoostStart.h"

#include "mission/PlaybackShow.h"

RecEventMoraleBoostStart::RecEventMoraleBoostStart(int32_t guyIndex) : guyIndex(guyIndex) {}

void RecEventMoraleBoostStart::execute() {
    if (guyIndex < 0 || guyIndex >= int32_t(PlaybackShow::statusIcons.size())) return;
    PlaybackShow::statusIcons[size_t(guyIndex)] = true;
}
