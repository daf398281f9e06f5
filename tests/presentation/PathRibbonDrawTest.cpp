#include <gtest/gtest.h>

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

class PathRibbonDrawTest : public GridTest {
protected:
    std::vector<std::shared_ptr<CharacterPlacement>> route(AsciiGrid& grid, std::vector<std::pair<int, int>> cells) {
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

    EXPECT_EQ(renderer->sharedMaterial(), engine::Materials::Load("pathActive"));
    path.setDrawnActive(false);
    EXPECT_EQ(renderer->sharedMaterial(), engine::Materials::Load("pathIdle"));
    path.drawnLineGraphic->SetEnabled(false);
    EXPECT_FALSE(renderer->enabled());
    path.destroyLine();
}

TEST_F(PathRibbonDrawTest, AFingerStrokesRibbonIsDrawnOnItsObjectAndGoesWithTheStroke) {
    AsciiGrid grid(std::vector<std::string>(6, "......"));
    auto* stroke = engine::Object::Create("Stroke")->AddComponent<DrawnPath>();
    auto* renderer = stroke->gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->sharedMaterial(), engine::Materials::Load("pathActive"));
    stroke->meshCurvePoints = 20;
    stroke->StartDrawing(std::vector<engine::Vector3>{{1, 0, 1}, {1, 0, 2}, {2, 0, 3}});
    stroke->BuildVertices();
    RunFrames(1);
    const engine::Mesh& mesh = *stroke->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh;
    EXPECT_EQ(mesh.vertexCount(), 40);
    EXPECT_EQ(mesh.triangles().size(), size_t(19 * 6));
    // Flat at the path height, 0.2 across.
    for (const engine::Vector3& v : mesh.vertices()) EXPECT_FLOAT_EQ(v.y, DrawnPath::curveYPos);
    EXPECT_NEAR(engine::Vector3::Distance(mesh.vertices()[0], mesh.vertices()[1]), 0.2f, 1e-4f);
    stroke->ClearMesh();
    RunFrames(1);
    EXPECT_EQ(mesh.vertexCount(), 0);
}

TEST_F(PathRibbonDrawTest, ARotationMarkerPulsesItsRenderers) {
    PathNodeGraphic* marker = PathMarkers::Spawn("pathNodeRotation", {1, -0.4f, 1}, {-90, 0, 0});
    ASSERT_TRUE(marker);
    auto* pulse = marker->gameObject()->GetComponent<PulsingRotationNode>();
    ASSERT_TRUE(pulse);
    RunFrames(1);
    for (engine::Renderer* r : marker->gameObject()->GetComponentsInChildren<engine::Renderer>())
        EXPECT_EQ(r->sharedMaterial()->GetColor("_TintColor"), pulse->tint);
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
    EXPECT_FALSE(grenade->lineRenderer);
    for (float t : {0.5f, 0.6f, 0.7f, 0.8f}) {
        PlaybackShow::playbackSeconds = t;
        toss.tick();
    }
    ASSERT_TRUE(grenade->lineRenderer);
    EXPECT_TRUE(grenade->lineRenderer->enabled());
    EXPECT_GE(grenade->lineRenderer->positionCount(), 4);
    // The newest point is where the grenade is.
    EXPECT_EQ(grenade->lineRenderer->GetPosition(0), grenade->transform().position());
    PlaybackShow::playbackSeconds = 2.1f;
    toss.tick();
    EXPECT_TRUE(toss.hasEnded);
    EXPECT_FALSE(grenade->lineRenderer->enabled());
}

}  // namespace
