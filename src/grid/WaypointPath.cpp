/*
 * Turns a list of waypoints into a walkable route and draws it. generatePath joins one A* leg per
 * pair of neighbouring waypoints into `path`, generateCurvedPath fits `curvedPath` to that, and
 * rebuild runs the two in that order. Length and cell queries read `path` while tick marks read
 * `curvedPath`, so both show the last build and not later changes to the waypoint list. Node
 * markers and ticks are borrowed from PathMarkers and time labels from BattleView, and each has to
 * be handed back to its lender. initialize makes a plan ready to show, even after clearVisuals has
 * taken its markers away.
 */
#include "grid/WaypointPath.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/GridCell.h"
#include "grid/PathHelper.h"
#include "grid/PathMarkers.h"
#include "grid/PathNodeGraphic.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "planning/Compass.h"

namespace {
// The height is fixed at -0.4 whatever the cell's own y is; a null cell gives the default point at
// that height.
engine::Vector3 markerPoint(const GridCell* cell) {
    engine::Vector3 p = cell ? cell->position() : engine::Vector3{};
    p.y = -0.4f;
    return p;
}

// During extraction every cell passes, even null; otherwise the cell must exist and be in MyRoom.
bool inRoomOrExtraction(const GridCell* cell) {
    return GameManager::doingExtraction() || (cell && cell->MyRoom());
}
}  // namespace

// ---- waypoints ----

WaypointPath::Waypoint::Waypoint(std::shared_ptr<CharacterPlacement> cp, bool isEnabled, bool isSprinting)
    : placement(std::move(cp)) {
    // A sprinting waypoint starts with the plain node, any other with the rotation arrow.
    spawnMarker(!isSprinting, isEnabled);
}

WaypointPath::Waypoint::Waypoint(GridCell* cell, float rotation, bool isEnabled, bool isSprinting)
    : Waypoint(std::make_shared<CharacterPlacement>(cell, rotation), isEnabled, isSprinting) {}

// Overwrites `graphic` without handing back the marker it held, so a waypoint that has one needs
// returnMarker first, as toggleArrow does.
void WaypointPath::Waypoint::spawnMarker(bool arrow, bool isEnabled) {
    PathNodeGraphic* marker = PathMarkers::Spawn(arrow ? "pathNodeRotation" : "pathNode",
                                                 markerPoint(placement->cell), {-90, placement->rot, 0});
    marker->SetActive(true);
    marker->SetEnabled(isEnabled);
    if (Compass* ring = marker->rotationCompass.get()) ring->ToggleMeshes(false);
    graphic = marker;
}

// Clearing the reference matters as much as the return: initialize spawns a new marker only where
// `graphic` is empty.
void WaypointPath::Waypoint::returnMarker() {
    PathMarkers::Return(graphic.get());
    graphic.reset();
}

// The placement is the lasting record of the facing; a waypoint without a marker still takes the
// turn, and spawnMarker reads it from there later.
void WaypointPath::Waypoint::changeRotation(float rotation, float lastRotation) {
    placement->rot = rotation;
    if (PathNodeGraphic* marker = graphic.get()) {
        marker->transform().setEulerAngles({-90, rotation, 0});
        marker->Tick(rotation, lastRotation);
    }
}

// Moves the waypoint and its marker but leaves the route alone; setSelectedCell and moveWaypoint
// follow it with a rebuild.
void WaypointPath::Waypoint::changeCell(GridCell* cell) {
    placement->cell = cell;
    if (PathNodeGraphic* marker = graphic.get()) marker->transform().setPosition(markerPoint(cell));
}

void WaypointPath::Waypoint::toggleArrow(bool on) {
    PathNodeGraphic* marker = graphic.get();
    // Read before returnMarker empties `graphic`, so the replacement keeps the old enabled state;
    // a waypoint without a marker gets a disabled one.
    bool wasEnabled = marker && marker->rendererEnabled;
    returnMarker();
    spawnMarker(on, wasEnabled);
}

