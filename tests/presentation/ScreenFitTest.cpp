/*
 * Runs the camera components on screens of different shapes. The tests report a screen size or
 * place an object, add the component, run frames so that it gets its update, and then read the
 * fields it wrote. Screen size, safe area, the adjuster's instance and the outline registry are
 * reached through statics, so the steps inside a test build on one another and objects are
 * destroyed before the state they leave is checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "presentation/cameras/CamFOV.h"
#include "presentation/cameras/CameraTypes.h"
#include "presentation/cameras/ClampCameraAspectRatio.h"
#include "presentation/cameras/LockCameraAspectRatio.h"
#include "presentation/cameras/OutlineFix.h"
#include "presentation/cutscenes/CutsceneShaders.h"
#include "shell/SafeAreaAdjuster.h"
#include "support/EngineFixture.h"

namespace {

class ScreenFitTest : public EngineTest {};

// Gives back the component; the tests reach its object, to add to it or destroy it, through
// gameObject().
engine::Camera* cameraObject(const std::string& name) {
    return engine::Object::Create(name)->AddComponent<engine::Camera>();
}

TEST_F(ScreenFitTest, TheClampedAspectLetterboxesScreensOutside4To3And16To9) {
    struct Case {
        int w, h;
        engine::Rect rect;
    };
    // The rectangles are fractions of the screen. At 2:1 the width shrinks to (16/9) / 2 =
    // 0.888889 and the rest is halved into two bars of 0.055556; at 5:4 the height shrinks to 1.25
    // / (4/3) = 0.9375, with bars of 0.03125. 1.6 lies between 4:3 and 16:9, so nothing is cut.
    const Case cases[] = {
        {2000, 1000, {(1 - 0.888889f) / 2, 0, 0.888889f, 1}},  // 2:1: bars left and right
        {1250, 1000, {0, (1 - 0.9375f) / 2, 1, 0.9375f}},      // 5:4: bars above and below
        {1600, 1000, {0, 0, 1, 1}},                            // 16:10 keeps the whole screen
    };
    for (const Case& c : cases) {
        // Reported before the component exists, because the fit is taken once, from the size found
        // then.
        engine::Screen::ReportSize(c.w, c.h);
        engine::Camera* cam = cameraObject("fitted");
        cam->gameObject()->AddComponent<ClampCameraAspectRatio>();
        RunFrames(1);
        EXPECT_NEAR(cam->rect.x, c.rect.x, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(cam->rect.y, c.rect.y, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(cam->rect.width, c.rect.width, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(cam->rect.height, c.rect.height, 1e-4f) << c.w << "x" << c.h;
        // A square screen would be fitted with the full width, so the 2:1 case, at 0.888889, is
        // the one that tells a second fit from none.
        engine::Screen::ReportSize(800, 800);
        RunFrames(1);
        EXPECT_NEAR(cam->rect.width, c.rect.width, 1e-4f) << "fitted once, not again";
        engine::Object::DestroyImmediate(cam->gameObject());
    }
    // The screen is still 800 x 800 from the loop, so the 16:9 below is the component's own target
    // and not the screen's ratio.
    engine::Camera* locked = cameraObject("locked");
    auto* lock = locked->gameObject()->AddComponent<LockCameraAspectRatio>();
    RunFrames(1);
    EXPECT_NEAR(lock->targetaspect, 16.0f / 9.0f, 1e-6f);
    EXPECT_EQ(locked->rect.width, 1) << "the locked ratio leaves the viewport";
}

TEST_F(ScreenFitTest, TheSafeAreaMapsANotchIntoTheOrthographicCamerasUnitsAndStaysSingle) {
    engine::Screen::ReportSize(1080, 1920);
    // The rectangle is measured from the bottom, so a height of 1840 leaves out the top 80 pixels.
    engine::Screen::ReportSafeArea(engine::Rect(0, 0, 1080, 1920 - 80));  // 80 pixels of notch at the top
    engine::Camera* cam = cameraObject("safe area camera");
    cam->orthographic = true;
    cam->orthographicSize = 5;
    // Switched off while the component is added, so that mCamera is set before the adjuster wakes;
    // switching it on fills the instance and the corners without a frame being run.
    cam->gameObject()->SetActive(false);
    auto* adjuster = cam->gameObject()->AddComponent<SafeAreaAdjuster>();
    adjuster->mCamera = cam;
    cam->gameObject()->SetActive(true);
    ASSERT_EQ(SafeAreaAdjuster::Instance.get(), adjuster);
    // A size of 5 shows 10 units over 1920 pixels: 80 pixels are 0.4167 units, which puts the
    // upper edge at 4.5833. The width is 10 * 1080 / 1920 = 5.625 units.
    EXPECT_NEAR(adjuster->mUpperRight.y, 5 - 10 * 80.0f / 1920, 1e-4f);
    EXPECT_NEAR(adjuster->mLowerLeft.y, -5, 1e-4f);
    EXPECT_NEAR(adjuster->Width(), 2 * 5 * 1080.0f / 1920, 1e-4f);
    const engine::Rect viewport = adjuster->GetAdjustedViewportRect();
    EXPECT_NEAR(viewport.height, 1840.0f / 1920, 1e-5f);

    engine::Object* second = engine::Object::Create("second adjuster");
    second->AddComponent<SafeAreaAdjuster>();
    RunFrames(1);
    EXPECT_EQ(engine::Object::Find("second adjuster"), nullptr) << "a second adjuster removes its object";
    EXPECT_EQ(SafeAreaAdjuster::Instance.get(), adjuster);
    engine::Object::DestroyImmediate(cam->gameObject());
    EXPECT_FALSE(SafeAreaAdjuster::Instance);
}

TEST_F(ScreenFitTest, TheOutlineOffsetFollowsTheCameraAndTheCutscenesSwitchIt) {
    engine::Object* body = engine::Object::Create("soldier body");
    auto* renderer = body->AddComponent<engine::MeshRenderer>();
    auto outline = std::make_shared<engine::Material>("Unlit");
    outline->SetFloat("_Offset", 0);
    // The outline is the second material, and the checks below read it at index 1.
    renderer->setMaterials({std::make_shared<engine::Material>(), outline});
    auto* fix = body->AddComponent<OutlineFix>();
    RunFrames(1);  // no battle camera: logged, and the fix carries on
    fix->mainCamera = engine::Object::Create("camera");
    RunFrames(1);
    auto offset = [&] { return renderer->materials()[1]->GetFloat("_Offset"); };
    EXPECT_NEAR(offset(), 0.4f, 1e-5f) << "a camera at x = y = 0";
    // The offset is 0.4 plus the camera's distance from the z axis: (0.6, 0.8) is 1 away and gives
    // 1.4, (0.3, 0.4) is 0.5 away and gives 0.9. The z of 30 adds nothing.
    fix->mainCamera->transform().setPosition({0.6f, 0.8f, 30});
    RunFrames(1);
    EXPECT_NEAR(offset(), 1.4f, 1e-5f);
    fix->mainCamera->transform().setPosition({0.3f, 0.4f, 0});
    RunFrames(1);
    EXPECT_NEAR(offset(), 0.9f, 1e-5f);

    // The switch reaches the material through the registry at once, with no frame in between.
    CutsceneShaders::Instance().Toggle(false);
    EXPECT_EQ(renderer->materials()[1]->GetFloat("_Render"), 0);
    CutsceneShaders::Instance().Toggle(true);
    EXPECT_EQ(renderer->materials()[1]->GetFloat("_Render"), 1);
    // This takes the second material away, so offset() must not be called from here on.
    fix->DisableOverlay();
    EXPECT_EQ(renderer->materials().size(), 1u);
    EXPECT_FALSE(fix->enabled());
    engine::Object::DestroyImmediate(body);
    EXPECT_TRUE(CutsceneShaders::Instance().members().empty()) << "a destroyed outline leaves the registry";
}

TEST_F(ScreenFitTest, SceneDocumentsNameTheCameraComponentsWithTheirFields) {
    CameraTypes::Register();
    // Built from a name and a field list alone, with no object; the pair {5, 4} has to arrive as a
    // Vector2.
    std::unique_ptr<engine::Component> c =
        engine::ComponentRegistry::Create("ClampCameraAspectRatio", {{"minAspectV", {5, 4}}}, "test");
    auto* clamp = dynamic_cast<ClampCameraAspectRatio*>(c.get());
    ASSERT_TRUE(clamp);
    EXPECT_EQ(clamp->minAspectV, engine::Vector2(5, 4));
    for (const char* name : {"GameCamera", "ActionCamera", "SafeAreaAdjuster", "LockCameraAspectRatio",
                             "CamFOV", "ZoomAndPinchCamera", "LevelFlyby", "FallowbyFlybyCam", "OutlineFix",
                             "CafeCameraAudio", "ZedezuCutscene", "DuctTape"})
        EXPECT_TRUE(engine::ComponentRegistry::Has(name)) << name;
}

TEST_F(ScreenFitTest, AFieldOfViewFollowerCopiesItsParentCamera) {
    engine::Camera* parent = cameraObject("parent");
    engine::Camera* child = cameraObject("child");
    child->gameObject()->AddComponent<CamFOV>()->ParentCamera = parent;
    // Set after the follower was added, so only a copy made during the frame can bring 33 to the
    // child.
    parent->fieldOfView = 33;
    RunFrames(1);
    EXPECT_EQ(child->fieldOfView, 33);
}

}  // namespace
