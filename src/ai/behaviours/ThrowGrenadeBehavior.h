#pragma once
#include <cstdint>
#include <vector>

#include "ai/behaviours/Behavior.h"

class GridCell;

// In a firefight where both sides have cover, throws the enemy's one grenade at the cell where it hurts
// the soldiers most: from its own cell, or leaning out of cover, opening a door beside it first if the
// throw needs it. Choosing the throw uses the grenade up.
class ThrowGrenadeBehavior : public Behavior {
public:
    explicit ThrowGrenadeBehavior(EnemyCharacter& e) : Behavior(e) {}
    // Kept with the level data; the throw does not look at the enemy's health.
    int32_t healthTooLowThreshold = 10;
    bool areConditionsMet() override;
    std::unique_ptr<CharacterAI> aiToApply() override;

    // The empty cell beyond the outer blast radius whose blast would hurt the active soldiers most, with
    // the closed doors beside the thrower taken as open; none when nothing would be hurt.
    // What a blast at `candidate` thrown from `from` is worth against soldiers on `soldiers`: 150 for each
    // within the inner radius, the outer damage for each within the outer one (one behind a wall more than 2
    // cells away adds nothing), plus the throw's distance rounded up when anyone is hurt. 0 for an occupied
    // candidate or one within the outer radius of the thrower.
    static float scoreCandidate(const GridCell& from, const GridCell& candidate,
                                const std::vector<GridCell*>& soldiers, int32_t innerRadius,
                                int32_t outerRadius, int32_t outerDamage);
    static GridCell* bestTarget(EnemyCharacter& enemy, int32_t innerRadius, int32_t outerRadius,
                                int32_t outerDamage);
};