void WaypointPath::Waypoint::enable() {
    if (PathNodeGraphic* marker = graphic.get()) marker->SetEnabled(true);
}

// ---- construction ----

WaypointPath::WaypointPath(GridCell* initialCell, float initialRotation, bool sprinting)
    : waypoints(std::make_shared<WaypointList>()), isSprinting(sprinting) {
    // The marker starts disabled and stays so until initialize or enable switches it on.
    waypoints->push_back(std::make_shared<Waypoint>(initialCell, initialRotation, false, isSprinting));
}

WaypointPath::WaypointPath(GridCell* initialCell, float initialRotation, GridCell* secondCell,
                           float secondRotation, bool sprinting)
    : WaypointPath(initialCell, initialRotation, sprinting) {
    waypoints->push_back(std::make_shared<Waypoint>(secondCell, secondRotation, false, isSprinting));
}

// The list is shared by pointer, so an edit through either plan shows in both. The route and curve
// are not carried over: the new plan has no `path` until it is generated.
WaypointPath::WaypointPath(WaypointPath& originalPath)
    : waypoints(originalPath.waypoints), isSprinting(originalPath.isSprinting) {
    originalPath.clearCurveSegments();
    originalPath.clearTickMarks();
}

WaypointPath::~WaypointPath() {
    clearCurveSegments();
    clearTickMarks();
}

// ---- queries ----

const WaypointPath::WaypointRef& WaypointPath::secondLastWaypoint() const {
    // With a single waypoint this is that waypoint, the same as the last. The list must not be
    // empty.
    return waypoints->size() >= 2 ? (*waypoints)[waypoints->size() - 2] : waypoints->back();
}

GridCell* WaypointPath::lastCell() const {
    return waypoints->empty() ? nullptr : lastWaypoint()->placement->cell;
}

GridCell* WaypointPath::getSelectedCell() const {
    return selectedWaypoint ? selectedWaypoint->placement->cell : nullptr;
}

float WaypointPath::getSelectedRotation() const {
    return selectedWaypoint ? selectedWaypoint->placement->rot : 0;
}

// Compares waypoint identity, not cells, so two waypoints on one cell are told apart.
bool WaypointPath::isFirstWaypointSelected() const {
    return selectedWaypoint && !waypoints->empty() && selectedWaypoint == firstWaypoint();
}

bool WaypointPath::isLastWaypointSelected() const {
    return selectedWaypoint && !waypoints->empty() && selectedWaypoint == lastWaypoint();
}

bool WaypointPath::isAlreadyWaypoint(const GridCell* cell) const {
    return std::any_of(waypoints->begin(), waypoints->end(),
                       [cell](const WaypointRef& wp) { return wp->placement->cell == cell; });
}

bool WaypointPath::isOnPath(const GridCell* cell) const {
    return path && path->isCellOnPath(cell);
}

int32_t WaypointPath::getIndex(const WaypointRef& wp) const {
    auto it = std::find(waypoints->begin(), waypoints->end(), wp);
    return it == waypoints->end() ? -1 : int32_t(it - waypoints->begin());
}

// Both the first waypoint (index 0) and one that is not in the list (index -1) come back as
// themselves.
WaypointPath::WaypointRef WaypointPath::previousWaypoint(const WaypointRef& curr) const {
    int32_t index = getIndex(curr);
    return index > 0 ? (*waypoints)[size_t(index - 1)] : curr;
}

std::vector<GridCell*> WaypointPath::cellsOnPath() const {
    std::vector<GridCell*> cells;
    if (path)
        for (const auto& p : *path->placements) cells.push_back(p->cell);
    return cells;
}

float WaypointPath::pathLength() const {
    return path ? path->physicalLength() : 0;
}

// A route may cross a cell more than once; `from` lets a caller look past earlier visits. A
// negative `from` counts as 0, and -1 means no path or no match.
int32_t WaypointPath::firstIndexOnPath(const GridCell* cell, int32_t from) const {
    if (!path) return -1;
    for (int32_t i = std::max(from, 0); i < path->Length(); ++i)
        if (path->getCell(i) == cell) return i;
    return -1;
}

