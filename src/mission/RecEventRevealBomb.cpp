#include "mission/RecEventRevealBomb.h"

#include <algorithm>

#include "mission/Bomb.h"
#include "mission/PlaybackShow.h"

RecEventRevealBomb::RecEventRevealBomb(Bomb& bombToReveal) : bombToReveal(&bombToReveal) {}

void RecEventRevealBomb::execute() {
    Bomb* bomb = bombToReveal.get();
    if (!bomb) return;
    auto& shown = PlaybackShow::shownBombs;
    if (std::none_of(shown.begin(), shown.end(), [&](const engine::Ref<Bomb>& b) { return b.get() == bomb; }))
        shown.emplace_back(bomb);
}
