#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Spline.h"
#include "grid/CharacterPlacement.h"
#include "grid/GridDebugLine.h"
#include "grid/GridMeshData.h"

class Character;
class CharacterPlacementPath;
class GridCell;
class PathNodeGraphic;

// A mover's cell route turned into a smooth curve through the cells and control points between them. The
// mover's body advances along it a little every simulation tick; the same object draws the planned route as
// a flat ribbon with a tip at each end, tells where the mover will be after a time, and which cell the next
// tick reaches.
class CurvedPath {
public:
    // One span between two consecutive nodes. The distortion makes the mover cover equal distances in equal
    // times on spans of different lengths.
    struct SplineSegment {
        float startPercentage = 0;
        float endPercentage = 0;
        float length = 0;
        float distortion = 0;
    };

    static constexpr float curveYPos = -0.4f;

    CurvedPath(const std::vector<std::shared_ptr<CharacterPlacement>>& cps, bool generateMesh,
               bool useRotations);
    explicit CurvedPath(std::vector<engine::Vector3> points);
    CurvedPath(const CurvedPath&) = delete;
    CurvedPath& operator=(const CurvedPath&) = delete;

    float pathLength = 0;
    float normalizedPathLength = 0;
    float angleAlongPath = 0;
    std::deque<SplineSegment> pathSegments;
    std::vector<SplineSegment> pathSegmentsArray;
    float pointOnPath = 0;
    std::vector<engine::Vector3> nodes;
    std::vector<engine::Vector3> leftVertices;
    std::vector<engine::Vector3> rightVertices;
    std::vector<engine::Vector3> noControlPointNodes;
    std::optional<std::vector<engine::Vector3>> rotationNoControlPointNodes;
    std::vector<std::shared_ptr<CharacterPlacement>> placements;
    float curveWidth = 0.2f;
    float lastRotation = 0;
    engine::Ref<engine::Object> drawnLine;
    engine::Ref<PathNodeGraphic> drawnLineGraphic;
    std::vector<engine::Ref<PathNodeGraphic>> lineTips;
    bool usingRotations = false;
    int32_t indexVisited = 0;
    // The ribbon's mesh, drawn under drawnLine.
    GridMeshData ribbon;

    // speed is a fraction of the whole curve per second.
    bool Tick(float speed, Character& charMan);
    bool Tick(float speed, Character& charMan, float rotation);
    // The walk before the first turn, by the step `dt` its caller takes each frame.
    bool TickPreFirstTurn(float speed, Character& charMan, float dt);
    bool TickPreFirstTurn(float speed, Character& charMan, float rotation, float dt);
    GridCell* cellWouldMoveTo(float speed) const;
    // The cell ahead by the pre-first-turn walk's step `dt` (its controller takes no cell-ahead test).
    GridCell* cellWouldMoveToPreFirstTurn(float speed, float dt) const;
    engine::Vector3 positionAtTime(float time, float speed, bool& successful, float& yRotation) const;
    float lengthAlongPath() const;
    std::shared_ptr<CharacterPlacementPath> toCharacterPlacementPath(bool showActive) const;
    void BuildVertices();
    void destroyLine();
    void setDrawnActive(bool isActive);
    // The editor drawing: the curve in colour c, then the ribbon's edges in magenta.
    std::vector<GridDebugLine> DrawPath(engine::Color c) const;
    static engine::Vector3 RotateByVector3(engine::Vector3 rotateMe, engine::Vector3 by);

    engine::Vector3 pointAt(float fraction) const { return spline_.PointAt(fraction); }

private:
    void buildCurve();
    // One step of the tick forms: dt is the step, body the moved transform's object.
    bool advance(float speed, Character& charMan, float dt, engine::Object& body, bool followView);
    bool advanceToward(float speed, Character& charMan, float rotation, float dt, engine::Object& body);
    GridCell* cellAfter(float speed, float dt) const;
    // Drops the head span once passed; false when none is left.
    bool dropPassedSpan();
    // Progress for one step on the head span; a span of no length is crossed at once.
    void stepAlongHead(float speed, float dt);
    float headingAlongCurve(engine::Vector3 from, engine::Vector3 to) const;
    // The index of the placement from indexVisited on whose cell lies nearest `at` (the first of equals).
    size_t nearestPlacementAhead(engine::Vector3 at);

    // The point at fraction t, taken from the cell-ahead test when it looked at the same fraction: a mover's
    // step usually reaches just the point that test looked at.
    engine::Vector3 pointAtStep(float t) const;

    engine::Spline spline_{{}};
    // The last point the cell-ahead test took, and the fraction's bits (none while the curve is new).
    mutable engine::Vector3 aheadPoint_;
    mutable std::optional<uint32_t> aheadFraction_;
    // The placements' cell positions, taken at the first step: the mover looks for the nearest every tick.
    std::vector<engine::Vector3> placementSpots_;
};
