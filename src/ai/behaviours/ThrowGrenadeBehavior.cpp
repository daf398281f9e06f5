/*
 * Picks an enemy's grenade throw and turns it into a ThrowGrenadeAI. Once areConditionsMet has
 * found cover on both sides, aiToApply holds the neighbouring closed doors open in the simulation,
 * and bestTarget rates every cell in throwing reach with scoreCandidate. The chosen cell is then
 * looked for from the thrower's own cell and, failing that, from the cells it can lean into, which
 * settles facing, lean and door. DoorsHeldOpen carries the door states through all of this, so it
 * must exist before the target search and be put back before the action is built.
 */
#include "ai/behaviours/ThrowGrenadeBehavior.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "ai/FieldOfViewHelper.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/controllers/ThrowGrenadeAI.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Grenade.h"
#include "grid/GridCell.h"
#include "grid/LineHelper.h"
#include "mission/GameManager.h"

namespace {

// One reach serves both the target search and the sight checks, so a cell is not offered at one
// range and looked for at another.
constexpr float kThrowReach = 10;

// The closed doors around the thrower stand open while the throw is worked out, and whatever way the
// choice ends they go back to the states they had. Only the simulated state changes: nothing is recorded
// and no door is shown open.
class DoorsHeldOpen {
public:
    // Only doors found closed are remembered, so one that already stood open is never touched,
    // neither here nor when the states go back.
    explicit DoorsHeldOpen(const std::vector<GridCell*>& around) {
        for (GridCell* c : around)
            if (c->isDoor() && c->isDoorClosed()) {
                doors_.push_back({c, c->myDoorState});
                c->setDoorState(GridCell::doorState::Open);
            }
    }
    // Covers the early return when no target is found. After an explicit putAllBack it merely
    // writes the same states again.
    ~DoorsHeldOpen() { putAllBack(); }
    DoorsHeldOpen(const DoorsHeldOpen&) = delete;
    DoorsHeldOpen& operator=(const DoorsHeldOpen&) = delete;

    void putAllBack() {
        for (const Held& d : doors_) d.cell->setDoorState(d.state);
    }
    void openAll() {
        for (const Held& d : doors_) d.cell->setDoorState(GridCell::doorState::Open);
    }
    // Puts the doors back one by one, in order; the first after whose return `visible` fails is the door
    // the throw must open. None when the target stays in view. All stay open afterwards.
    template <class Visible>
    GridCell* doorNeeded(Visible visible) {
        GridCell* needed = nullptr;
        // Closing is cumulative: with doors A and B, B is tried while A is already shut again. If
        // the view survives A but not B, B is returned.
        for (const Held& d : doors_) {
            d.cell->setDoorState(d.state);
            if (!visible()) {
                needed = d.cell;
                break;
            }
        }
        openAll();
        return needed;
    }

private:
    struct Held {
        GridCell* cell;
        GridCell::doorState state;
    };
    std::vector<Held> doors_;
};

bool sees(GridCell& from, int angle, float heading, GridCell& target) {
    const std::vector<GridCell*> seen =
        FieldOfViewHelper::visibleCells(from, nullptr, angle, heading, kThrowReach);
    return std::find(seen.begin(), seen.end(), &target) != seen.end();
}

}  // namespace

// aiToApply clears hasGrenade, so after one chosen throw this fails.
bool ThrowGrenadeBehavior::areConditionsMet() {
    const BehaviorKnowledge* k = character->behaviorKnowledge.get();
    if (!character->hasGrenade || !k) return false;
    return (k->numHaveFullCoverFrom > 0 || k->numHaveHalfCoverFrom > 0) &&
           (k->numOpposingInFullCover > 0 || k->numOpposingInHalfCover > 0);
}

// Both radii are exclusive here. With radii 2 and 4 and outer damage 100, soldiers 1 and 3 cells
// from the candidate give 150 + 100, and a throw of 6.2 cells adds 7, making 257. Between cells
// that hurt equally, the farther throw wins.
float ThrowGrenadeBehavior::scoreCandidate(const GridCell& from, const GridCell& candidate,
                                           const std::vector<GridCell*>& soldiers, int32_t innerRadius,
                                           int32_t outerRadius, int32_t outerDamage) {
    const float d = GridCell::LinearDistanceBetweenCells(from, candidate);
    // The thrower stays out of the blast.
    if (!candidate.occupants.empty() || d <= float(outerRadius)) return 0;
    float score = 0;
    for (const GridCell* his : soldiers) {
        const float e = GridCell::LinearDistanceBetweenCells(candidate, *his);
        if (e > 2 && LineHelper::shotBlocked(candidate, *his)) continue;
        if (e < float(innerRadius))
            score += 150;
        else if (e < float(outerRadius))
            score += float(outerDamage);
    }
    return score > 0 ? score + std::ceil(d) : 0;
}

