/*
 * Checks the static Screen state with and without an attached window, and the building of render
 * components from JSON by type name. Without a window a Screen setter takes effect at once. With
 * one, the setters fill a pending request which TakeRequest hands over, and the size that callers
 * read changes only after ReportSize. Both screen tests expect to start from 1280 by 720, so
 * neither may inherit changes from the other.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {
class RenderScreenTest : public RenderTest {};
}  // namespace

TEST_F(RenderScreenTest, HeadlessScreenAppliesChangesAtOnce) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1280, 720));
    EXPECT_FALSE(Screen::resolutions().empty());
    Screen::SetResolution(1024, 768, true);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{1024, 768, 60}));
    EXPECT_TRUE(Screen::fullScreen());
    // The change was applied directly, so nothing is left queued for a backend to collect.
    EXPECT_FALSE(Screen::TakeRequest().has_value());
    // Out-of-range settings are adjusted rather than refused: 5 reads back as 4, and the vsync
    // count of -3 further down reads back as 0.
    Screen::setAntiAliasing(5);
    EXPECT_EQ(Screen::antiAliasing(), 4);
    Screen::setVSyncCount(-3);
    EXPECT_EQ(Screen::vSyncCount(), 0);
}

TEST_F(RenderScreenTest, WindowedChangesWaitForTheBackend) {
    Screen::AttachWindow(true);
    Screen::SetResolution(800, 600, false);
    Screen::setFullScreen(true);
    // Both setters above are still pending, so the old width is read.
    EXPECT_EQ(Screen::width(), 1280);
    auto request = Screen::TakeRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->size->width, 800);
    EXPECT_EQ(request->fullScreen, true);
    // The two setters were merged into one request, with the size from the first and full screen
    // from the later call. Taking it empties the slot.
    EXPECT_FALSE(Screen::TakeRequest().has_value());
    Screen::ReportSize(800, 600);
    // The modes arrive unsorted and with 1920x1080 twice; the list read back is ordered and holds
    // it once.
    Screen::ReportDisplay(144, 75, {{1920, 1080, 60}, {800, 600, 60}, {1920, 1080, 60}});
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::dpi(), 144);
    EXPECT_EQ(Screen::resolutions(), (std::vector<Resolution>{{800, 600, 60}, {1920, 1080, 60}}));
}

TEST_F(RenderScreenTest, ComponentsLoadFromJson) {
    RenderComponents::Register();
    // Must be set before the MeshRenderer is created, whose first material is found through this
    // override. "Material/Nope" gets none.
    Resources::SetOverride("Material/Floor", R"({"shader": "Unlit", "colors": {"_Color": "#336699"}})");
    auto camera = ComponentRegistry::Create("Camera", nlohmann::json::parse(R"({
        "orthographic": true, "orthographicSize": 8, "rect": [0, 0, 0.5, 1], "clearFlags": 3, "depth": 2})"));
    auto* c = dynamic_cast<Camera*>(camera.get());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->orthographic);
    EXPECT_EQ(c->orthographicSize, 8);
    EXPECT_EQ(c->rect, Rect(0, 0, 0.5f, 1));
    EXPECT_EQ(c->clearFlags, CameraClearFlags::Depth);

    auto renderer = ComponentRegistry::Create(
        "MeshRenderer", nlohmann::json::parse(R"({"materials": ["Material/Floor", "Material/Nope"]})"));
    auto* r = dynamic_cast<MeshRenderer*>(renderer.get());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->sharedMaterials().size(), 2u);
    EXPECT_FALSE(r->sharedMaterials()[0]->lit());
    // A material that cannot be loaded still fills its slot, so slot numbers keep matching the
    // JSON list.
    EXPECT_TRUE(r->sharedMaterials()[1]->isPlaceholder);

    auto filter = ComponentRegistry::Create("MeshFilter", nlohmann::json::parse(R"({"mesh": "Cube"})"));
    // 24 vertices are four corners for each of the six faces, not eight shared ones.
    EXPECT_EQ(dynamic_cast<MeshFilter*>(filter.get())->sharedMesh->vertexCount(), 24);

    auto fx = ComponentRegistry::Create(
        "ParticleSystem",
        nlohmann::json::parse(R"({"loop": false, "startSize": 2.5, "startColor": [1, 0, 0, 1]})"));
    auto* p = dynamic_cast<ParticleSystem*>(fx.get());
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->loop);
    EXPECT_EQ(p->startSize, 2.5f);
    EXPECT_EQ(p->startColor, Color::red());
}
