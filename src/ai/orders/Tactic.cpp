/*
 * Keeps the part of an order that is common to its kinds: the soldier, an optional planning tool,
 * and the laid route. With a tool, startChoices initializes it, makeChoices polls it until its
 * choice is made, and confirm hands over to it. Without one, the plan is laid directly and confirm
 * goes straight to assignAI. layPath stores a route with its spline, first bending it through the
 * breaching place when the order has one.
 */
#include "ai/orders/Tactic.h"

#include <algorithm>
#include <utility>

#include "combat/PlayerCharacter.h"
#include "engine/core/Assert.h"
#include "engine/log/Log.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/GridCell.h"
#include "grid/PathHelper.h"
#include "grid/PathNodeGraphic.h"
#include "mission/GameManager.h"
#include "planning/Choice.h"

Tactic::Tactic(PlayerCharacter& soldier) : targetFriendlies{engine::Ref<PlayerCharacter>(&soldier)} {}

// Carries over just the soldier and the battle. The tool, routes and flags start afresh, so a
// subclass must copy what it wants to keep.
Tactic::Tactic(const Tactic& old)
    : engine::Trackable(old), targetFriendlies{old.targetFriendlies}, battle(old.battle) {}

Tactic::~Tactic() = default;

// Can return null, so callers test the result before using it.
PlayerCharacter* Tactic::person() const {
    return targetFriendlies.empty() ? nullptr : targetFriendlies.front().get();
}

void Tactic::attachTool(Choice& tool) {
    tool.parentTactic = engine::Ref<Tactic>(this);
    tool.battle = battle;
}

// Must run before attachTool, which copies the battle into the tool.
void Tactic::plannedIn(PlanningTool planning) {
    battle = planning.battle;
}

void Tactic::startChoices() {
    allChoicesMade = false;
    if (choice)
        choice->initialize();
    else
        allChoicesMade = true;
}

// Once the tool's choice is made, or with no tool at all, each call marks the order complete and
// runs doneChoices.
void Tactic::makeChoices() {
    if (choice && !choice->choiceMade) {
        choice->checkChoice();
        return;
    }
    allChoicesMade = true;
    doneChoices();
}

void Tactic::confirm(bool confirmAudio) {
    if (choice) {
        choice->choiceConfirmed(confirmAudio);
        return;
    }
    // Laid from a plan: the plan is the confirmed choice.
    assignAI();
}

void Tactic::cancel() {
    if (choice) choice->choiceCanceled();
}

bool Tactic::legalToConfirm() const {
    return !choice || choice->legalToConfirm();
}

void Tactic::layPath(std::shared_ptr<CharacterPlacementPath> path) {
    STACKUP_ASSERT(path && path->Length() > 0, "a laid route has at least one cell");
    // Joining comes before the spline and the claim, so both belong to the route actually walked.
    if (secondWaypoint) path = throughSecondWaypoint(*path);
    paths = {path};
    curvedPaths = {std::make_shared<CurvedPath>(*path->placements, false, true)};
    path->claimLastCell();
    allChoicesMade = true;
}

namespace {

// Appends the searched walk from the route's last cell to `to` (nothing when it ends there already); false
// when nothing leads there. The facings along it are recomputed from the route's fixed ones.
bool walkTo(CharacterPlacementPath& route, GridCell& to) {
    // The route must already hold a cell, as the search starts from its last one.
    GridCell* from = route.lastCell();
    if (from == &to) return true;
    std::shared_ptr<CharacterPlacementPath> leg = PathHelper::findPathAStar(*from, to);
    if (!leg || leg->Length() < 2) return false;
    // The leg begins with the cell the route already ends on; keeping it would put that cell in
    // twice.
    leg->removeFirstCell();
    route.AddCellsFromPath(*leg);
    return true;
}

}  // namespace

std::shared_ptr<CharacterPlacementPath> Tactic::throughSecondWaypoint(
    const CharacterPlacementPath& laid) const {
    PlayerCharacter* soldier = person();
    GridCell* start = soldier ? soldier->MyGridCell() : nullptr;
    GridCell* breach = secondWaypoint->cell;
    if (!start || !breach) {
        engine::Log::Warning(
            "a breaching order's route is laid without the soldier's cell or the breaching "
            "place; the route is kept as laid");
        return laid.Copy();
    }
    auto route = std::make_shared<CharacterPlacementPath>();
    route->AddPlace(std::make_shared<CharacterPlacement>(start, soldier->sight.directionOfView));
    if (!walkTo(*route, *breach)) {
        engine::Log::Warning("no way from " + start->ToString() + " to the breaching place " +
                             breach->ToString() + "; the route is kept as laid");
        return laid.Copy();
    }
    const int32_t breachIndex = route->Length() - 1;
    // The laid cells that come after the breaching place (all of them when it is not on the route).
    int32_t from = 0;
    // Takes the last match, so nothing already walked is repeated. With S the start and B the
    // breach, laid cells S, A, B, C give from = 3 and only C is added after B. The start counts
    // too, as it opens the new route.
    for (int32_t i = 0; i < laid.Length(); ++i)
        if (laid.getCell(i) == breach || laid.getCell(i) == start) from = i + 1;
    // The laid route's fixed facings (and its final one) stay fixed where its cells land on the new route.
    std::vector<std::pair<int32_t, float>> keyFacings;
    // A soldier already standing on the breaching place adds no cells, so index 0 keeps his
    // current view direction.
    if (breachIndex > 0) keyFacings.emplace_back(breachIndex, secondWaypoint->rot);
    const std::vector<int32_t>& laidKeys = *laid.framePoints;
    for (int32_t i = from; i < laid.Length(); ++i) {
        const CharacterPlacement& next = *laid.getPlacement(i);
        if (!next.cell || !walkTo(*route, *next.cell)) {
            engine::Log::Warning("a breaching order's route stops short: no way on from " +
                                 route->lastCell()->ToString());
            break;
        }
        const bool key =
            i == laid.Length() - 1 || std::find(laidKeys.begin(), laidKeys.end(), i) != laidKeys.end();
        // The index is read after the walk because a searched leg may add several cells: laid cell
        // 3 may land at index 6.
        if (key) keyFacings.emplace_back(route->Length() - 1, next.rot);
    }
    // Facings are fixed only once all the cells are in, since the indices refer to the finished
    // route.
    for (const auto& [index, facing] : keyFacings) route->makeFramePoint(index, facing);
    return route;
}