// Does not touch the doors itself: the caller must already hold them open, or cells beyond them
// are judged as if shut off.
GridCell* ThrowGrenadeBehavior::bestTarget(EnemyCharacter& enemy, int32_t innerRadius, int32_t outerRadius,
                                           int32_t outerDamage) {
    GridCell* own = enemy.MyGridCell();
    GameManager* gm = GameManager::m.get();
    if (!own || !gm) return nullptr;
    std::vector<GridCell*> soldiers;
    for (const engine::Ref<PlayerCharacter>& ref : gm->playerCharacters)
        if (PlayerCharacter* pc = ref.get(); pc && !pc->isOutOfTheGame() && pc->MyGridCell())
            soldiers.push_back(pc->MyGridCell());
    GridCell* best = nullptr;
    float bestScore = 0;
    for (GridCell* c : FieldOfViewHelper::cellsCanThrowTo(*own, kThrowReach)) {
        const float score = scoreCandidate(*own, *c, soldiers, innerRadius, outerRadius, outerDamage);
        // Strictly greater, so the first of equal cells is kept and a cell scoring 0 is never
        // chosen.
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return bestScore >= 1 ? best : nullptr;
}

std::unique_ptr<CharacterAI> ThrowGrenadeBehavior::aiToApply() {
    auto* grenade = dynamic_cast<Grenade*>(character->gear.itemOne.get());
    GridCell* own = character->MyGridCell();
    if (!grenade || !own) return nullptr;
    DoorsHeldOpen doors(character->adjacentCells());
    GridCell* target = bestTarget(*character, grenade->innerEffectRadius, grenade->outerEffectRadius,
                                  grenade->outerBaseDamage);
    if (!target) return nullptr;

    GridCell* doorToOpen = nullptr;
    GridCell* lean = nullptr;
    float facing = 0;
    if (sees(*own, 180, 0, *target)) {
        facing = own->angleToFaceCell(*target);
        doorToOpen = doors.doorNeeded([&] { return sees(*own, 180, 0, *target); });
    } else {
        // Tries the quadrants around the diagonals 45, 135, 225 and 315 and settles for the first
        // lean cell that sees the target.
        for (int i = 0; i < 360; i += 90) {
            const float diagonal = float(i + 45);
            GridCell* l = own->cellLeaningIntoForCover(diagonal);
            if (!l || !sees(*l, 90, diagonal, *target)) continue;
            lean = l;
            const float f = l->angleToFaceCell(*target);
            float g = own->angleToFaceCell(*l);
            // In the last quadrant north is its upper edge, so a lean cell at heading 0 must count
            // as 360 to compare as beyond the diagonal 315.
            if (i == 270 && g < 90) g = 360;
            float doorHeading;
            // The facing is limited to the quadrant's edge away from the lean cell. With i = 0, a
            // lean cell at 90 lies beyond 45, so the facing is at least 0 and the door is checked
            // along 0; a lean cell at 0 caps the facing at 90 instead.
            if (g > diagonal) {
                facing = std::max(f, float(i));
                doorHeading = float(i);
            } else if (i < 270) {
                facing = std::min(f, float(i + 90));
                doorHeading = float(i + 90);
            } else {
                // Here the upper edge is 360, which is written as 0: a target heading of 20 has
                // passed it and becomes 0, while 300 stays.
                facing = f < 90 ? 0 : f;
                doorHeading = 0;
            }
            doorToOpen = doors.doorNeeded([&] { return sees(*l, 90, doorHeading, *target); });
            break;
        }
    }
    // The destructor would run only after the action below is constructed, so the doors go back
    // here for it to start from their real states.
    doors.putAllBack();
    character->hasGrenade = false;
    return std::make_unique<ThrowGrenadeAI>(*character, target, doorToOpen, lean, facing);
}