// The length of the step onto placement `index` from the one before it.
float WaypointPath::stepLength(int32_t index) const {
    // Needs a path and an index of at least 1, since it reads the placement before.
    return GridCell::LinearDistanceBetweenCells(*path->getCell(index - 1), *path->getCell(index));
}

// Gives the direction of arrival at the first visit to the point's cell. The start of the route
// has no step before it, so it yields 0, as does a cell off the route.
float WaypointPath::angleFromPreviousPointOnPath(const WaypointRef& point) const {
    int32_t index = firstIndexOnPath(point->placement->cell);
    if (index <= 0) return 0;
    return path->getCell(index - 1)->angleToFaceCell(*path->getCell(index));
}

// Outside extraction, a second-last waypoint that is not in MyRoom is replaced by the first MyRoom
// cell after it on the route. With route A B C D, that waypoint on A and only C and D in MyRoom,
// the result is C. If no such cell follows, the waypoint's own cell is returned.
GridCell* WaypointPath::secondLastCell() const {
    GridCell* cell = secondLastWaypoint()->placement->cell;
    if (inRoomOrExtraction(cell)) return cell;
    int32_t from = firstIndexOnPath(cell);
    if (from >= 0)
        for (int32_t i = from + 1; i < path->Length(); ++i)
            if (path->getCell(i)->MyRoom()) return path->getCell(i);
    return cell;
}

// Sums the steps from the start of the route up to the cell that secondLastCell picks; when that
// is the starting cell, there is nothing to sum.
float WaypointPath::pathLengthUpToPreviousWaypoint() const {
    if (waypoints->size() < 2 || !path) return 0;
    GridCell* cell = secondLastCell();
    if (cell == firstWaypoint()->placement->cell) return 0;
    int32_t occurrence = firstIndexOnPath(cell);
    int32_t end = -1;
    if (occurrence >= 0) {
        if (GameManager::doingExtraction()) {
            end = occurrence;
        } else {
            // A cell already in MyRoom ends this search at once. If secondLastCell had to fall
            // back to a cell outside it, no later cell qualifies either and `end` stays -1.
            for (int32_t i = occurrence; i < path->Length() && end < 0; ++i)
                if (path->getCell(i)->MyRoom()) end = i;
        }
    }
    // Without a usable end the whole route counts.
    if (end < 0) end = path->Length() - 1;
    float length = 0;
    for (int32_t i = 1; i <= end; ++i) length += stepLength(i);
    return length;
}

// Leaves out the stretch from the waypoint before the selection to the one after it. With ten
// placements (0 to 9), before at 2, selected at 5 and after at 7, only steps 1, 2, 8 and 9 are
// added. Without a waypoint after, the left-out stretch runs to the end of the route.
float WaypointPath::pathLengthInUnselectedSections() const {
    if (!path || !selectedWaypoint) return pathLength();
    GridCell* selectedCell = selectedWaypoint->placement->cell;
    GridCell* startCell = beforeWaypoint ? beforeWaypoint->placement->cell : selectedCell;
    int32_t start = firstIndexOnPath(startCell);
    if (start < 0) return pathLength();
    int32_t end = path->Length() - 1;
    // Each search starts where the previous one matched, so that on a route crossing itself the
    // three cells are found in travel order.
    int32_t middle = firstIndexOnPath(selectedCell, start);
    if (middle >= 0 && afterWaypoint) {
        GridCell* afterCell = afterWaypoint->placement->cell;
        int32_t found = afterCell == selectedCell ? middle : firstIndexOnPath(afterCell, middle);
        if (found >= 0) end = found;
    }
    float length = 0;
    for (int32_t i = 1; i < path->Length(); ++i)
        if (i <= start || i > end) length += stepLength(i);
    return length;
}

