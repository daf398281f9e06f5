/*
 * Turns a pointer stroke on the ground into a route of grid cells and draws the stroke as a
 * ribbon. Two records run side by side: placementPath is the committed route, and drawnPoints is
 * the stroke, whose points from startDrawnNode on have yet to be folded into that route. While the
 * pointer is down, Tick hands ground hits to drawTo, which extends the stroke, cuts it back or
 * commits it when a bridge is needed. On release the rest of the stroke is folded in and the
 * finished route is returned.
 */
#include "grid/DrawnPath.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Spline.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/LineHelper.h"
#include "grid/PathHelper.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "shell/VykInput.h"

void DrawnPath::Awake() {
    if (myMeshFilter.material.empty()) myMeshFilter.material = "pathActive";
    BattleView::Get().followMesh(*gameObject(), myMeshFilter, *this);
}

GridCell* DrawnPath::Vec3ToGridCell(engine::Vector3 pos) {
    GridManager* manager = GridManager::gridManager.get();
    return manager ? manager->closestCell(pos) : nullptr;
}

// Measures in the ground plane only, because stroke points and cells may lie at different heights.
float DrawnPath::distanceFromGridCell(engine::Vector3 pos, const GridCell& g) {
    engine::Vector3 p = g.position();
    float dx = pos.x - p.x, dz = pos.z - p.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Null entries are skipped and the first of equally near cells wins. The result is null if no cell
// remains.
GridCell* DrawnPath::closestCell(engine::Vector3 pos, const std::vector<GridCell*>& cells) {
    GridCell* best = nullptr;
    float bestDistance = 0;
    for (GridCell* cell : cells) {
        if (!cell) continue;
        float d = distanceFromGridCell(pos, *cell);
        if (!best || d < bestDistance) {
            best = cell;
            bestDistance = d;
        }
    }
    return best;
}

namespace {
std::shared_ptr<CharacterPlacementPath> route(GridCell& from, GridCell& to) {
    return PathHelper::findPathAStar(from, to);
}

float distance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance(a, b);
}
}  // namespace

void DrawnPath::StartDrawing(engine::Vector3 startingPoint) {
    StartDrawing(std::vector<engine::Vector3>{startingPoint});
}

// Points handed in count as already folded in, except that the last one stays as the place where
// folding resumes. With no points startDrawnNode is -1, which the folding loops raise to 0.
void DrawnPath::StartDrawing(const std::vector<engine::Vector3>& previousPoints) {
    drawnPoints.clear();
    for (engine::Vector3 p : previousPoints) drawnPoints.push_back({p.x, curveYPos, p.z});
    startDrawnNode = int32_t(drawnPoints.size()) - 1;
    fingerDown = true;
}

// The route is held, not copied: cutting the stroke back or releasing the pointer can change the
// caller's own object, until a commit puts a new route in its place.
void DrawnPath::StartDrawing(std::shared_ptr<CharacterPlacementPath> cpp, float maxLength,
                             std::vector<GridCell*> allowed) {
    std::vector<engine::Vector3> points;
    if (cpp)
        for (const auto& p : *cpp->placements) points.push_back(p->cell->position());
    StartDrawing(points);
    placementPath = std::move(cpp);
    pathLengthLimit = maxLength;
    allowedCells = std::move(allowed);
}

void DrawnPath::ClearMesh() {
    myMeshFilter.Clear();
}

// Replaces the stroke with one point per route cell. Folding then resumes at the last cell, which
// is already the route's end and adds nothing.
void DrawnPath::strokeFromRoute(const CharacterPlacementPath& route) {
    drawnPoints.clear();
    for (const auto& p : *route.placements) drawnPoints.push_back(p->cell->position());
    startDrawnNode = route.Length() - 1;
}

