/*
 * Queues what the player sees and hears when a shot lands, as PlaybackShow cues at points taken
 * from ShownPoints, and lowers the victim's shown health by the damage.
 */
#include "mission/ShotShow.h"

#include <algorithm>

#include "combat/Character.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "mission/BattleView.h"
#include "mission/PlaybackShow.h"
#include "mission/ShownPoints.h"

namespace ShotShow {

bool isShotgun(const Gun* gun) {
    return gun && gun->myType == GunTypes::shotgun;
}

void ticker(Character& victim, int32_t damage, const std::string& tag) {
    const char* kind = tag == "crit" ? "crit" : tag == "graze" ? "graze" : "hit";
    PlaybackShow::add(PlaybackShow::Cue::Ticker, kind, ShownPoints::tickerPoint(victim)).amount = damage;
}

void bulletHit(Character& victim, int32_t damage, bool crossoverBlood) {
    // Clamped at zero: 30 damage on 20 shown health leaves 0, not -10.
    victim.life.visualHealth = std::max(0, victim.life.visualHealth - damage);
    if (victim.isPlayer()) BattleView::Get().UpdateSoldierHealthOverlays();
    engine::Vector3 head = ShownPoints::headPoint(victim);
    bool crossover = crossoverBlood && victim.look.isNightvane;
    PlaybackShow::add(PlaybackShow::Cue::Particle, crossover ? "nightvaneBloodSquirt" : "person", head)
        .destroyOnReplay = true;
    // The puddle needs both the crossover blood and a circle on the victim, whose position places
    // it; without the circle only the squirt at the head is shown.
    if (crossover && victim.look.nightvaneCircle) {
        PlaybackShow::Effect& puddle =
            PlaybackShow::add(PlaybackShow::Cue::Particle, "nightvaneBloodPuddleSmall",
                              victim.look.nightvaneCircle->transform().position());
        puddle.pauseAfter = 1;
        puddle.destroyOnReplay = true;
    }
    // The sound depends on the victim alone, not on crossoverBlood, so a nightvane hit without
    // crossover blood shows the "person" particle but still plays the nightvane impact.
    PlaybackShow::Effect& impact = PlaybackShow::add(
        PlaybackShow::Cue::Sound, victim.look.isNightvane ? "NightvaneBulletHuman" : "BulletImpact", head);
    impact.on = engine::Ref<Character>(&victim);
    impact.volume = 0.6f;
    impact.delay = 0.2f;
}

}  // namespace ShotShow
