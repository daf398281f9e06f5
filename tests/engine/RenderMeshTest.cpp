/*
 * Checks mesh data from single arrays up to whole batched levels. The first tests cover Mesh
 * itself: its bounds, normals, refusal of malformed arrays, and submeshes. The next ones cover
 * combining and the split between a filter's own mesh and the shared one, and the last build small
 * levels from primitives and run StaticBatching::Combine on them. FaceNormal, AreaByDirection and
 * TJunctions measure the resulting triangles, so batches are judged by their shape and not by a
 * fixed vertex order. Renderer::live() spans the whole process, so the tests that count it rely on
 * the clean start from the fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "RenderFixture.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

class RenderMeshTest : public RenderTest {};

// Front normal of triangle i as its winding says (clockwise seen from the front).
Vector3 FaceNormal(const Mesh& m, const std::vector<int32_t>& tris, size_t i) {
    const auto& v = m.vertices();
    // For corners (0,0,0), (0,1,0), (1,0,0) the edges cross to (0,0,-1): the front faces -z.
    // Swapping two corners flips the result, which is how reversed winding shows up.
    return Vector3::Cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]).normalized();
}

}  // namespace

TEST_F(RenderMeshTest, BoundsFollowTheVertices) {
    Mesh m("m");
    // A mesh without vertices has a box of zero size, not an inverted or infinite one.
    EXPECT_EQ(m.bounds().size(), Vector3::zero());
    m.setVertices({{1, 2, 3}, {-1, 0, 5}, {0, 4, 3}});
    EXPECT_EQ(m.bounds().min(), Vector3(-1, 0, 3));
    EXPECT_EQ(m.bounds().max(), Vector3(1, 4, 5));
}

TEST_F(RenderMeshTest, RecalculatedNormalsPointOutOfFrontFacesWeightedByArea) {
    // A unit triangle facing -z and a triangle four times larger facing +y share vertex 0.
    Mesh m("m");
    m.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 2}, {2, 0, 0}});
    m.setTriangles({0, 1, 2, 0, 3, 4});
    m.RecalculateNormals();
    ASSERT_EQ(m.normals().size(), 5u);
    EXPECT_TRUE(Near(m.normals()[1], {0, 0, -1}));
    EXPECT_TRUE(Near(m.normals()[3], {0, 1, 0}));
    // Unnormalised cross products are summed: (0, 0, -1) from the small triangle and (0, 4, 0)
    // from the large one, so the shared normal leans towards the larger face.
    EXPECT_TRUE(Near(m.normals()[0], Vector3(0, 4, -1).normalized()));
    // The primitives' stored normals agree with their winding.
    for (const auto& prim : {Primitives::Cube(), Primitives::Quad()}) {
        auto tris = prim->triangles();
        for (size_t i = 0; i < tris.size(); i += 3)
            EXPECT_TRUE(Near(FaceNormal(*prim, tris, i), prim->normals()[tris[i]])) << prim->name;
    }
}

TEST_F(RenderMeshTest, MalformedArraysAreRefusedAndLogged) {
    Mesh m("bad");
    m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m.setTriangles({0, 1, 2});
    // A refused call must leave the version alone as well as the data, so that nothing takes the
    // mesh for changed.
    uint64_t version = m.version();
    struct Case {
        const char* what;
        // The lambdas capture the mesh by reference and run later in the loop, all on the same
        // mesh. That works because each refused call leaves it as it was.
        std::function<void()> apply;
        const char* logged;
    };
    const Case cases[] = {
        {"index past the end",
         [&] {
             m.setTriangles({0, 1, 3});
         },
         "triangle index 3 outside 3 vertices"},
        {"negative index",
         [&] {
             m.setTriangles({0, -1, 2});
         },
         "triangle index -1"},
        {"not whole triangles",
         [&] {
             m.setTriangles({0, 1});
         },
         "not a multiple of 3"},
        {"uv too short",
         [&] {
             m.setUv({{0, 0}});
         },
         "uv has 1 entries for 3 vertices"},
        {"normals too long", [&] { m.setNormals(std::vector<Vector3>(4)); }, "normals has 4 entries"},
        {"vertices fewer than used",
         [&] {
             // One vertex would leave the triangles' indices 1 and 2 pointing at nothing, so the
             // shrink is refused.
             m.setVertices({{0, 0, 0}});
         },
         "fewer than the triangles use"},
    };
    for (const Case& k : cases) {
        // Drops earlier messages, so the text found below was logged by this case.
        Log::TakeCapture();
        k.apply();
        EXPECT_TRUE(Log::CaptureContains(k.logged)) << k.what;
        EXPECT_EQ(m.vertexCount(), 3) << k.what;
        EXPECT_EQ(m.triangles(), (std::vector<int32_t>{0, 1, 2})) << k.what;
        EXPECT_TRUE(m.uv().empty() && m.normals().empty()) << k.what;
        EXPECT_EQ(m.version(), version) << k.what;
    }
}

TEST_F(RenderMeshTest, ChangingTheVertexCountResizesSetArrays) {
    Mesh m("m");
    m.setVertices({{0, 0, 0}, {1, 0, 0}});
    m.setColors({Color::red(), Color::green()});
    m.setUv({{0.5f, 0.5f}, {1, 1}});
    uint64_t version = m.version();
    m.setVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_GT(m.version(), version);
    ASSERT_EQ(m.colors().size(), 3u);
    // The added entry is filled with white. Arrays that were set grow with the vertices, while the
    // normals, never set, stay empty.
    EXPECT_EQ(m.colors()[2], Color::white());
    EXPECT_EQ(m.uv().size(), 3u);
    EXPECT_TRUE(m.normals().empty());
    m.setColors32({{255, 0, 0, 255}, {0, 128, 0, 255}, {1, 2, 3, 4}});
    EXPECT_EQ(m.colors32()[1], Color32(0, 128, 0, 255));
    EXPECT_EQ(m.colors32()[2], Color32(1, 2, 3, 4));
}

TEST_F(RenderMeshTest, SubMeshesKeepTheirOwnTriangles) {
    Mesh m("m");
    // Passing false keeps one submesh per source. A quad has 4 vertices, so the second one's
    // indices start at 4.
    m.CombineMeshes(
        {{Primitives::Quad(), 0, Matrix4x4()}, {Primitives::Quad(), 0, Matrix4x4::Translate({2, 0, 0})}},
        false);
    EXPECT_EQ(m.subMeshCount(), 2);
    EXPECT_EQ(m.GetTriangles(1), (std::vector<int32_t>{4, 5, 6, 4, 6, 7}));
    // Asking for a submesh that does not exist gives an empty list.
    EXPECT_TRUE(m.GetTriangles(7).empty());
    EXPECT_EQ(m.triangles(), (std::vector<int32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // Setting the triangles as a whole replaces the submeshes by a single one.
    m.setTriangles({0, 1, 2});
    EXPECT_EQ(m.subMeshCount(), 1);
    EXPECT_EQ(m.triangles(), (std::vector<int32_t>{0, 1, 2}));
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
    // Even a cleared mesh keeps one submesh, an empty one.
    EXPECT_EQ(m.subMeshCount(), 1);
}

TEST_F(RenderMeshTest, CombinedMeshesKeepPositionsAndFrontFaces) {
    auto cube = Primitives::Cube();
    Mesh combined("combined");
    combined.CombineMeshes({{cube, 0, Matrix4x4::Translate({5, 0, 0})},
                            {cube, 0, Matrix4x4::TRS({0, 0, 3}, Quaternion::Euler(0, 45, 0), {-1, 2, 1})}});
    EXPECT_EQ(combined.vertexCount(), 48);
    EXPECT_EQ(combined.subMeshCount(), 1);
    // The first cube gives x = 5 + 0.5. The second is doubled in height, so y = 1, and turned by
    // 45 degrees, so its corner reaches half a diagonal, 0.7071, past z = 3.
    EXPECT_TRUE(Near(combined.bounds().max(), {5.5f, 1.0f, 3.7071f}));
    // Even through the mirroring scale, each triangle still faces along its vertices' normals.
    auto tris = combined.triangles();
    ASSERT_EQ(tris.size(), 72u);
    // A scale with one negative axis reverses winding, so the combine has to swap corners back for
    // such a source; otherwise its faces would point inwards.
    for (size_t i = 0; i < tris.size(); i += 3)
        EXPECT_GT(Vector3::Dot(FaceNormal(combined, tris, i), combined.normals()[tris[i]]), 0.99f);

    Mesh separate("separate");
    separate.CombineMeshes({{cube, 0, Matrix4x4()}, {Primitives::Quad(), 0, Matrix4x4()}}, false);
    EXPECT_EQ(separate.subMeshCount(), 2);
    EXPECT_EQ(separate.GetTriangles(1), (std::vector<int32_t>{24, 25, 26, 24, 26, 27}));
}

TEST_F(RenderMeshTest, FilterInstanceLeavesTheSharedMeshAlone) {
    Object* a = Primitives::Create(PrimitiveType::Cube, "a");
    Object* b = Object::Instantiate(*a);
    auto own = a->GetComponent<MeshFilter>()->mesh();
    EXPECT_EQ(a->GetComponent<MeshFilter>()->mesh(), own);
    // Collapses the private copy to a single point. Had mesh() returned the shared cube, the clone
    // and the primitive checked below would have collapsed too.
    own->setVertices(std::vector<Vector3>(24, Vector3(1, 1, 1)));
    EXPECT_EQ(b->GetComponent<MeshFilter>()->sharedMesh, Primitives::Cube());
    EXPECT_EQ(Primitives::Cube()->bounds().max(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(RenderMeshTest, WorldBoundsOverRenderers) {
    Object* root = Object::Create("root");
    root->transform().setPosition({10, 0, 0});
    Object* wall = Primitives::Create(PrimitiveType::Cube, "wall", root);
    wall->transform().setLocalScale({4, 2, 1});
    wall->transform().setLocalEulerAngles({0, 90, 0});  // the long side now runs along z
    Bounds b = wall->GetComponent<MeshRenderer>()->bounds();
    EXPECT_TRUE(Near(b.center, {10, 0, 0}));
    // The size (4, 2, 1) has its x and z swapped by the quarter turn.
    EXPECT_TRUE(Near(b.size(), {1, 2, 4}));

    Object* post = Primitives::Create(PrimitiveType::Cube, "post", root);
    post->transform().setLocalPosition({0, 0, 5});
    auto all = Renderer::CombinedBounds(*root);
    ASSERT_TRUE(all.has_value());
    // The wall spans z from -2 to 2 and the post from 4.5 to 5.5, so the joint box runs from -2 to
    // 5.5.
    EXPECT_TRUE(Near(all->min(), {9.5f, -1, -2}));
    EXPECT_TRUE(Near(all->max(), {10.5f, 1, 5.5f}));
    // No renderers means no box at all, which differs from a box of zero size at the origin.
    EXPECT_FALSE(Renderer::CombinedBounds(*Object::Create("empty")).has_value());
}

TEST_F(RenderMeshTest, StaticBatchingJoinsByMaterialAndCell) {
    auto floor = std::make_shared<Material>(), wall = std::make_shared<Material>();
    Object* level = Object::Create("level");
    level->transform().setPosition({0, 0, 100});
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 10; ++z) {
            Object* tile = Primitives::Create(PrimitiveType::Quad, "tile", level);
            tile->transform().setLocalPosition({float(x), 0, float(z)});
            tile->transform().setLocalEulerAngles({90, 0, 0});
            tile->GetComponent<MeshRenderer>()->setSharedMaterial(floor);
            if (z == 0) {
                Object* block = Primitives::Create(PrimitiveType::Cube, "wall", level);
                block->transform().setLocalPosition({float(x), 0.5f, 0});
                block->GetComponent<MeshRenderer>()->setSharedMaterial(wall);
            }
        }
    // Taken before combining, because the single renderers are gone afterwards and the batches
    // must fill the same space.
    Bounds before = *Renderer::CombinedBounds(*level);
    // 20 * 10 floor tiles and 20 wall blocks.
    ASSERT_EQ(Renderer::live().size(), 220u);

    // x 0..15 and 16..19 fall into two cells of 16; each cell has a floor and a wall batch.
    EXPECT_EQ(StaticBatching::Combine(*level, 16.0f), 4);
    EXPECT_EQ(Renderer::live().size(), 4u);
    std::optional<Bounds> batches;
    for (Renderer* r : Renderer::live()) {
        // Starts from the first real box; a default one would pull its own position into the
        // union.
        if (!batches) batches = r->bounds();
        batches->Encapsulate(r->bounds());
        // The batches use the original material objects, not copies.
        EXPECT_TRUE(r->sharedMaterial() == floor || r->sharedMaterial() == wall);
    }
    EXPECT_TRUE(Near(batches->min(), before.min()));
    EXPECT_TRUE(Near(batches->max(), before.max()));
}

TEST_F(RenderMeshTest, StaticBatchingDropsFacesPressedTogether) {
    // Textured, so no rectangles are joined and the faces can be counted.
    auto material = std::make_shared<Material>();
    material->setMainTexture(std::make_shared<Texture>(2, 2));
    Object* level = Object::Create("level");
    for (int x = 0; x < 3; ++x) {
        Object* block = Primitives::Create(PrimitiveType::Cube, "wall", level);
        // Unit cubes one apart share a side exactly, which is what makes those faces removable.
        block->transform().setLocalPosition({float(x), 0.5f, 0});
        block->GetComponent<MeshRenderer>()->setSharedMaterial(material);
    }
    // A floor tile under the last block, and one beside it that stays in view.
    for (int x : {2, 3}) {
        Object* tile = Primitives::Create(PrimitiveType::Quad, "tile", level);
        tile->transform().setLocalPosition({float(x), 0, 0});
        tile->transform().setLocalEulerAngles({90, 0, 0});
        tile->GetComponent<MeshRenderer>()->setSharedMaterial(material);
    }
    ASSERT_EQ(StaticBatching::Combine(*level), 1);
    const Mesh* batch = Renderer::live().front()->GetComponent<MeshFilter>()->sharedMesh.get();
    // 3 blocks of 6 faces lose 2 pairs of shared sides and one bottom; the tile under it goes too.
    EXPECT_EQ(batch->triangles().size(), size_t((18 - 4 - 1 + 1) * 2 * 3));
    // 14 faces remain, each with its own 4 vertices and 2 triangles: 56 vertices and 84 indices.
    EXPECT_EQ(batch->vertexCount(), (18 - 4 - 1 + 1) * 4);
    EXPECT_TRUE(Near(batch->bounds().min(), {-0.5f, 0, -0.5f}));
    // The tile at x = 3 is still there and carries the box out to 3.5; the blocks alone would end
    // at 2.5.
    EXPECT_TRUE(Near(batch->bounds().max(), {3.5f, 1, 0.5f}));
}

namespace {

// Area of the mesh's triangles facing along each of +x, -x, +y, -y, +z, -z.
std::array<float, 6> AreaByDirection(const Mesh& m) {
    std::array<float, 6> area{};
    auto tris = m.triangles();
    for (size_t i = 0; i < tris.size(); i += 3) {
        Vector3 a = m.vertices()[tris[i]], b = m.vertices()[tris[i + 1]], c = m.vertices()[tris[i + 2]];
        Vector3 cross = Vector3::Cross(b - a, c - a);
        Vector3 n = cross.normalized();
        // Expects faces square to the axes: whatever is not close to x or y is counted as z.
        int axis = std::fabs(n.x) > 0.99f ? 0 : std::fabs(n.y) > 0.99f ? 1 : 2;
        float along = axis == 0 ? n.x : axis == 1 ? n.y : n.z;
        // Positive directions take the even slots and negative ones the odd, so -y lands in 1 * 2
        // + 1 = 3. Half the cross product's length is the triangle's area.
        area[size_t(axis * 2 + (along > 0 ? 0 : 1))] += cross.magnitude() * 0.5f;
    }
    return area;
}

// A vertex lying inside another triangle's edge would leave a crack along that edge.
int TJunctions(const Mesh& m) {
    auto tris = m.triangles();
    int found = 0;
    for (size_t i = 0; i < tris.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            Vector3 a = m.vertices()[tris[i + e]], b = m.vertices()[tris[i + (e + 1) % 3]];
            for (const Vector3& p : m.vertices()) {
                // t is where the vertex falls along the edge, 0 at a and 1 at b. The margin leaves
                // out the edge's own ends and vertices that coincide with them.
                float t = Vector3::Dot(p - a, b - a) / (b - a).sqrMagnitude();
                // A vertex counts once for each edge it lies on, so the total is useful as zero or
                // not zero, not as a number of cracks.
                if (t > 1e-4f && t < 1 - 1e-4f && Vector3::Distance(a + (b - a) * t, p) < 1e-4f) ++found;
            }
        }
    return found;
}

}  // namespace

TEST_F(RenderMeshTest, StaticBatchingJoinsFlatFacesWithoutCracks) {
    // Four blocks in a T: three in a row and one off the middle.
    for (bool textured : {false, true}) {
        auto material = std::make_shared<Material>();
        // A texture stops faces from being joined, so the same level is checked both with and
        // without joining.
        if (textured) material->setMainTexture(std::make_shared<Texture>(2, 2));
        Object* level = Object::Create("level");
        for (Vector3 at :
             {Vector3(0, 0.5f, 0), Vector3(1, 0.5f, 0), Vector3(2, 0.5f, 0), Vector3(1, 0.5f, 1)}) {
            Object* block = Primitives::Create(PrimitiveType::Cube, "wall", level);
            block->transform().setLocalPosition(at);
            block->GetComponent<MeshRenderer>()->setSharedMaterial(material);
        }
        ASSERT_EQ(StaticBatching::Combine(*level), 1);
        const Mesh& batch = *level->FindChild("Static Batch 0")->GetComponent<MeshFilter>()->sharedMesh;
        // 24 faces less the 3 pairs pressed together.
        std::array<float, 6> area = AreaByDirection(batch), expected = {2, 2, 4, 4, 3, 3};
        // Area does not change when faces are joined, so one expectation serves both rounds. Along
        // +x the end of the row and the side of the odd block show, giving 2; along +z two row
        // blocks and the odd block show, giving 3.
        for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(area[i], expected[i], 1e-4f) << "direction " << i;
        // Joining a long face beside shorter ones can leave their corners in the middle of its
        // edge, so this matters most for the untextured round.
        EXPECT_EQ(TJunctions(batch), 0);
        auto tris = batch.triangles();
        for (size_t i = 0; i < tris.size(); i += 3)
            EXPECT_GT(Vector3::Dot(FaceNormal(batch, tris, i), batch.normals()[tris[i]]), 0.99f);
        // Textured faces stay separate, 18 of them with 2 triangles each; joined ones must come to
        // fewer indices.
        if (textured) {
            EXPECT_EQ(tris.size(), 18u * 2 * 3);
        } else {
            EXPECT_LT(tris.size(), 18u * 2 * 3);
        }
        // Removes the level and its batch before the next round builds its own in the same place.
        Object::DestroyImmediate(level);
    }
}