// Walks the unfolded points and keeps the route's last two cells at hand. For a route A, B and
// points in B, C and B, the first is ignored, C is appended, and the return to B removes C again.
void DrawnPath::foldStroke(CharacterPlacementPath& route) const {
    auto lastTwo = [&](GridCell*& last, GridCell*& prev) {
        last = route.Length() ? route.lastCell() : nullptr;
        prev = route.Length() > 1 ? route.secondLastCell() : nullptr;
    };
    GridCell *last, *prev;
    lastTwo(last, prev);
    for (size_t i = size_t(std::max(startDrawnNode, 0)); i < drawnPoints.size(); ++i) {
        GridCell* c = Vec3ToGridCell(drawnPoints[i]);
        if (!c) continue;
        if (!last) {
            // A stroke started without a route begins one at its first cell.
            route.AddPlace(std::make_shared<CharacterPlacement>(c, 0.0f));
        } else if (c != last && c != prev) {
            if (GridCell::LinearDistanceBetweenCells(*c, *last) == 1.0f) {
                route.AddPlace(std::make_shared<CharacterPlacement>(c, 0.0f));
            } else {
                // The points jumped over at least one cell, so a route is searched between them.
                // Its first cell is the present end and is removed to avoid a duplicate; if no
                // route is found, the point is passed over.
                auto leg = ::route(*last, *c);
                if (!leg) continue;
                leg->removeFirstCell();
                route.AddCellsFromPath(*leg);
            }
        } else if (c == prev) {
            route.removeLastCell();
        } else {
            continue;
        }
        lastTwo(last, prev);
    }
}

// Copies each placement before folding, so the committed route stays untouched and the caller may
// shorten the result freely.
std::shared_ptr<CharacterPlacementPath> DrawnPath::currPath() const {
    auto copy = std::make_shared<CharacterPlacementPath>();
    if (placementPath)
        for (const auto& p : *placementPath->placements)
            copy->placements->push_back(std::make_shared<CharacterPlacement>(p->copy()));
    foldStroke(*copy);
    return copy;
}

// Unlike currPath, folds straight into the committed route and returns that same object.
std::shared_ptr<CharacterPlacementPath> DrawnPath::RebuildPath() {
    if (!placementPath) placementPath = std::make_shared<CharacterPlacementPath>();
    foldStroke(*placementPath);
    return placementPath;
}

// Follows the stroke as foldStroke does but only adds up lengths, so no route is changed. An
// adjacent cell counts 1, a longer jump the length of the route found, and a point in either of
// the last two cells adds nothing.
float DrawnPath::currentLength() const {
    if (!placementPath) return 0;
    float length = placementPath->physicalLength();
    GridCell* last = placementPath->Length() ? placementPath->lastCell() : nullptr;
    GridCell* prev = placementPath->Length() > 1 ? placementPath->secondLastCell() : nullptr;
    for (size_t i = size_t(std::max(startDrawnNode, 0)); i < drawnPoints.size() && last; ++i) {
        GridCell* c = Vec3ToGridCell(drawnPoints[i]);
        if (!c || c == last || c == prev) continue;
        if (GridCell::LinearDistanceBetweenCells(*c, *last) == 1.0f) {
            length += 1;
            prev = last;
            last = c;
            continue;
        }
        auto leg = route(*last, *c);
        if (!leg) continue;
        length += leg->physicalLength();
        leg->removeFirstCell();
        if (leg->Length() >= 2) {
            prev = leg->secondLastCell();
            last = leg->lastCell();
        } else if (leg->Length() == 1) {
            // One cell left after the first was removed means the leg was a single step, so the
            // old end becomes the cell before last.
            prev = last;
            last = leg->lastCell();
        }
    }
    return length;
}

