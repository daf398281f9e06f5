/*
 * Builds a spline through a mover's route points and moves the mover's body along it tick by tick.
 * buildCurve places the nodes and cuts the curve into spans; the tick forms then raise pointOnPath
 * and use up pathSegments from the front, while pathSegmentsArray stays whole for time queries.
 * The cell-ahead test works out the same step without taking it and leaves its point behind for
 * the tick that follows. BuildVertices draws the route from the placements as a ribbon with tips,
 * and destroyLine takes that drawing away again.
 */
#include "grid/CurvedPath.h"

#include <bit>
#include <cmath>
#include <cstdlib>

#include "combat/Character.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/PathMarkers.h"
#include "grid/PathNodeGraphic.h"
#include "mission/BattleView.h"
#include "mission/GameRecording.h"
#include "shell/PoolManager.h"

namespace {
constexpr float kDegrees = 57.29578f;

// Picks the object that recorded ticks move: the character's virtuaMan while that handle resolves,
// otherwise its ordinary game object.
engine::Object& simulationBody(Character& c) {
    if (engine::Object* body = c.place.virtuaMan.get()) return *body;
    return *c.gameObject();
}

// The desired direction jumps to the target at once, while the shown direction eases toward it.
// With a recordingDeltaTime of 0.02 the blend is 0.1, so a view 90 degrees off turns 9 degrees in
// this call.
void turnView(Character& c, float target) {
    c.sight.desiredDirectionOfView = Character::WrapFacing(target);
    c.sight.directionOfView = Character::WrapFacing(
        engine::Mathf::LerpAngle(c.sight.directionOfView, target, GameRecording::recordingDeltaTime * 5));
}

void setHeight(engine::Object& body, float y) {
    engine::Vector3 p = body.transform().position();
    p.y = y;
    body.transform().setPosition(p);
}
}  // namespace

// The placements are copied only with useRotations, so later changes to the caller's placements do
// not reach this curve. BuildVertices reads those copies, which means generateMesh draws something
// only together with useRotations.
CurvedPath::CurvedPath(const std::vector<std::shared_ptr<CharacterPlacement>>& cps, bool generateMesh,
                       bool useRotations)
    : usingRotations(useRotations) {
    noControlPointNodes.reserve(cps.size());
    if (usingRotations) placements.reserve(cps.size());
    for (const auto& cp : cps) {
        engine::Vector3 p = cp->cell->position();
        p.y = -0.5f;
        noControlPointNodes.push_back(p);
        if (usingRotations) placements.push_back(std::make_shared<CharacterPlacement>(cp->copy()));
    }
    if (!cps.empty()) lastRotation = cps.back()->rot;
    buildCurve();
    if (generateMesh) BuildVertices();
}

CurvedPath::CurvedPath(std::vector<engine::Vector3> points) : noControlPointNodes(std::move(points)) {
    rotationNoControlPointNodes.reset();
    buildCurve();
}

