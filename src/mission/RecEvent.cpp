#include "mission/RecEvent.h"

#include <utility>

#include "combat/Character.h"
#include "engine/core/ResetRegistry.h"

RecEventRevealEnemy::RecEventRevealEnemy(Character& c) : enemy(&c) {}

RecEventDbno::RecEventDbno(Character& c) : victim(&c) {}

bool RecEventGunshot::showTickers = true;

namespace {
const engine::ResetRegistration kReset{"Gunshot tickers", engine::ResetScope::Process,
                                       [] { RecEventGunshot::showTickers = true; }};
}  // namespace

RecEventGunshot::RecEventGunshot(Character& s, Character& t, int32_t d, std::string outcome)
    : shooter(&s), target(&t), damage(d), tag(std::move(outcome)) {}

RecEventTakeDamage::RecEventTakeDamage(Character& s, Character& v, int32_t d, std::string outcome)
    : shooter(&s), victim(&v), damage(d), tag(std::move(outcome)) {}

RecEventDeath::RecEventDeath(Character& c, DeathAction action) : victim(&c), deathAction(std::move(action)) {}

RecEventKillcam::RecEventKillcam(DeathAction action) : deathAction(std::move(action)) {}