// Appends the bridge without letting the route visit a cell twice. With a route A, B, C and a
// bridge C, D, B, the C is skipped and D is appended; B is then found on the route, which is cut
// back to A, B.
void DrawnPath::addPlacementsToCurrPath(const CharacterPlacementPath& pathToAdd) {
    auto r = currPath();
    for (const auto& q : *pathToAdd.placements) {
        GridCell* c = q->cell;
        if (r->Length() && c == r->lastCell()) continue;
        if (r->Length() >= 2 && c == r->secondLastCell()) {
            r->removeLastCell();
            continue;
        }
        if (r->isCellOnPath(c)) {
            // The bridge loops back onto the route: the loop is cut off.
            while (r->lastCell() != c) r->removeLastCell();
            continue;
        }
        r->AddPlace(std::make_shared<CharacterPlacement>(q->copy()));
    }
    placementPath = r;
    strokeFromRoute(*r);
}

// The stroke has to be reset before the bridge is added, because currPath would otherwise fold the
// old points in a second time. The bridge gives up its last cell, the one under the pointer:
// drawTo pushes that point onto the stroke afterwards, and folding adds the cell then.
void DrawnPath::commit(std::shared_ptr<CharacterPlacementPath> committed, CharacterPlacementPath& bridge) {
    placementPath = std::move(committed);
    strokeFromRoute(*placementPath);
    bridge.removeLastCell();
    addPlacementsToCurrPath(bridge);
}

std::optional<engine::Vector3> DrawnPath::pointerGroundHit() const {
    engine::Camera* camera = BattleView::Get().pointerCamera();
    if (!camera) return std::nullopt;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(VykInput::lastPosition), pointerRayLength,
                                  onlyPassableGrid, hit))
        return std::nullopt;
    return hit.point;
}

// Returns null on every tick but the one that releases the pointer. A press over the user
// interface does not start a stroke.
std::shared_ptr<CharacterPlacementPath> DrawnPath::Tick() {
    if (!fingerDown) {
        if (VykInput::GetMouseButtonDown() && !engine::Input::IsPointerOverUi()) fingerDown = true;
        if (!fingerDown) return nullptr;
    }
    if (VykInput::GetMouseButtonUp()) {
        fingerDown = false;
        ClearMesh();
        return RebuildPath();
    }
    if (std::optional<engine::Vector3> hit = pointerGroundHit())
        drawTo(*hit);
    else
        BuildVertices();
    return nullptr;
}

