/*
 * Checks the geometry and materials of what is drawn for paths, finger strokes, rotation markers
 * and grenade flights. The path and stroke tests build a ribbon on a small grid or from given
 * points, fetch the mesh from the drawn object and pass it to a shared checker that walks it row
 * by row. The marker test reads materials after a frame has run, while the grenade test sets the
 * playback clock itself and ticks the throw event. Grids must outlive the paths built on them,
 * since placements are made from the addresses of their cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/equipment/Grenade.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/DrawnPath.h"
#include "grid/PathMarkers.h"
#include "grid/PathNodeGraphic.h"
#include "grid/PulsingRotationNode.h"
#include "mission/PlaybackShow.h"
#include "mission/RecEventThrowGrenade.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using engine::Vector3;

// A drawn ribbon must be a flat strip of quads `width` across: row r is vertices 2r and 2r + 1, the row's
// two points lie square to the path's direction there, each quad between rows is covered by two triangles
// that share its diagonal and face up (a triangle facing down is culled, leaving a sawtooth), and
// consecutive rows lie within `rowStep` along the path, so no join leaves a gap. `square` is how far off
// square to the path a row may be where the path is sampled coarsely.
void ExpectFlatStrip(const engine::Mesh& mesh, float width, float height, const std::string& what,
                     float rowStep = 0.1f, float square = 0.02f) {
    const std::vector<Vector3>& v = mesh.vertices();
    const std::vector<int32_t> tris = mesh.triangles();
    // A failed ASSERT leaves only this helper and the calling test goes on. It still guards the
    // indexing below, which relies on whole rows and six indices per quad.
    ASSERT_EQ(v.size() % 2, 0u) << what;
    const size_t rows = v.size() / 2;
    ASSERT_GE(rows, 2u) << what;
    // Three rows, for example, enclose two quads and need 12 indices.
    ASSERT_EQ(tris.size(), (rows - 1) * 6) << what;
    auto mid = [&](size_t r) { return (v[2 * r] + v[2 * r + 1]) * 0.5f; };
    for (size_t r = 0; r < rows; ++r) {
        EXPECT_NEAR(v[2 * r].y, height, 1e-5f) << what;
        EXPECT_NEAR(v[2 * r + 1].y, height, 1e-5f) << what;
        EXPECT_NEAR(Vector3::Distance(v[2 * r], v[2 * r + 1]), width, 1e-4f) << what << " row " << r;
        // The direction at a row runs from the row before it to the row after it, so a bend is
        // judged by its average heading. The first and last rows have one neighbour and use
        // themselves as the other end.
        const Vector3 along = (mid(std::min(r + 1, rows - 1)) - mid(r > 0 ? r - 1 : 0)).normalized();
        // Both vectors have unit length, so the dot product is the sine of the angle off square:
        // 0.02 allows about 1.1 degrees, 0.1 about 5.7.
        EXPECT_NEAR(Vector3::Dot(along, (v[2 * r] - v[2 * r + 1]).normalized()), 0, square)
            << what << " row " << r;
    }
    for (size_t q = 0; q + 1 < rows; ++q) {
        EXPECT_LT(Vector3::Distance(mid(q), mid(q + 1)), rowStep) << what << " gap after row " << q;
        // Quad q lies between rows q and q + 1, so its corners are c to c + 3: quad 3 may use
        // vertices 6 to 9 and no others.
        const int32_t c = int32_t(2 * q);
        std::vector<int32_t> corners;
        for (size_t k = 0; k < 6; ++k) {
            const int32_t i = tris[q * 6 + k];
            EXPECT_TRUE(i >= c && i <= c + 3) << what << " quad " << q;
            if (std::find(corners.begin(), corners.end(), i) == corners.end()) corners.push_back(i);
        }
        // Six indices that name all four corners leave two repeats, which are the ends of the
        // shared diagonal. Fewer corners would mean that part of the quad is left open.
        EXPECT_EQ(corners.size(), 4u) << what << " quad " << q;
        for (size_t t = 0; t < 2; ++t) {
            const size_t at = q * 6 + t * 3;
            const Vector3 a = v[size_t(tris[at])], b = v[size_t(tris[at + 1])], d = v[size_t(tris[at + 2])];
            // The cross product is twice the triangle's area. For half of a flat quad 0.2 wide and
            // 0.08 long that is 0.016, against a limit of 0.004, which leaves room for quads
            // skewed by a bend.
            const Vector3 n = Vector3::Cross(b - a, d - a);
            // Facing up, and not a sliver: half the quad's area or near it.
            EXPECT_GT(n.y, 0.25f * width * Vector3::Distance(mid(q), mid(q + 1))) << what << " quad " << q;
        }
    }
    // The stored normals are separate data from the winding checked above, so correct triangles do
    // not prove them right.
    for (const Vector3& n : mesh.normals()) EXPECT_GT(n.y, 0.999f) << what;
}

class PathRibbonDrawTest : public GridTest {
protected:
    // Cells are given as x and z. Each placement receives the address of a grid cell, so the grid
    // has to live longer than the route.
    std::vector<std::shared_ptr<CharacterPlacement>> route(AsciiGrid& grid,
                                                           std::vector<std::pair<int, int>> cells) {
        std::vector<std::shared_ptr<CharacterPlacement>> out;
        for (auto [x, z] : cells) out.push_back(std::make_shared<CharacterPlacement>(&grid.at(x, z), 0.f));
        return out;
    }
};

TEST_F(PathRibbonDrawTest, TheRibbonIsDrawnOnItsLineObjectInThePathsLook) {
    AsciiGrid grid(std::vector<std::string>(6, "......"));
    CurvedPath path(route(grid, {{1, 1}, {1, 2}, {1, 3}}), true, true);
    ASSERT_TRUE(path.drawnLine);
    engine::Object& line = *path.drawnLine;
    EXPECT_EQ(line.name(), "LineRenderer");
    auto* renderer = line.GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer);
    const engine::Mesh& mesh = *line.GetComponent<engine::MeshFilter>()->sharedMesh;
    EXPECT_EQ(size_t(mesh.vertexCount()), path.ribbon.vertices.size());
    EXPECT_EQ(mesh.triangles().size(), path.ribbon.triangles.size());

    // The material is compared with what loading the same name returns, so the renderer has to
    // hold that shared material and not a copy of its own.
    EXPECT_EQ(renderer->sharedMaterial(), engine::Materials::Load("pathActive"));
    path.setDrawnActive(false);
    EXPECT_EQ(renderer->sharedMaterial(), engine::Materials::Load("pathIdle"));
    path.drawnLineGraphic->SetEnabled(false);
    EXPECT_FALSE(renderer->enabled());
    path.destroyLine();
}

TEST_F(PathRibbonDrawTest, ThePlannedRibbonIsAFlatStripAlongEveryStepAndTurn) {
    AsciiGrid grid(std::vector<std::string>(8, "........"));
    struct Route {
        const char* what;
        std::vector<std::pair<int, int>> cells;
    };
    // Between them the routes cover no turn, turns to both sides, a run back towards lower z, and
    // diagonal steps entered and left from straight ones.
    const Route routes[] = {
        {"straight", {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
        {"right then left", {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 4}, {3, 5}}},
        {"left then back", {{4, 1}, {4, 2}, {3, 2}, {2, 2}, {2, 1}, {2, 0}}},
        {"onto and off a diagonal", {{1, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 4}, {5, 4}}},
    };
    for (const Route& r : routes) {
        CurvedPath path(route(grid, r.cells), true, true);
        ASSERT_TRUE(path.drawnLine) << r.what;
        const engine::Mesh& mesh = *path.drawnLine->GetComponent<engine::MeshFilter>()->sharedMesh;
        ExpectFlatStrip(mesh, path.curveWidth, CurvedPath::curveYPos, r.what);
        // The strip runs from the first tip's gap to the last one's.
        const Vector3 first = grid.at(r.cells.front().first, r.cells.front().second).position();
        const Vector3 last = grid.at(r.cells.back().first, r.cells.back().second).position();
        const auto& v = mesh.vertices();
        // Height is left out because the ribbon lies at its own fixed height, which would
        // otherwise add to the distance from the cell.
        auto flatDistance = [](Vector3 a, Vector3 b) {
            return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
        };
        // The strip starts 14 / 25 = 0.56 from the first cell's centre and stops 13 / 25 = 0.52
        // short of the last one's, so the two ends are not symmetric.
        EXPECT_NEAR(flatDistance((v[0] + v[1]) * 0.5f, first), 14.0f / 25, 1e-3f) << r.what;
        EXPECT_NEAR(flatDistance((v[v.size() - 2] + v.back()) * 0.5f, last), 13.0f / 25, 1e-3f) << r.what;
        path.destroyLine();
    }
}

TEST_F(PathRibbonDrawTest, AFingerStrokesRibbonIsDrawnOnItsObjectAndGoesWithTheStroke) {
    AsciiGrid grid(std::vector<std::string>(6, "......"));
    auto* stroke = engine::Object::Create("Stroke")->AddComponent<DrawnPath>();
    auto* renderer = stroke->gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->sharedMaterial(), engine::Materials::Load("pathActive"));
    stroke->meshCurvePoints = 20;
    // The straight lines between these points measure 1 + 1.41 = 2.41, about 0.13 for each of the
    // 19 steps between rows. That exceeds the checker's default row step of 0.1, hence the wider
    // limits passed below.
    stroke->StartDrawing(std::vector<engine::Vector3>{{1, 0, 1}, {1, 0, 2}, {2, 0, 3}});
    stroke->BuildVertices();
    RunFrames(1);
    const engine::Mesh& mesh = *stroke->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh;
    EXPECT_EQ(mesh.vertexCount(), 40);
    // 20 rows of two vertices make 40, and the 19 quads between them take six indices each, 114 in
    // all.
    EXPECT_EQ(mesh.triangles().size(), size_t(19 * 6));
    // Flat at the path height, 0.2 across.
    for (const engine::Vector3& v : mesh.vertices()) EXPECT_FLOAT_EQ(v.y, DrawnPath::curveYPos);
    // 20 rows along a spline through the stroke's points, each square to the spline's own direction.
    ExpectFlatStrip(mesh, 0.2f, DrawnPath::curveYPos, "stroke", 0.35f, 0.1f);
    stroke->ClearMesh();
    RunFrames(1);
    // The reference was taken before the clearing, so this shows that the same mesh object is
    // emptied in place.
    EXPECT_EQ(mesh.vertexCount(), 0);
}

TEST_F(PathRibbonDrawTest, ARotationMarkerPulsesItsRenderers) {
    PathNodeGraphic* marker = PathMarkers::Spawn("pathNodeRotation", {1, -0.4f, 1}, {-90, 0, 0});
    ASSERT_TRUE(marker);
    auto* pulse = marker->gameObject()->GetComponent<PulsingRotationNode>();
    ASSERT_TRUE(pulse);
    // The pulse needs a frame to put its tint on the materials before they are read.
    RunFrames(1);
    for (engine::Renderer* r : marker->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
        const engine::Material& m = *r->sharedMaterial();
        EXPECT_EQ(m.GetColor("_TintColor"), pulse->tint);
        // The pulse brightens the marker's own colour rather than painting over it.
        const engine::Color base = m.color(), drawn = m.drawColor();
        // All three channels are scaled by the tint's red, so the tint is expected to be grey and
        // to keep the hue. The factor 2 makes a tint of 0.5 leave the base colour as it is.
        for (auto [b, d] : {std::pair{base.r, drawn.r}, {base.g, drawn.g}, {base.b, drawn.b}})
            EXPECT_NEAR(d, b * 2 * pulse->tint.r, 1e-4f) << m.name;
    }
    PathMarkers::Return(marker);
}

TEST_F(PathRibbonDrawTest, AThrownGrenadeDrawsItsFlightTrailUntilTheBlast) {
    auto* grenade = engine::Object::Create("Frag")->AddComponent<Grenade>();
    RecEventThrowGrenade toss;
    toss.thrownGrenade = grenade;
    toss.canActuallyThrowGrenade = true;
    toss.hasAudio = false;
    toss.releaseTime = 0.5f;
    toss.timeToExplode = 2;
    toss.maxHeight = 1;
    toss.start();
    // Starting the event draws nothing yet; the trail appears only once the ticks reach the
    // flight.
    EXPECT_FALSE(grenade->lineRenderer);
    for (float t : {0.5f, 0.6f, 0.7f, 0.8f}) {
        PlaybackShow::playbackSeconds = t;
        toss.tick();
    }
    ASSERT_TRUE(grenade->lineRenderer);
    EXPECT_TRUE(grenade->lineRenderer->enabled());
    // Four ticks from the release onwards must leave at least one point each.
    EXPECT_GE(grenade->lineRenderer->positionCount(), 4);
    // The newest point is where the grenade is.
    EXPECT_EQ(grenade->lineRenderer->GetPosition(0), grenade->transform().position());
    // The blast time counts on the playback clock and not from the release: 2.1 is past 2, but
    // would fall short of 0.5 + 2 = 2.5.
    PlaybackShow::playbackSeconds = 2.1f;
    toss.tick();
    EXPECT_TRUE(toss.hasEnded);
    // The trail is switched off but its renderer still exists, so it can be read after the event
    // has ended.
    EXPECT_FALSE(grenade->lineRenderer->enabled());
}

}  // namespace
