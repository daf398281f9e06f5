/*
 * Tests the components that build or alter meshes: a plane generator with its vertex colours and
 * collider, a UV remap for quads, a vertex counter, and the text form of a baked plane. Plane
 * makes an object with a generator, RefreshMesh builds the grid, and MeshOf reads the result, so a
 * refresh has to come before MeshOf. The colours left by one refresh are the input of the next,
 * which makes the order of refreshes part of each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "shell/ShellTest.h"
#include "shell/components/PlaneGenerator.h"
#include "shell/components/UVMagic.h"
#include "shell/components/VertsHelper.h"
#include "shell/debug/DevScenes.h"

using engine::Color;

namespace {

class MeshHelpersTest : public ShellTest {
protected:
    PlaneGenerator* Plane(bool collider = true) {
        engine::Object* o = engine::Object::Create("Plane");
        if (collider) o->AddComponent<engine::BoxCollider>();
        return o->AddComponent<PlaneGenerator>();
    }
    // Neither the filter nor its mesh is checked for null. Fetch the mesh again after each
    // refresh, since a refresh may put a different one in the filter.
    static engine::Mesh& MeshOf(PlaneGenerator* g) {
        return *g->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh;
    }
    // Compares with a small tolerance, because resampled colours are the result of float
    // arithmetic.
    static void ExpectColor(Color a, Color b) {
        EXPECT_NEAR(a.r, b.r, 1e-5f);
        EXPECT_NEAR(a.g, b.g, 1e-5f);
        EXPECT_NEAR(a.b, b.b, 1e-5f);
        EXPECT_NEAR(a.a, b.a, 1e-5f);
    }
};

TEST_F(MeshHelpersTest, TheSmallestPlaneIsTwoByTwoVerticesOfTwoTrianglesAndStartsRed) {
    PlaneGenerator* g = Plane();
    // The filter already holds a quad that the generator did not make, so the first refresh meets
    // a foreign mesh.
    g->gameObject()->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Primitives::Quad();
    // One vertex per side spans no triangle, so the request is raised to 2 by 2: four vertices
    // and, for the single cell, two triangles or six indices.
    g->RefreshMesh(1, 1);
    const engine::Mesh& m = MeshOf(g);
    EXPECT_EQ(m.name, "PlaneMesh2x2");
    // Vertices are numbered row by row, 0 and 1 in the first row, 2 and 3 in the second. The
    // triangles share the edge between 1 and 2.
    EXPECT_EQ(m.triangles(), (std::vector<int32_t>{2, 1, 0, 2, 3, 1}));
    EXPECT_EQ(m.vertices()[3], (engine::Vector3{0.5f, 0, 0.5f}));
    // The first refresh paints every vertex red, whatever the mesh held.
    for (const Color& c : m.colors()) ExpectColor(c, Color(1, 0, 0, 0));
    EXPECT_EQ(g->gameObject()->GetComponent<engine::BoxCollider>()->size, (engine::Vector3{1, 0, 1}));
}

TEST_F(MeshHelpersTest, ARefreshResamplesTheColoursOfAWholeGridAndOtherwiseStartsRed) {
    PlaneGenerator* g = Plane();
    g->RefreshMesh(2, 2);
    const Color a(1, 0, 0, 1), b(0, 1, 0, 1), c(0, 0, 1, 1), d(1, 1, 1, 0);
    MeshOf(g).setColors({a, b, c, d});
    g->RefreshMesh(3, 3);
    const std::vector<Color> colours = MeshOf(g).colors();
    // The corners of a 3 by 3 grid are at indices 0, 2, 6 and 8 and must keep the four old
    // colours. Index 4 is the centre and averages them: red, green and blue are each 2 / 4 = 0.5,
    // and alpha is 3 / 4 = 0.75.
    ASSERT_EQ(colours.size(), 9u);
    ExpectColor(colours[0], a);
    ExpectColor(colours[2], b);
    ExpectColor(colours[6], c);
    ExpectColor(colours[8], d);
    ExpectColor(colours[4], Color(0.5f, 0.5f, 0.5f, 0.75f));

    // Colours that are no 3 x 3 grid are not read as one.
    MeshOf(g).setColors({});
    // The mesh is still 3 by 3 from the refresh before, which is why the message names that size
    // and not the new 4 by 4.
    g->RefreshMesh(4, 4);
    for (const Color& colour : MeshOf(g).colors()) ExpectColor(colour, Color(1, 0, 0, 0));
    EXPECT_TRUE(engine::Log::CaptureContains("no 3 x 3 grid"));
    // One colour is passed for a claimed 2 by 2 grid; Sample answers red instead of reading past
    // the end.
    EXPECT_EQ(PlaneGenerator::Sample({a}, 2, 2, 0.5f, 0.5f), Color(1, 0, 0, 0));
}

TEST_F(MeshHelpersTest, APlaneWithoutABoxColliderIsStillBuiltWithALine) {
    PlaneGenerator* g = Plane(false);
    g->RefreshMesh(3, 2);
    // 3 * 2 = 6 vertices: a missing collider costs a log line, not the mesh.
    EXPECT_EQ(MeshOf(g).vertexCount(), 6);
    EXPECT_TRUE(engine::Log::CaptureContains("no box collider"));
}

TEST_F(MeshHelpersTest, TheQuadRemapKeepsExtraUVsAtZeroAndSkipsAMeshOfFewer) {
    engine::Object* o = engine::Object::Create("Quad");
    auto* filter = o->AddComponent<engine::MeshFilter>();
    filter->sharedMesh = std::make_shared<engine::Mesh>();
    // Four vertices for the quad and two extra. All UVs start at 0.7, so the zeros expected for
    // the last two show that they were really rewritten.
    filter->sharedMesh->setVertices(std::vector<engine::Vector3>(6));
    filter->sharedMesh->setUv(std::vector<engine::Vector2>(6, engine::Vector2{0.7f, 0.7f}));
    o->AddComponent<UVMagic>()->bottomLeft = {0.33f, 0.66f};
    engine::Object* small = engine::Object::Create("Small");
    auto* smallFilter = small->AddComponent<engine::MeshFilter>();
    smallFilter->sharedMesh = std::make_shared<engine::Mesh>();
    smallFilter->sharedMesh->setVertices(std::vector<engine::Vector3>(3));
    smallFilter->sharedMesh->setUv(std::vector<engine::Vector2>(3, engine::Vector2{0.5f, 0.5f}));
    small->AddComponent<UVMagic>();
    // bottomLeft is assigned after AddComponent, so the remap has to wait for this frame to see
    // it.
    RunFrames(1);

    const std::vector<engine::Vector2>& uv = filter->mesh()->uv();
    ASSERT_EQ(uv.size(), 6u);
    // The tile measures 0.33 each way from bottomLeft. Vertex 0 is at its top, 0.66 + 0.33 = 0.99,
    // and vertex 3 at its right edge, 0.33 + 0.33 = 0.66.
    EXPECT_NEAR(uv[0].x, 0.33f, 1e-6f);
    EXPECT_NEAR(uv[0].y, 0.99f, 1e-6f);
    EXPECT_NEAR(uv[3].x, 0.66f, 1e-6f);
    EXPECT_EQ(uv[4], (engine::Vector2{0, 0}));
    EXPECT_EQ(uv[5], (engine::Vector2{0, 0}));
    EXPECT_EQ(smallFilter->mesh()->uv()[0], (engine::Vector2{0.5f, 0.5f}));
    EXPECT_TRUE(engine::Log::CaptureContains("fewer than four UVs"));
}

TEST_F(MeshHelpersTest, BakedPlanesComeBackAndBrokenBakesAreRefused) {
    PlaneGenerator* g = Plane();
    g->RefreshMesh(3, 4);
    std::string error;
    // The vertices are compared exactly below, so the text must carry enough digits to bring each
    // float back unchanged.
    auto back = PlaneGenerator::FromBakedText(PlaneGenerator::ToBakedText(MeshOf(g)), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->name, "PlaneMesh3x4");
    EXPECT_EQ(back->vertices(), MeshOf(g).vertices());
    EXPECT_EQ(back->triangles(), MeshOf(g).triangles());
    // In order: no text, an array where an object is needed, a number in place of the vertex list,
    // index 5 with only one vertex, a vertex of two numbers, and two UVs for one vertex.
    for (const char* bad :
         {"", "[]", "{\"vertices\": 3}", "{\"vertices\": [[0,0,0]], \"triangles\": [0, 0, 5]}",
          "{\"vertices\": [[0,0]]}", "{\"vertices\": [[0,0,0]], \"uv\": [[0,0],[1,1]]}"})
        EXPECT_FALSE(PlaneGenerator::FromBakedText(bad, error)) << bad;
}

TEST_F(MeshHelpersTest, TheSceneKeepsTheBakedPlaneWithoutItsGeneratorAndCountsTheCubesVertices) {
    DevScenes::BuildMeshHelpersTest();
    RunFrames(2);
    engine::Object* plane = engine::Object::Find("BakedPlane");
    EXPECT_FALSE(plane->GetComponent<PlaneGenerator>());
    EXPECT_EQ(plane->GetComponent<engine::MeshFilter>()->sharedMesh->name, "PlaneMesh8x8");
    // A cube has 8 corners but 6 faces with 4 vertices of their own, which makes 24.
    EXPECT_EQ(engine::Object::Find("VertsCube")->GetComponent<VertsHelper>()->numVerts, 24);
}

}  // namespace