void DrawnPath::drawTo(engine::Vector3 groundPoint) {
    engine::Vector3 p{groundPoint.x, curveYPos, groundPoint.z};
    GridCell* cellTo = Vec3ToGridCell(p);
    // An empty allowedCells lets nothing be drawn.
    if (!cellTo || std::find(allowedCells.begin(), allowedCells.end(), cellTo) == allowedCells.end()) return;
    if (drawnPoints.empty() || !placementPath || placementPath->Length() == 0) {
        drawnPoints.push_back(p);
        BuildVertices();
        return;
    }
    GridCell* strokeCell = Vec3ToGridCell(drawnPoints.back());
    auto bridge = strokeCell ? route(*strokeCell, *cellTo) : nullptr;
    float a = distance(p, drawnPoints.back());
    if (!cellTo->passable() || !bridge || a < minimumDistance || !cellTo->MyRoom()) {
        BuildVertices();
        return;
    }
    if (drawnPoints.size() >= 2) {
        // Drawing back over the stroke cuts it back to the point met, and the committed route with it.
        GridCell* end = placementPath->lastCell();
        for (size_t i = 0; i + 1 < drawnPoints.size(); ++i) {
            // A point is met if it lies within minimumDistance, or shares the pointer's cell while
            // that cell is not the route's end. The exception keeps movement inside the end cell
            // from cutting the stroke.
            const engine::Vector3 q = drawnPoints[i];
            if (!(distance(q, p) < minimumDistance || (Vec3ToGridCell(q) == cellTo && cellTo != end)))
                continue;
            while (drawnPoints.size() > i + 1) {
                engine::Vector3 removed = drawnPoints.back();
                drawnPoints.pop_back();
                // Removing a point in the route's end cell takes that cell off the route too, but
                // at least one cell remains. startDrawnNode is lowered with it so that it stays a
                // valid route index.
                if (Vec3ToGridCell(removed) == end && placementPath->Length() >= 2) {
                    placementPath->removeLastCell();
                    startDrawnNode = std::min(startDrawnNode, placementPath->Length() - 1);
                    end = placementPath->lastCell();
                }
            }
            a = distance(p, drawnPoints.back());
            break;
        }
        // Drops hooks: while the point before last is nearer to the pointer, the last one is a
        // detour. With points at 0 and 2 on a line and the pointer at 0.5, the distances are 0.5
        // and 1.5, so the point at 2 goes.
        while (drawnPoints.size() >= 2 && distance(p, drawnPoints[drawnPoints.size() - 2]) < a) {
            drawnPoints.pop_back();
            a = distance(p, drawnPoints.back());
        }
    }
    strokeCell = Vec3ToGridCell(drawnPoints.back());
    bool blocked = a < minimumDistance || !strokeCell || LineHelper::shotBlocked(*strokeCell, *cellTo);
    if (blocked) {
        // Commit what was drawn and bridge to the new cell, shortening the route while the bridge is too
        // long.
        auto r = currPath();
        // Each round gives up one route cell and searches a new bridge from the new end, so the
        // loop is bound to finish. Giving up here leaves placementPath uncommitted, since r is a
        // copy.
        for (;;) {
            if (r->physicalLength() + bridge->physicalLength() <= pathLengthLimit) {
                commit(r, *bridge);
                break;
            }
            if (r->Length() < 2) return;
            r->removeLastCell();
            bridge = route(*r->lastCell(), *cellTo);
            if (!bridge) return;
        }
    }
    drawnPoints.push_back(p);
    // The new point can still lead over the limit on open ground. This time a cell is removed
    // before the first bridge is tried, because r already includes the new point.
    if (drawnPoints.size() >= 2 && currentLength() > pathLengthLimit) {
        auto r = currPath();
        for (;;) {
            r->removeLastCell();
            if (r->Length() == 0) return;
            bridge = route(*r->lastCell(), *cellTo);
            if (!bridge) return;
            if (r->physicalLength() + bridge->physicalLength() <= pathLengthLimit) break;
            if (r->Length() < 2) return;
        }
        commit(r, *bridge);
        // The commit rebuilt the stroke from route cells, which discarded the point pushed above.
        drawnPoints.push_back(p);
    }
    BuildVertices();
}

// With fewer than two points there is no direction to draw, and the previous mesh stays as it is.
void DrawnPath::BuildVertices() {
    if (drawnPoints.size() < 2) return;
    const int32_t n = std::max(meshCurvePoints, 2);
    leftVertices.assign(size_t(n), {});
    rightVertices.assign(size_t(n), {});
    engine::Spline spline(drawnPoints);
    auto flat = [](engine::Vector3 v) { return engine::Vector3{v.x, curveYPos, v.z}; };
    for (int32_t k = 0; k < n; ++k) {
        // Each sample takes its direction from a point 0.0001 further on, so the last one stops at
        // 0.9999 to have something ahead of it. With n = 5 the samples lie at 0, 0.2, 0.4, 0.6 and
        // 0.9999.
        float at = k == 0 ? 0.0f : k == n - 1 ? 0.9999f : float(k) / float(n);
        float toward = k == 0 ? 0.0001f : k == n - 1 ? 1.0f : float(k) / float(n) + 0.0001f;
        engine::Vector3 p = flat(spline.PointAt(at));
        engine::Vector3 d = (flat(spline.PointAt(toward)) - p).normalized();
        // The direction turned a quarter in the ground plane: for a stroke along +z it is (1, 0,
        // 0), which puts leftVertices on the +x side.
        engine::Vector3 clockwise{d.z, 0, -d.x};
        leftVertices[size_t(k)] = p + clockwise * (curveWidth / 2);
        rightVertices[size_t(k)] = p - clockwise * (curveWidth / 2);
    }
    myMeshFilter.SetStrip(leftVertices, rightVertices, false);
}
