/*
 * Checks how Camera maps points between world, viewport and screen, how its rectangle becomes
 * pixels and which camera counts as the main one. The expected numbers rest on a screen of 1280 x
 * 720 with its origin at the bottom left, where the z of a screen point is the depth in front of
 * the camera. Most tests send a point one way and compare it with the way back or with a second
 * route, such as the matrices or a ray.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class RenderCameraTest : public RenderTest {
protected:
    // Each call adds a camera on an object of its own, which stays in the scene until it is
    // destroyed; the loops below therefore destroy theirs after each round.
    Camera* MakeCamera(Vector3 position, Vector3 euler, bool orthographic = false) {
        Object* o = Object::Create("Camera");
        o->transform().setPosition(position);
        o->transform().setEulerAngles(euler);
        Camera* c = o->AddComponent<Camera>();
        c->orthographic = orthographic;
        return c;
    }
};

::testing::AssertionResult NearRect(Rect a, Rect b) {
    if (std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f &&
        std::fabs(a.width - b.width) < 1e-3f && std::fabs(a.height - b.height) < 1e-3f)
        return ::testing::AssertionSuccess();
    // Returning an AssertionResult lets EXPECT_TRUE print the actual rectangle; a plain bool would
    // show only that it was false.
    return ::testing::AssertionFailure() << a.x << " " << a.y << " " << a.width << " " << a.height;
}

}  // namespace

TEST_F(RenderCameraTest, ScreenPointsOfKnownPositions) {
    // fov 90: at depth 10 the view is 20 high and 20 * 16/9 wide.
    Camera* c = MakeCamera({0, 0, 0}, {0, 0, 0});
    c->fieldOfView = 90;
    EXPECT_TRUE(Near(c->WorldToScreenPoint({0, 0, 10}), {640, 360, 10}));
    EXPECT_TRUE(Near(c->WorldToScreenPoint({0, 10, 10}), {640, 720, 10}));
    EXPECT_TRUE(Near(c->WorldToScreenPoint({-10 * 16.0f / 9.0f, -10, 10}), {0, 0, 10}));
    // Yawed 90 degrees the camera looks along +x.
    Camera* side = MakeCamera({1, 0, 0}, {0, 90, 0}, true);
    // The orthographic size is half the view's height, so 4 units fill 720 pixels, 180 each. One
    // unit up gives y = 360 + 180 = 540, and the depth is 6 - 1 = 5.
    side->orthographicSize = 2;
    EXPECT_TRUE(Near(side->WorldToScreenPoint({6, 1, 0}), {640, 540, 5}));
    // Its right is -z.
    EXPECT_GT(side->WorldToScreenPoint({6, 0, -1}).x, 640);
}

TEST_F(RenderCameraTest, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        bool orthographic;
        Vector3 position, euler;
        Rect rect;
    };
    const Case cases[] = {
        {false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
        {false, {3, 12, -7}, {55, 30, 0}, {0, 0, 1, 1}},
        {false, {-2, 5, 4}, {20, 200, 15}, {0.5f, 0.25f, 0.5f, 0.5f}},
        {true, {0, 20, 0}, {90, 0, 0}, {0, 0, 1, 1}},
        {true, {4, 3, 2}, {30, -60, 10}, {0.1f, 0.1f, 0.3f, 0.8f}},
    };
    const Vector3 points[] = {{0, 0, 5}, {1.5f, -2, 8}, {-3, 4, 20}, {10, 0, 3}};
    for (const Case& k : cases) {
        Camera* c = MakeCamera(k.position, k.euler, k.orthographic);
        c->rect = k.rect;
        for (Vector3 local : points) {
            // The points are given in camera space with z of 3 or more, so they lie in front of
            // the camera however it is turned, and their z is the depth to expect.
            Vector3 world = c->transform().TransformPoint(local);
            Vector3 screen = c->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f);
            // The way back needs the depth in screen.z, since a pixel alone stands for a whole
            // line of world points.
            EXPECT_TRUE(Near(c->ScreenToWorldPoint(screen), world))
                << "orthographic " << k.orthographic << " point z " << local.z;
            Vector3 viewport = c->WorldToViewportPoint(world);
            EXPECT_TRUE(Near(c->ViewportToWorldPoint(viewport), world));
        }
        Object::DestroyImmediate(c->gameObject());
    }
}

TEST_F(RenderCameraTest, MatricesAgreeWithScreenPoints) {
    // The backend draws with projection * view; a point must land where WorldToViewportPoint says.
    for (bool orthographic : {false, true}) {
        Camera* c = MakeCamera({2, 6, -9}, {25, 15, 5}, orthographic);
        // An off-centre rectangle with another shape than the screen also tests that the
        // projection uses the rectangle's aspect and that viewport points are relative to it.
        c->rect = {0.2f, 0.1f, 0.6f, 0.5f};
        Matrix4x4 pv = c->projectionMatrix() * c->worldToCameraMatrix();
        for (Vector3 world : {Vector3(0, 0, 0), Vector3(3, 1, 2), Vector3(-1, 4, 6)}) {
            Vector3 ndc = pv.MultiplyPoint(world);
            Vector3 viewport = c->WorldToViewportPoint(world);
            // Normalized device coordinates run from -1 to 1 and viewport coordinates from 0 to 1,
            // so a viewport x of 0.75 corresponds to 0.5 here.
            EXPECT_NEAR(ndc.x, viewport.x * 2 - 1, 1e-4f);
            EXPECT_NEAR(ndc.y, viewport.y * 2 - 1, 1e-4f);
            EXPECT_GT(ndc.z, -1.0f);  // in front of the near plane
            EXPECT_LT(ndc.z, 1.0f);
        }
        Object::DestroyImmediate(c->gameObject());
    }
}

TEST_F(RenderCameraTest, ScreenPointRaysPassThroughThePoint) {
    for (bool orthographic : {false, true}) {
        Camera* c = MakeCamera({1, 8, -6}, {40, -20, 0}, orthographic);
        for (Vector3 world : {Vector3(0, 0, 0), Vector3(2, 1, 3), Vector3(-4, 0, 1)}) {
            Vector3 screen = c->WorldToScreenPoint(world);
            Ray ray = c->ScreenPointToRay(screen);
            EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
            // The origin lies on the near plane, and the point lies on the ray ahead of it.
            EXPECT_NEAR(c->transform().InverseTransformPoint(ray.origin).z, c->nearClipPlane, 1e-3f);
            // The direction has length 1, so the dot product is the distance along the ray to the
            // spot nearest the point. That spot equals the point only if the ray passes through
            // it.
            float along = Vector3::Dot(world - ray.origin, ray.direction);
            EXPECT_GT(along, 0.0f);
            EXPECT_TRUE(Near(ray.GetPoint(along), world, 2e-3f));
            if (orthographic) {
                // Orthographic rays are parallel, so the direction does not depend on the pixel.
                EXPECT_TRUE(Near(ray.direction, c->transform().forward(), 1e-5f));
            }
        }
        Object::DestroyImmediate(c->gameObject());
    }
}

TEST_F(RenderCameraTest, ViewportRectAndPixelRect) {
    Camera* c = MakeCamera({0, 0, 0}, {0, 0, 0});
    c->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(c->pixelRect(), Rect(640, 0, 640, 720));
    EXPECT_EQ(c->pixelWidth(), 640);
    // The aspect comes from the camera's own rectangle, not from the whole screen.
    EXPECT_FLOAT_EQ(c->aspect(), 640.0f / 720.0f);
    // The view's centre is the centre of its half of the screen.
    EXPECT_TRUE(Near(c->WorldToScreenPoint({0, 0, 4}), {960, 360, 4}));

    c->setPixelRect({100, 50, 320, 240});
    EXPECT_TRUE(NearRect(c->pixelRect(), Rect(100, 50, 320, 240)));
    Screen::SetResolution(640, 360, false);  // the rectangle is kept as a fraction of the screen
    // Both screen sides were halved, so each number halves: the width is 320 / 1280 = 0.25 of the
    // screen, now 0.25 * 640 = 160.
    EXPECT_TRUE(NearRect(c->pixelRect(), Rect(50, 25, 160, 120)));

    c->rect = {-0.5f, 0.5f, 1, 1};  // clamped to the screen
    // In x the rectangle runs from -0.5 to 0.5 and keeps 0 to 0.5, which is 320 of 640 pixels. In
    // y it runs from 0.5 to 1.5 and keeps the upper half, 180 of 360.
    EXPECT_TRUE(NearRect(c->pixelRect(), Rect(0, 180, 320, 180)));
    // A set aspect overrides the rectangle's until ResetAspect returns to the computed one.
    c->setAspect(2);
    EXPECT_FLOAT_EQ(c->aspect(), 2);
    c->ResetAspect();
    EXPECT_FLOAT_EQ(c->aspect(), 320.0f / 180.0f);
}

TEST_F(RenderCameraTest, MainCameraPrefersTheTagAndSkipsDisabledOnes) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({}, {});
    Camera* tagged = MakeCamera({}, {});
    // Without a tagged camera the first one made is chosen.
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    // The count leaves out the disabled camera.
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    tagged->setEnabled(true);
    // The component is enabled again, but its inactive object still rules it out. Once `first` is
    // destroyed there is no usable camera left, and main is null until the tagged object becomes
    // active.
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), tagged);
}
