#include "mission/RecEventRevealBomb.h"

#include <algorithm>

#include "combat/ContactVoice.h"
#include "engine/render/Renderer.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/PlaybackShow.h"

RecEventRevealBomb::RecEventRevealBomb(Bomb& bombToReveal) : bombToReveal(&bombToReveal) {}

void RecEventRevealBomb::execute() {
    Bomb* bomb = bombToReveal.get();
    if (!bomb) return;
    auto& shown = PlaybackShow::shownBombs;
    if (std::none_of(shown.begin(), shown.end(), [&](const engine::Ref<Bomb>& b) { return b.get() == bomb; }))
        shown.emplace_back(bomb);
    // The squad calls the contact when playback shows a bomb it had not seen.
    GameManager* gm = GameManager::m.get();
    if (bomb->isHidden && gm && gm->state == GameManager::GameState::TurnPlayback) ContactVoice::Play(*gm);
    // The turn-start restore hid a bomb revealed during the turn until this moment.
    bomb->isHidden = false;
    for (const engine::Ref<engine::Renderer>& r : bomb->myRenderers)
        if (r) r->setEnabled(true);
}
