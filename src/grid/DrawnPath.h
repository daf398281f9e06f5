#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "grid/GridMeshData.h"

class CharacterPlacementPath;
class GridCell;

// A tool for laying a move by drawing it with the finger: the ground points under the pointer become a
// stroke, kept inside the allowed cells, away from blocked lines and within a length limit, drawn as a flat
// ribbon, and turned into a placement path on release. It also carries the cell picking that the planning
// tools use every frame.
class DrawnPath : public engine::Component {
public:
    static constexpr float curveYPos = -0.4f;
    // The pointer's ray: how far it reaches, and the layers it sees (the passable-grid layer only).
    static constexpr float pointerRayLength = 1000;
    static constexpr int32_t onlyPassableGrid = 256;

    int32_t meshCurvePoints = 500;
    float curveWidth = 0.2f;
    float minimumDistance = 0.3f;
    std::vector<engine::Vector3> drawnPoints;
    std::vector<engine::Vector3> leftVertices;
    std::vector<engine::Vector3> rightVertices;
    GridMeshData myMeshFilter;
    std::shared_ptr<CharacterPlacementPath> placementPath;
    bool fingerDown = false;
    int32_t startDrawnNode = 0;
    float pathLengthLimit = 10;
    std::vector<GridCell*> allowedCells;

    // The cell under a world point: (point - first cell position) / cell size, each axis rounded half to
    // even; none off the grid.
    static GridCell* Vec3ToGridCell(engine::Vector3 pos);
    // The ground-plane distance from the point to the cell's world point.
    static float distanceFromGridCell(engine::Vector3 pos, const GridCell& g);
    // The cell of the list nearest to the point in the ground plane; the first of equals wins.
    static GridCell* closestCell(engine::Vector3 pos, const std::vector<GridCell*>& cells);

    void StartDrawing(engine::Vector3 startingPoint);
    void StartDrawing(const std::vector<engine::Vector3>& previousPoints);
    void StartDrawing(std::shared_ptr<CharacterPlacementPath> cpp, float maxLength,
                      std::vector<GridCell*> allowed);
    // Once per frame: the rebuilt placement path on the frame the pointer is released, else none.
    std::shared_ptr<CharacterPlacementPath> Tick();
    // One frame's stroke step with the pointer over the given ground point.
    void drawTo(engine::Vector3 groundPoint);
    void ClearMesh();
    std::shared_ptr<CharacterPlacementPath> RebuildPath();
    std::shared_ptr<CharacterPlacementPath> currPath() const;
    void addPlacementsToCurrPath(const CharacterPlacementPath& pathToAdd);
    float currentLength() const;
    void BuildVertices();

protected:
    // The ribbon is drawn on the component's own object, in the planned paths' look.
    void Awake() override;

private:
    void foldStroke(CharacterPlacementPath& route) const;
    // Makes the route the committed one and bridges on to the new cell along `bridge` (less its end).
    void commit(std::shared_ptr<CharacterPlacementPath> route, CharacterPlacementPath& bridge);
    void strokeFromRoute(const CharacterPlacementPath& route);
    // The ground point under the pointer (the pointer filter's last position), from the battle camera's
    // ray against the passable-grid layer; none without a battle camera or a hit.
    std::optional<engine::Vector3> pointerGroundHit() const;
};
