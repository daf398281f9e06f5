/*
 * Draws small scenes built in code through the window backend and checks the saved PNG pixel by
 * pixel. Each test creates its own backend, places objects in the world, presents a frame and
 * reads the screenshot back with a bottom-left origin. The first test projects world points
 * through the camera to find the pixels to compare; the second checks a resolution request and two
 * viewport rectangles. The UI source is a global hook that outlasts a test body, so the fixture
 * clears it after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Png.h"
#include "Xvfb.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiDrawList.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The test body runs in a child on the binary's virtual display; the parent only starts it and reports.
class WindowedRenderTest : public EngineTest {
protected:
    // The source set by a test captures a draw list local to its body, which is gone by now, so
    // the hook must not reach the next frame or test.
    void TearDown() override {
        RenderHooks::SetUiSource(nullptr);
        EngineTest::TearDown();
    }
};

// Each call makes a new material, so colouring or texturing one object leaves the others as they
// are.
std::shared_ptr<Material> Solid(const char* shader, Color color) {
    auto m = std::make_shared<Material>(shader);
    m->setColor(color);
    return m;
}

::testing::AssertionResult NearColor(Color32 a, Color32 b, int tolerance = 3) {
    // The tolerance is per channel and inclusive, and alpha is ignored: against (0, 255, 0), (3,
    // 252, 0) passes and (4, 255, 0) fails.
    if (std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
        std::abs(a.b - b.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << int(a.r) << ", " << int(a.g) << ", " << int(a.b) << ") vs (" << int(b.r) << ", "
           << int(b.g) << ", " << int(b.b) << ")";
}

}  // namespace

TEST_F(WindowedRenderTest, DrawsMeshesLinesParticlesAndWidgetsWhereTheCameraSaysTheyAre) {
    RUN_UNDER_XVFB();
    std::string why;
    auto backend = sdl::SdlBackend::Create(PlayerOptions{}, why);
    ASSERT_NE(backend, nullptr) << why;
    ASSERT_TRUE(backend->PumpEvents());
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);

    Object* eye = Object::Create("Main Camera");
    eye->tag = "MainCamera";
    // The objects below are centred on z = 0, six units in front of the camera, and spaced so that
    // no checked point is covered by a neighbour.
    eye->transform().setPosition({0, 0, -6});
    Camera* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = Color(0, 0, 1, 1);

    Object* cube = Primitives::Create(PrimitiveType::Cube, "cube");
    cube->transform().setPosition({-2, 0.5f, 0});
    cube->transform().setEulerAngles({20, 30, 0});
    cube->GetComponent<MeshRenderer>()->setSharedMaterial(Solid("Standard", Color::red()));

    // A textured quad facing the camera: left half green, right half white.
    auto texture = std::make_shared<Texture>(2, 1);
    // Only the left texel is set; the white expected on the right is what a new texture holds.
    texture->SetPixel(0, 0, Color32(0, 255, 0, 255));
    texture->Apply();
    auto textured = Solid("Unlit", Color::white());
    textured->setMainTexture(texture);
    Object* quad = Primitives::Create(PrimitiveType::Quad, "quad");
    quad->transform().setPosition({1.5f, 0.5f, 0});
    // Two units wide around x = 1.5, the quad spans 0.5 to 2.5, so the texel centres fall on x = 1
    // and x = 2, the points checked below.
    quad->transform().setLocalScale({2, 2, 1});
    quad->GetComponent<MeshRenderer>()->setSharedMaterial(textured);

    // The same quad turned away shows its back, which is culled.
    Object* away = Primitives::Create(PrimitiveType::Quad, "away");
    // White, so a back face drawn by mistake would differ from the blue expected here.
    away->transform().setPosition({0, 2.2f, 0});
    away->transform().setEulerAngles({0, 180, 0});
    away->GetComponent<MeshRenderer>()->setSharedMaterial(Solid("Unlit", Color::white()));

    // On layer 5, which the camera does not see.
    Object* hidden = Primitives::Create(PrimitiveType::Cube, "hidden");
    hidden->transform().setPosition({0, -2.2f, 0});
    hidden->setLayer(5);
    camera->cullingMask = ~(1 << 5);

    Object* lineObject = Object::Create("line");
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->SetPositions({{-3, -1.2f, 0}, {3, -1.2f, 0}});
    // The line covers y from -1.35 to -1.05, and its check reads the middle.
    line->startWidth = line->endWidth = 0.3f;
    line->setSharedMaterial(Solid("Unlit/Transparent", Color(1, 1, 0, 1)));

    Object* fx = Object::Create("fx");
    fx->transform().setPosition({3, -2.2f, 0});
    auto* particles = fx->AddComponent<ParticleSystem>();
    fx->AddComponent<ParticleSystemRenderer>()->setSharedMaterial(
        Solid("Particles/Alpha Blended", Color::white()));
    // With emission off and a marker that never expires, the frame run before drawing leaves
    // exactly this one particle.
    particles->emissionEnabled = false;
    Particle marker;
    marker.startSize = 0.8f;
    marker.startColor = Color32(255, 0, 255, 255);
    marker.remainingLifetime = marker.startLifetime = Particle::kForever;
    particles->SetParticles({marker});

    // A widget: a half-transparent white square in the lower left corner.
    UiDrawList ui;
    Color32 white(255, 255, 255, 128);
    ui.vertices = {{{10, 10}, {0, 0}, white},
                   {{110, 10}, {1, 0}, white},
                   {{110, 110}, {1, 1}, white},
                   {{10, 110}, {0, 1}, white}};
    ui.indices = {0, 1, 2, 0, 2, 3};
    ui.commands = {{nullptr, -1, -1, -1, -1, 0, 6}};
    // The lambda hands out the address of `ui`, which must therefore stay alive and unchanged
    // until the frame is presented.
    RenderHooks::SetUiSource([&ui] { return &ui; });

    World::RunFrame();
    backend->Present();
    TempDir dir;
    std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    Png image = Png::Load(path);
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    EXPECT_FALSE(image.Flat());

    // The projection gives pixels with the same origin as the image, so no flip is needed.
    auto at = [&](Vector3 world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        return image.At(s.x, s.y);
    };
    Color32 sky = image.At(1270, 710);
    EXPECT_EQ(sky, Color32(0, 0, 255, 255));
    // Bounds rather than an exact colour, which leaves room for shading on the turned cube.
    Color32 red = at({-2, 0.5f, 0});
    EXPECT_GT(red.r, 100);
    EXPECT_LT(red.g, 30);
    EXPECT_LT(red.b, 30);
    // The texture's left and right texels (filtering blends a little across them).
    EXPECT_TRUE(NearColor(at({1.0f, 0.5f, 0}), Color32(0, 255, 0, 255)));
    EXPECT_TRUE(NearColor(at({2.0f, 0.5f, 0}), Color32(255, 255, 255, 255)));
    EXPECT_EQ(at({0, 2.2f, 0}), sky);   // back face culled
    EXPECT_EQ(at({0, -2.2f, 0}), sky);  // layer not in the mask
    EXPECT_EQ(at({0, -1.2f, 0}), Color32(255, 255, 0, 255));
    EXPECT_EQ(at({3, -2.2f, 0}), Color32(255, 0, 255, 255));
    Color32 widget = image.At(60, 60);  // white at half alpha over the blue
    // Red is 255 * 128 / 255 + 0 = 128, while blue is 255 in both layers and stays 255; 2 allows
    // for rounding.
    EXPECT_NEAR(widget.r, 128, 2);
    EXPECT_NEAR(widget.b, 255, 2);
    // The cube, quad, line, particle and widget make at least five.
    EXPECT_GT(backend->drawCalls(), 4);
}

TEST_F(WindowedRenderTest, ScreenFollowsResolutionRequestsAndViewportRects) {
    RUN_UNDER_XVFB();
    std::string why;
    auto backend = sdl::SdlBackend::Create(PlayerOptions{}, why);
    ASSERT_NE(backend, nullptr) << why;
    Screen::SetResolution(800, 600, false);
    EXPECT_EQ(Screen::width(), 1280);  // a request, applied by the backend
    // The size may take several pumps to arrive; the limit of 20 turns a missing resize into a
    // failed check instead of a hang.
    for (int i = 0; i < 20 && Screen::width() != 800; ++i) backend->PumpEvents();
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);

    // Two cameras side by side: the right one draws later and only into its half.
    Object* left = Object::Create("left");
    Camera* a = left->AddComponent<Camera>();
    // Rectangles are fractions of the screen: 0.5 of 800 puts the border at x = 400, well away
    // from the pixels read at 100 and 700.
    a->rect = {0, 0, 0.5f, 1};
    a->backgroundColor = Color(1, 0, 0, 1);
    Object* right = Object::Create("right");
    Camera* b = right->AddComponent<Camera>();
    b->rect = {0.5f, 0, 0.5f, 1};
    b->backgroundColor = Color(0, 1, 0, 1);
    // Because this camera draws last, a clear that ignored its rectangle would turn the left half
    // green and fail the first check.
    b->depth = 1;
    backend->Present();
    TempDir dir;
    std::string path = (dir / "split.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));
    Png image = Png::Load(path);
    ASSERT_EQ(image.width, 800);
    EXPECT_EQ(image.At(100, 300), Color32(255, 0, 0, 255));
    EXPECT_EQ(image.At(700, 300), Color32(0, 255, 0, 255));
}