// Route points become nodes at height 0.01 and the control points between them lie at height 0.
// Everything derived from the nodes is rebuilt here too, but pointOnPath is left alone.
void CurvedPath::buildCurve() {
    nodes.clear();
    // A node per point and at most two control points between each pair.
    nodes.reserve(noControlPointNodes.size() * 3);
    if (!noControlPointNodes.empty()) {
        engine::Vector3 first = noControlPointNodes.front();
        nodes.push_back({first.x, 0.01f, first.z});
    }
    for (size_t i = 1; i < noControlPointNodes.size(); ++i) {
        engine::Vector3 p = noControlPointNodes[i - 1], q = noControlPointNodes[i];
        float dx = q.x - p.x, dz = q.z - p.z;
        float d = engine::Vector3::Distance(p, q);
        // A pair up to 6.5 apart gets one control point at its middle: (0,0) to (4,0) in x and z
        // gives (2,0).
        if (d <= 6.5f) {
            nodes.push_back({p.x + dx * 0.5f, 0, p.z + dz * 0.5f});
        } else if (dx == 0 || std::fabs(dz / dx) >= 1) {
            // Mostly along z (or exactly diagonal): the two control points split the z run in quarters.
            nodes.push_back({p.x + dx * 0.5f, 0, p.z + dz * 0.25f});
            nodes.push_back({p.x + dx * 0.5f, 0, p.z + dz * 0.75f});
        } else {
            // Mostly along x, the x run is split in quarters instead. From (0,0) to (8,4) the
            // distance is about 8.9 and the slope 0.5, so the control points are (2,2) and (6,2)
            // and the curve passes from one row to the other in between.
            nodes.push_back({p.x + dx * 0.25f, 0, p.z + dz * 0.5f});
            nodes.push_back({p.x + dx * 0.75f, 0, p.z + dz * 0.5f});
        }
        nodes.push_back({q.x, 0.01f, q.z});
    }
    spline_ = engine::Spline(nodes);
    // The remembered point belongs to the old spline; kept, it could be handed out for the same
    // fraction on the new one.
    aheadFraction_.reset();
    const size_t n = nodes.size();
    pathLength = n >= 2 ? spline_.Length() : 0;
    normalizedPathLength = n >= 2 ? pathLength / float(n - 1) : 0;
    pathSegments.clear();
    pathSegmentsArray.clear();
    pathSegmentsArray.reserve(n > 0 ? n - 1 : 0);
    // Each span owns an equal share of the fraction, whatever its length, and the distortion makes
    // up for that. With a pathLength of 6 over spans of 2 and 4, normalizedPathLength is 3 and the
    // distortions are 1.5 and 0.75. At the same speed the first half of the fraction then takes
    // half as long as the second, just as the lengths ask.
    for (size_t i = 0; i + 1 < n; ++i) {
        SplineSegment span;
        span.length = engine::Spline::Length(nodes[i], nodes[i + 1]);
        span.startPercentage = float(i) / float(n - 1);
        span.endPercentage = float(i + 1) / float(n - 1);
        // Two nodes on the same point (a route through the same spot twice) make a span of no length: it is
        // crossed at once instead of dividing by its length.
        span.distortion = span.length > 0 ? normalizedPathLength / span.length : 0;
        pathSegments.push_back(span);
        pathSegmentsArray.push_back(span);
    }
}

// Headings are in degrees, with 0 along +z and 90 along +x. A step toward -x gives -90 and comes
// back as 270 when angleAlongPath is 0. Height differences play no part.
float CurvedPath::headingAlongCurve(engine::Vector3 from, engine::Vector3 to) const {
    float heading = std::atan2(to.x - from.x, to.z - from.z) * kDegrees + angleAlongPath;
    return heading < 0 ? heading + 360.0f : heading;
}

// Drops at most one span per call, and only once the progress is strictly beyond its end; a mover
// exactly on the boundary still counts as on the old span.
bool CurvedPath::dropPassedSpan() {
    if (!pathSegments.empty() && pointOnPath > pathSegments.front().endPercentage) pathSegments.pop_front();
    return !pathSegments.empty();
}

// Needs a head span, so callers ask dropPassedSpan first. With dt 0.02, speed 0.5 and distortion
// 1.5, the progress grows by 0.015; it is capped at 1, the end of the curve.
void CurvedPath::stepAlongHead(float speed, float dt) {
    const SplineSegment& head = pathSegments.front();
    if (head.length > 0) {
        pointOnPath = std::min(pointOnPath + dt * speed * head.distortion, 1.0f);
        return;
    }
    // The progress jumps to the span's end but never moves backward. The span is removed here
    // because dropPassedSpan would keep it while the progress merely equals its end.
    pointOnPath = std::min(std::max(pointOnPath, head.endPercentage), 1.0f);
    pathSegments.pop_front();
}