// Extraction lifts the room condition, so the route's first cell qualifies. Null means there is no
// route or none of its cells is in MyRoom.
GridCell* WaypointPath::earliestAllowedCell() const {
    if (!path || path->Length() == 0) return nullptr;
    if (GameManager::doingExtraction()) return path->getCell(0);
    for (const auto& p : *path->placements)
        if (p->cell->MyRoom()) return p->cell;
    return nullptr;
}

// The step onto the first MyRoom cell is included: if that cell is placement 3, steps 1 to 3 are
// added. A route that never gets there returns its full length.
float WaypointPath::lengthToEarliestAllowedCell() const {
    if (!path || path->Length() == 0 || inRoomOrExtraction(path->getCell(0))) return 0;
    float length = 0;
    for (int32_t i = 1; i < path->Length(); ++i) {
        length += stepLength(i);
        if (path->getCell(i)->MyRoom()) break;
    }
    return length;
}

// ---- building ----

std::shared_ptr<CharacterPlacementPath> WaypointPath::generatePath() {
    // The drawn lines and ticks belong to the old route and must go before the leg list is
    // emptied, because clearCurveSegments reaches the lines through that list. Ticks are not
    // remade here; regenerateTickMarks does that once a curve exists.
    clearTickMarks();
    clearCurveSegments();
    curveSegments.clear();
    auto joined = std::make_shared<CharacterPlacementPath>();
    // Published before it is filled, so an empty waypoint list still leaves a non-null, empty
    // path.
    path = joined;
    if (waypoints->empty()) return path;
    joined->AddPlace(firstWaypoint()->placement);
    joined->makeFramePoint(0, false);
    for (size_t i = 1; i < waypoints->size(); ++i) {
        GridCell* from = (*waypoints)[i - 1]->placement->cell;
        GridCell* to = (*waypoints)[i]->placement->cell;
        auto leg = from && to ? PathHelper::findPathAStar(*from, *to) : nullptr;
        if (!leg) {
            // The tools only offer reachable cells; should a leg still fail, the route skips it.
            engine::Log::Warning("waypoint path: no route from " + (from ? from->ToString() : "?") + " to " +
                                 (to ? to->ToString() : "?"));
        } else {
            // The curve is made before the leg loses its first cell, so the drawn line starts at
            // the waypoint it leaves. A leg of one cell has nothing to draw.
            if (leg->Length() >= 2)
                curveSegments.push_back(std::make_shared<CurvedPath>(*leg->placements, true, true));
            // The leg begins on the cell where the joined path already ends. Dropping it makes A B
            // C and C D E into A B C D E instead of holding C twice.
            leg->removeFirstCell();
            joined->AddCellsFromPath(*leg);
        }
        // After the join the last placement stands on this waypoint, so it takes the facing
        // planned there and becomes a frame point.
        joined->lastPlacement()->rot = (*waypoints)[i]->placement->rot;
        joined->makeFramePoint(joined->Length() - 1, false);
    }
    return path;
}

// An existing `path` is used as it is; only a missing one is generated.
std::shared_ptr<CurvedPath> WaypointPath::generateCurvedPath(bool useRotations) {
    if (!path) generatePath();
    curvedPath = std::make_shared<CurvedPath>(*path->placements, false, useRotations);
    return curvedPath;
}

void WaypointPath::rebuild() {
    generatePath();
    generateCurvedPath();
}

void WaypointPath::initialize() {
    if (waypoints->empty()) return;
    rebuild();
    unselectWaypoint();
    if (GridCell* cell = lastCell()) cell->unclaim();
    for (const WaypointRef& wp : *waypoints) {
        // A marker handed back by clearVisuals comes anew.
        if (!wp->graphic) wp->spawnMarker(!isSprinting && !isWedging, true);
        // Puts reused markers back in order: the constructors leave them disabled, setInactive
        // leaves them inactive.
        PathNodeGraphic* marker = wp->graphic.get();
        marker->SetActive(true);
        marker->SetEnabled(true);
        marker->transform().setPosition(markerPoint(wp->placement->cell));
    }
    // Runs after the loop because toggleArrow copies the enabled state that the loop has just set.
    if (isSprinting) showOnlyArrowGraphicsForLastWaypoint();
}

