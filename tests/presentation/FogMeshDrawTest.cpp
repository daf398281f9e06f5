/*
 * Checks that grid mesh data reaches the engine mesh that is drawn. One test follows the fog from
 * its first build through a colour change; the other feeds GridMeshView broken data and then
 * removes the holder of data it follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Materials.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "grid/FogOfWar.h"
#include "grid/GridManager.h"
#include "presentation/figures/GridMeshView.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using engine::Color;

class FogMeshDrawTest : public GridTest {};

// Reads the mesh from the object's filter, so the checks see what is drawn and not the source
// data.
const engine::Mesh& DrawnMesh(const engine::Object& o) {
    return *o.GetComponent<engine::MeshFilter>()->sharedMesh;
}

TEST_F(FogMeshDrawTest, TheFogIsDrawnOnItsObjectAndFollowsEveryColourChange) {
    AsciiGrid grid(std::vector<std::string>(3, "..."));
    auto* fog = engine::Object::Create("Fog")->AddComponent<FogOfWar>();
    fog->gridMan = &grid.manager();
    fog->unseenColor = Color::black();
    fog->visibleColor = Color::clear();
    fog->fogMat = "Material/RoomOverhead";  // any material by name
    fog->resetMesh();
    grid.manager().fogOfWar = fog;

    engine::Object& o = *fog->gameObject();
    ASSERT_TRUE(o.GetComponent<engine::MeshRenderer>());
    EXPECT_EQ(o.GetComponent<engine::MeshRenderer>()->sharedMaterial(), engine::Materials::Load(fog->fogMat));
    // Three by three cells share 4 x 4 = 16 corners, and two triangles a cell give 9 x 6 = 54
    // indices.
    EXPECT_EQ(DrawnMesh(o).vertexCount(), 16);
    EXPECT_EQ(DrawnMesh(o).triangles().size(), 3u * 18u);
    // With four corners to a row, index 5 is 1 * 4 + 1, the corner at (1, 1) that is revealed
    // below.
    EXPECT_EQ(DrawnMesh(o).colors()[5], Color::black());

    fog->reveal(1, 1);
    RunFrames(2);
    EXPECT_EQ(DrawnMesh(o).colors()[5], Color::clear());
    EXPECT_EQ(o.GetComponent<GridMeshView>()->shownVersion(), fog->myMesh.version);
}

TEST_F(FogMeshDrawTest, BadMeshDataIsLeftOutRatherThanDrawnWrong) {
    GridMeshData data;
    data.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    data.colors = {Color::red()};               // one colour for three corners
    data.triangles = {0, 1, 2, 0, 1, 7, 0, 1};  // a corner that does not exist, a triangle cut short
    auto* view = engine::Object::Create("Ribbon")->AddComponent<GridMeshView>();
    view->Show(data);
    const engine::Mesh& mesh = DrawnMesh(*view->gameObject());
    // Of the eight indices the first three survive: the second triple names corner 7 of three, and
    // the last two make no triangle. The lone colour is dropped whole.
    EXPECT_EQ(mesh.triangles(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(mesh.colors().empty());

    // A followed holder that goes stops the view reading its data.
    auto* holder = engine::Object::Create("Holder")->AddComponent<GridMeshView>();
    GridMeshData* owned = new GridMeshData(data);
    view->Follow(*owned, *holder);
    // The order matters: the holder goes first, which ends the following, and then the data is
    // freed. A view still following would read freed memory in the next frame; instead it keeps
    // its last mesh.
    engine::Object::DestroyImmediate(holder->gameObject());
    delete owned;
    RunFrames(1);
    EXPECT_EQ(DrawnMesh(*view->gameObject()).triangles().size(), 3u);
}

}  // namespace