// Searching from indexVisited onward keeps a route that crosses or retraces itself from matching a
// placement already passed. The cached cell positions are refreshed only when the number of
// placements changes, so swapping placements one for one would leave them stale.
size_t CurvedPath::nearestPlacementAhead(engine::Vector3 at) {
    if (placementSpots_.size() != placements.size()) {
        placementSpots_.clear();
        for (const auto& placement : placements) placementSpots_.push_back(placement->cell->position());
    }
    size_t best = size_t(indexVisited);
    float bestDistance = 0;
    for (size_t i = size_t(indexVisited); i < placements.size(); ++i) {
        const float d = engine::Vector3::Distance(placementSpots_[i], at);
        if (i == size_t(indexVisited) || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Returns true while there is curve left to walk. The progress is raised first, then the body is
// placed, and the headings are taken from the new position.
bool CurvedPath::advance(float speed, Character& charMan, float dt, engine::Object& body, bool followView) {
    if (pointOnPath >= 1 || nodes.size() < 2 || pathSegments.empty()) return false;
    if (dropPassedSpan()) stepAlongHead(speed, dt);
    if (speed > 0) {
        body.transform().setPosition(pointAtStep(pointOnPath));
        // Near the end there is no room for the 0.01 look ahead, so the last move direction and
        // view target stay as they were.
        if (pointOnPath < 0.99f) {
            engine::Vector3 at = body.transform().position();
            float motion = headingAlongCurve(at, pointAt(pointOnPath + 0.01f));
            charMan.sight.directionOfMove = motion;
            if (usingRotations && !placements.empty()) {
                const size_t best = nearestPlacementAhead(at);
                if (best < placements.size()) {
                    // The index can only grow, which makes each later search start at the furthest
                    // placement reached so far.
                    indexVisited = std::max(indexVisited, int32_t(best));
                    turnView(charMan, placements[best]->rot);
                }
            } else if (!usingRotations) {
                // Without followView the target is the current view itself, so the mover keeps
                // looking where it looked.
                turnView(charMan, followView ? motion : charMan.sight.directionOfView);
            }
        }
        // The spline runs at about ground height while bodies stand at -0.5. This has to follow
        // setPosition, which writes the curve's own height.
        setHeight(body, -0.5f);
    }
    return pointOnPath < 1;
}

// The view turns before the end test, so a mover that has finished its curve still goes on turning
// toward the rotation. The move direction comes from the positions before and after the step
// rather than from a look ahead.
bool CurvedPath::advanceToward(float speed, Character& charMan, float rotation, float dt,
                               engine::Object& body) {
    turnView(charMan, rotation);
    if (pointOnPath >= 1 || pathSegments.empty()) return false;
    if (dropPassedSpan()) {
        engine::Vector3 before = body.transform().position();
        stepAlongHead(speed, dt);
        if (speed > 0) {
            body.transform().setPosition(pointAtStep(pointOnPath));
            setHeight(body, -0.5f);
            charMan.sight.directionOfMove = headingAlongCurve(before, body.transform().position());
        }
    }
    return pointOnPath < 1;
}

bool CurvedPath::Tick(float speed, Character& charMan) {
    return advance(speed, charMan, GameRecording::recordingDeltaTime, simulationBody(charMan), true);
}

bool CurvedPath::Tick(float speed, Character& charMan, float rotation) {
    return advanceToward(speed, charMan, rotation, GameRecording::recordingDeltaTime,
                         simulationBody(charMan));
}

// The forms before the first turn always move the game object itself, never virtuaMan, and take
// their progress from the caller's dt instead of the recording step.
bool CurvedPath::TickPreFirstTurn(float speed, Character& charMan, float dt) {
    return advance(speed, charMan, dt, *charMan.gameObject(), false);
}

bool CurvedPath::TickPreFirstTurn(float speed, Character& charMan, float rotation, float dt) {
    return advanceToward(speed, charMan, rotation, dt, *charMan.gameObject());
}

// Repeats the arithmetic of stepAlongHead without changing the progress or the spans, so the two
// must be kept in step. It works with the present head even if that one is about to be dropped;
// when the tick then arrives at another fraction, pointAtStep simply computes the point afresh.
GridCell* CurvedPath::cellAfter(float speed, float dt) const {
    if (nodes.size() < 2 || pathSegments.empty() || !(speed > 0)) return nullptr;
    const SplineSegment& head = pathSegments.front();
    float fraction = head.length > 0 ? std::min(pointOnPath + dt * speed * head.distortion, 1.0f)
                                     : std::min(std::max(pointOnPath, head.endPercentage), 1.0f);
    GridManager* manager = GridManager::gridManager.get();
    if (!manager) return nullptr;
    aheadPoint_ = pointAt(fraction);
    aheadFraction_ = std::bit_cast<uint32_t>(fraction);
    return manager->closestCell(aheadPoint_);
}

// The fractions are compared bit by bit, so a remembered point is used only for exactly the
// fraction it was computed from. An empty aheadFraction_ matches nothing.
engine::Vector3 CurvedPath::pointAtStep(float t) const {
    return aheadFraction_ == std::bit_cast<uint32_t>(t) ? aheadPoint_ : pointAt(t);
}

GridCell* CurvedPath::cellWouldMoveTo(float speed) const {
    return cellAfter(speed, GameRecording::recordingDeltaTime);
}

GridCell* CurvedPath::cellWouldMoveToPreFirstTurn(float speed, float dt) const {
    return cellAfter(speed, dt);
}

// Here speed is a distance per unit of time, and the walk is measured from the start of the curve,
// not from pointOnPath. With time 2, speed 1.5 and spans of 2 and 4, 3 units are covered: 1
// remains in the second span, giving fraction 0.5 + 0.25 * 0.5 = 0.625.
engine::Vector3 CurvedPath::positionAtTime(float time, float speed, bool& successful,
                                           float& yRotation) const {
    successful = false;
    yRotation = 0;
    float remaining = time * speed;
    for (const SplineSegment& span : pathSegmentsArray) {
        if (remaining < span.length) {
            float fraction = span.startPercentage +
                             (remaining / span.length) * (span.endPercentage - span.startPercentage);
            engine::Vector3 p = pointAt(fraction);
            // Within 0.01 of the end the heading is measured from a point behind instead of one
            // ahead, so both samples stay on the curve.
            yRotation = fraction + 0.01f >= 1 ? headingAlongCurve(pointAt(fraction - 0.01f), p)
                                              : headingAlongCurve(p, pointAt(fraction + 0.01f));
            successful = true;
            return p;
        }
        remaining -= span.length;
    }
    // The time reaches beyond the last span. The zero vector is a real position as well, so
    // callers have to go by `successful`.
    return engine::Vector3::zero();
}

// Counts whole spans that have not been dropped yet, including the walked part of the head, so the
// result falls in steps rather than smoothly.
float CurvedPath::lengthAlongPath() const {
    float length = 0;
    for (const SplineSegment& span : pathSegments) length += span.length;
    return length;
}

// Samples the curve at steps of 0.01 and records each change of cell, with the heading at that
// sample as the facing. Without a manager or a grid the returned path is empty, never null.
std::shared_ptr<CharacterPlacementPath> CurvedPath::toCharacterPlacementPath(bool /*showActive*/) const {
    auto path = std::make_shared<CharacterPlacementPath>();
    GridManager* manager = GridManager::gridManager.get();
    if (!manager || !manager->hasGrid()) return path;
    GridCell* last = nullptr;
    for (float t = 0; t <= 1; t += 0.01f) {
        engine::Vector3 p = pointAt(t);
        GridCell* cell = manager->closestCell(p);
        if (!cell || cell == last) continue;
        const float facing = headingAlongCurve(p, pointAt(t + 0.01f));
        auto append = [&](GridCell* c) {
            if (c) path->AddPlace(std::make_shared<CharacterPlacement>(c, facing));
        };
        if (last) {
            // Samples can skip cells, so the gap is filled first along x and then along z. From
            // (2,2) to (5,4) this adds (3,2), (4,2) and (4,3), which leaves a diagonal step to the
            // target.
            int32_t x = last->xCoordinate, z = last->zCoordinate;
            const int32_t sx = cell->xCoordinate > x ? 1 : -1, sz = cell->zCoordinate > z ? 1 : -1;
            while (std::abs(cell->xCoordinate - x) > 1) append(manager->getCell(x += sx, z));
            while (std::abs(cell->zCoordinate - z) > 1) append(manager->getCell(x, z += sz));
            // A diagonal step gets a cell between, so that neighbours on the path share an edge.
            // In the example above (5,3) is tried first; if it is absent, impassable or already on
            // the path, (4,4) takes its place.
            if (std::abs(cell->xCoordinate - x) == 1 && std::abs(cell->zCoordinate - z) == 1) {
                GridCell* corner = manager->getCell(x + sx, z);
                if (!corner || !corner->isPassable() || path->isCellOnPath(corner))
                    corner = manager->getCell(x, z + sz);
                append(corner);
            }
        }
        // Coming back to the cell before last undoes the latest step instead of adding the same
        // cell again. The path then ends at this cell, so `last` is right in both cases.
        if (path->isSecondToLastCell(cell))
            path->removeLastCell();
        else
            append(cell);
        last = cell;
    }
    return path;
}

namespace {

// `centre` samples straight steps between the `corners`, step k's first sample at stepStart[k].
void RoundCorners(std::vector<engine::Vector3>& centre, const std::vector<size_t>& stepStart,
                  const std::vector<engine::Vector3>& corners, float half) {
    // A ribbon folds over itself on the inside of a bend tighter than half its width: the samples near
    // each turn are moved onto a curve from one step onto the next, wide enough where the steps allow.
    for (size_t k = 1; k + 1 < corners.size(); ++k) {
        const engine::Vector3 prev = corners[k - 1], at = corners[k], next = corners[k + 1];
        const engine::Vector3 a = (at - prev).normalized(), b = (next - at).normalized();
        const float cosTurn = engine::Vector3::Dot(a, b);
        // Turns of less than about one degree are left straight.
        if (cosTurn > 0.9999f) continue;
        // The curve's tightest radius is leg * cos^2(turn / 2) / sin(turn / 2).
        const float cosHalf2 = (1 + cosTurn) / 2, sinHalf = std::sqrt(std::max(0.0f, 1 - cosHalf2));
        // Solves the radius formula for a tightest radius of 1.5 times the half width. A
        // right-angled turn with half 0.1 wants 0.15 * 0.707 / 0.5, about 0.21, which the next
        // lines raise to 0.25. For a full reversal the divisor is nearly zero, so a huge value
        // stands in and the room decides.
        const float wanted = cosHalf2 > 1e-4f ? 1.5f * half * sinHalf / cosHalf2 : 1e9f;
        // Taking less than half of the shorter step keeps the curves of neighbouring corners
        // apart, so no sample is moved by two of them.
        const float room =
            0.45f * std::min(engine::Vector3::Distance(prev, at), engine::Vector3::Distance(at, next));
        const float leg = std::min(std::max(wanted, 0.25f), room);
        if (leg <= 0) continue;
        const engine::Vector3 p0 = at - a * leg, p2 = at + b * leg;
        auto onCurve = [&](float u) {
            return p0 * ((1 - u) * (1 - u)) + at * (2 * u * (1 - u)) + p2 * (u * u);
        };
        for (size_t r = stepStart[k - 1]; r < stepStart[k + 1]; ++r) {
            const float s = engine::Vector3::Distance(centre[r], at);
            if (s >= leg) continue;
            // Distance from the corner maps to the curve parameter: 0 where the curve begins, 0.5
            // at the corner and 1 where it ends. The samples therefore keep their order and join
            // the straight parts without a gap.
            const float u = r < stepStart[k] ? (leg - s) / (2 * leg) : (leg + s) / (2 * leg);
            centre[r] = onCurve(u);
        }
    }
}

}  // namespace

// Works from the placements rather than the spline, and needs at least two of them. Tips are
// appended and drawnLine is overwritten, so an earlier drawing has to be removed with destroyLine
// first.
void CurvedPath::BuildVertices() {
    if (placements.size() < 2) {
        lineTips.clear();
        return;
    }
    auto cellPoint = [](const GridCell& cell) {
        engine::Vector3 p = cell.position();
        p.y = curveYPos;
        return p;
    };
    const GridCell& first = *placements[0]->cell;
    const GridCell& second = *placements[1]->cell;
    const GridCell& lastCell = *placements.back()->cell;
    const GridCell& secondLast = *placements[placements.size() - 2]->cell;
    auto addTip = [&](const GridCell& at, float yaw) {
        PathNodeGraphic* tip = PathMarkers::Spawn("PathTip", cellPoint(at), {-90, yaw, 0});
        tip->SetActive(true);
        tip->SetEnabled(true);
        lineTips.push_back(tip);
    };
    addTip(first, second.angleToFaceCell(first) + 90);
    addTip(lastCell, lastCell.angleToFaceCell(secondLast) - 90);

    // The centre line: 25 samples per cell along each step; the first and last steps leave room for the
    // tips.
    std::vector<engine::Vector3> centre;
    std::vector<size_t> stepStart;  // the first sample of each step
    std::vector<engine::Vector3> corners;
    for (const auto& place : placements) corners.push_back(cellPoint(*place->cell));
    for (size_t i = 0; i + 1 < placements.size(); ++i) {
        stepStart.push_back(centre.size());
        const engine::Vector3 c = corners[i], d = corners[i + 1];
        const int l = engine::Mathf::RoundToInt(engine::Vector3::Distance(c, d) * 25);
        // The first step skips 14 samples and the last one stops 12 short. A route of just two
        // cells one unit apart has 25 samples, so j would run from 14 to 13 and no ribbon remains
        // between the tips.
        const int from = i == 0 ? 14 : 0;
        const int to = i + 2 == placements.size() ? l - 12 : l;
        for (int j = from; j < to; ++j) centre.push_back(c + (d - c) * (float(j) / float(l)));
    }
    // The closing entry gives the last step an end: RoundCorners reads stepStart[k + 1] for the
    // last inner corner too.
    stepStart.push_back(centre.size());
    RoundCorners(centre, stepStart, corners, curveWidth / 2);
    GridMeshData::StripEdges(centre, curveWidth, leftVertices, rightVertices);
    // With no ribbon to show, the tips stand alone and no line object is created.
    if (leftVertices.empty()) return;
    ribbon.SetStrip(leftVertices, rightVertices, true);
    // The ribbon hangs under the pools, where the path markers rest.
    PoolManager* pools = PoolManager::p.get();
    engine::Object* line = engine::Object::Create("LineRenderer", pools ? pools->gameObject() : nullptr);
    drawnLine = line;
    drawnLineGraphic = line->AddComponent<PathNodeGraphic>();
    // The object draws its own copy: the ribbon is rebuilt with the next line.
    BattleView::Get().showMesh(*line, ribbon);
    drawnLineGraphic->SetActive(true);
}

// The line object is destroyed, but the tips go back to PathMarkers for reuse. The handles are
// cleared afterwards, so a second call finds nothing to do.
void CurvedPath::destroyLine() {
    if (engine::Object* line = drawnLine.get()) engine::Object::Destroy(line);
    drawnLine.reset();
    drawnLineGraphic.reset();
    for (auto& tip : lineTips) PathMarkers::Return(tip.get());
    lineTips.clear();
}

void CurvedPath::setDrawnActive(bool isActive) {
    if (PathNodeGraphic* graphic = drawnLineGraphic.get()) graphic->SetActive(isActive);
    for (auto& tip : lineTips)
        if (tip) tip->SetActive(isActive);
}

std::vector<GridDebugLine> CurvedPath::DrawPath(engine::Color c) const {
    std::vector<GridDebugLine> lines;
    if (nodes.size() >= 2) {
        std::vector<engine::Vector3> points = spline_.DrawPoints();
        for (size_t i = 1; i < points.size(); ++i) lines.push_back({points[i - 1], points[i], c});
    }
    const engine::Color magenta{1, 0, 1, 1};
    // Draws the ribbon's starting edge across. Both sides are read with the same index, so
    // leftVertices and rightVertices must have equal lengths.
    if (!leftVertices.empty()) lines.push_back({leftVertices[0], rightVertices[0], magenta});
    for (size_t i = 1; i < leftVertices.size(); ++i) {
        lines.push_back({leftVertices[i - 1], leftVertices[i], magenta});
        lines.push_back({rightVertices[i - 1], rightVertices[i], magenta});
    }
    return lines;
}

// Applies the rotation that carries the forward axis onto `by`, so a vector along forward comes
// out pointing along `by`.
engine::Vector3 CurvedPath::RotateByVector3(engine::Vector3 rotateMe, engine::Vector3 by) {
    return engine::Quaternion::FromToRotation(engine::Vector3::forward(), by) * rotateMe;
}
