/*
 * Writes a marksman's sight line into his playback look. The record's execute only resolves its
 * Refs and hands over to the static method, which needs no record and takes a null target to mean
 * straight ahead.
 */
#include "mission/RecEventSightLineTargeting.h"

#include "ai/EnemyCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "mission/PlaybackShow.h"
#include "mission/ShownPoints.h"

RecEventSightLineTargeting::RecEventSightLineTargeting(EnemyCharacter& shooter, Character* target)
    : shooter(&shooter), target(target) {}

void RecEventSightLineTargeting::execute() {
    if (EnemyCharacter* enemy = shooter.get()) sightLineTargeting(*enemy, target.get());
}

void RecEventSightLineTargeting::sightLineTargeting(EnemyCharacter& enemy, Character* target) {
    if (enemy.mySightLine) enemy.mySightLine->setEnabled(true);
    Gun* gun = enemy.gear.myGun.get();
    // The gun's own sight point is preferred; without a gun or that point, the line starts at the
    // muzzle point.
    engine::Vector3 from = gun && gun->sightLinePosition ? gun->sightLinePosition->transform().position()
                                                         : ShownPoints::muzzlePoint(enemy);
    PlaybackShow::Look& look = PlaybackShow::lookOf(enemy);
    look.sightLineShown = true;
    look.sightLineStart = from;
    // With a target the line has a fixed end and the cast is zeroed, clearing a direction left by
    // an earlier call. Without one, only the direction is set and sightLineEnd keeps its old
    // value.
    if (target) {
        look.sightLineEnd = ShownPoints::headPoint(*target);
        look.sightLineCast = engine::Vector3::zero();
    } else {
        look.sightLineCast =
            enemy.gameObject() ? enemy.gameObject()->transform().forward() : engine::Vector3::forward();
    }
}