// ---- visuals ----

void WaypointPath::clearCurveSegments() {
    // Destroys the lines but keeps the legs in the list, so destroyLine may be called again on the
    // same leg.
    for (auto& leg : curveSegments) leg->destroyLine();
}

void WaypointPath::clearTickMarks() {
    // Labels were spawned on the ticks' game objects and go back before them. Emptying both lists
    // makes a second call harmless.
    for (auto& label : timeTickTexts)
        if (engine::Component* text = label.get()) BattleView::Get().returnTimeLabel(*text);
    for (auto& tick : tickMarks) PathMarkers::Return(tick.get());
    tickMarks.clear();
    timeTickTexts.clear();
}

void WaypointPath::clearVisuals() {
    clearCurveSegments();
    clearTickMarks();
    for (const WaypointRef& wp : *waypoints) wp->returnMarker();
}

// Only hides things: nothing is handed back, unlike in clearVisuals.
void WaypointPath::setInactive() {
    for (const WaypointRef& wp : *waypoints)
        if (PathNodeGraphic* marker = wp->graphic.get()) marker->SetActive(false);
    for (auto& leg : curveSegments) leg->setDrawnActive(false);
    activeTickMarks(false);
}

void WaypointPath::activeTickMarks(bool isActive) {
    for (auto& tick : tickMarks)
        if (tick) tick->SetActive(isActive);
    for (auto& label : timeTickTexts)
        if (engine::Component* text = label.get()) BattleView::Get().setTimeLabelActive(*text, isActive);
}

// Needs `curvedPath`; without one the old ticks are removed and none are made.
void WaypointPath::regenerateTickMarks(float moveSpeed) {
    clearTickMarks();
    if (!curvedPath) return;
    for (int k = 1; k <= 4; ++k) {
        bool reached = false;
        float heading = 0;
        engine::Vector3 p = curvedPath->positionAtTime(float(k), moveSpeed, reached, heading);
        // Later seconds lie further along, so the first one not reached ends the loop: if second 3
        // is not reached, ticks stand at 1 and 2.
        if (!reached) break;
        PathNodeGraphic* tick = PathMarkers::Spawn("TickMark", {p.x, -0.4f, p.z}, {});
        tick->transform().setLocalEulerAngles({0, heading, 0});
        tick->SetActive(true);
        tick->SetEnabled(true);
        tickMarks.push_back(tick);

        // Labels count on from tickMarkStartTime: with a start of 4, the ticks read 5, 6, 7 and 8.
        // A null label is not stored, so the two lists need not match index by index.
        if (engine::Component* label =
                BattleView::Get().spawnTimeLabel(*tick->gameObject(), float(tickMarkStartTime + k)))
            timeTickTexts.push_back(label);
    }
}

// Wedging takes precedence over the arrow on the last waypoint. toggleArrow swaps the marker
// object, so a marker pointer taken before this call no longer belongs to the waypoint.
void WaypointPath::showOnlyArrowGraphicsForLastWaypoint() {
    if (isWedging) {
        showNoArrowGraphics();
        return;
    }
    if (waypoints->empty()) return;
    for (size_t i = 0; i + 1 < waypoints->size(); ++i) (*waypoints)[i]->toggleArrow(false);
    waypoints->back()->toggleArrow(true);
}

void WaypointPath::showNoArrowGraphics() {
    // Written as i + 1 < size() because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < waypoints->size(); ++i) (*waypoints)[i]->toggleArrow(false);
}

// Edits call this because they can change which waypoint is last; a plan that is not sprinting is
// left alone.
void WaypointPath::refreshSprintArrows() {
    if (isSprinting) showOnlyArrowGraphicsForLastWaypoint();
}
