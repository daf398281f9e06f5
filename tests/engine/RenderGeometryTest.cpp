/*
 * Checks the maths that rendering rests on: matrix composition and inversion, the transform chain,
 * box and ray tests, and frustum culling. Expected values come from a second route to the same
 * answer, such as quaternion arithmetic or TransformPoint, or are worked out by hand from simple
 * boxes. The bounds test widens its box midway, so the ray cases depend on the steps before them.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Object.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Matrix4x4.h"

using namespace engine;

namespace {
class RenderGeometryTest : public RenderTest {};
}  // namespace

TEST_F(RenderGeometryTest, MatrixRotationMatchesQuaternionAndInverts) {
    Quaternion q = Quaternion::Euler(30, -70, 15);
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, q, {2, 0.5f, 3});
    for (Vector3 v : {Vector3(1, 0, 0), Vector3(0.3f, -2, 5)}) {
        EXPECT_TRUE(Near(Matrix4x4::Rotate(q).MultiplyVector(v), q * v, 1e-5f));
        // TRS scales first, then rotates, then translates; with an uneven scale, swapping the
        // first two would give another point.
        EXPECT_TRUE(
            Near(m.MultiplyPoint3x4(v), Vector3(1, 2, 3) + q * Vector3::Scale(v, {2, 0.5f, 3}), 1e-4f));
        EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(v)), v, 1e-4f));
    }
    Matrix4x4 product = m * m.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse()(0, 0), 0.0f);  // singular: zero matrix
}

TEST_F(RenderGeometryTest, LocalToWorldFollowsTheParentChain) {
    Object* parent = Object::Create("parent");
    parent->transform().setPosition({5, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    parent->transform().setLocalScale({2, 2, 2});
    Object* child = Object::Create("child", parent);
    child->transform().setLocalPosition({0, 1, 1});
    Matrix4x4 m = Matrix4x4::LocalToWorld(child->transform());
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({0, 0, 1}), child->transform().TransformPoint({0, 0, 1})));
}

TEST_F(RenderGeometryTest, BoundsContainmentAndRays) {
    Bounds b = Bounds::FromMinMax({0, 0, 0}, {2, 1, 4});
    EXPECT_TRUE(b.Contains({2, 1, 4}));
    EXPECT_FALSE(b.Contains({2.01f, 0, 0}));
    // This box spans x from 2 to 4 and merely touches the face at x = 2, which counts as
    // intersecting; moved by 0.1 it misses.
    EXPECT_TRUE(b.Intersects(Bounds({3, 0.5f, 2}, {2, 1, 1})));
    EXPECT_FALSE(b.Intersects(Bounds({3.1f, 0.5f, 2}, {2, 1, 1})));
    // From here on the box spans x from -1 to 2, so the first ray below, starting at x = -5, hits
    // after 4 and not 5.
    b.Encapsulate({-1, 0, 0});
    EXPECT_EQ(b.min(), Vector3(-1, 0, 0));
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), Vector3(2, 0.5f, 0));

    struct Case {
        Vector3 origin, direction;
        bool hit;
        float distance;
    };
    const Case cases[] = {
        {{-5, 0.5f, 1}, {1, 0, 0}, true, 4},      // from outside along x
        {{0, 0.5f, 1}, {0, 0, 1}, true, 0},       // starting inside
        {{-5, 2, 1}, {1, 0, 0}, false, 0},        // parallel, above
        {{-5, 0.5f, 1}, {-1, 0, 0}, false, 0},    // pointing away
        {{5, 5, 2}, {-1, -1, 0}, true, 5.6569f},  // enters through the top, after the side plane
    };
    for (const Case& k : cases) {
        float d = -1;
        EXPECT_EQ(b.IntersectRay(Ray(k.origin, k.direction), d), k.hit) << k.origin.x << " " << k.origin.y;
        // In the last case x = 2 is reached after 3 units per axis but y = 1 after 4, and the
        // later entry decides: 4 * sqrt(2) = 5.6569.
        if (k.hit) {
            EXPECT_NEAR(d, k.distance, 1e-3f);
        }
    }
}

TEST_F(RenderGeometryTest, FrustumCullsBoxesOutsideTheView) {
    Object* o = Object::Create("camera");
    Camera* c = o->AddComponent<Camera>();
    c->farClipPlane = 100;
    Frustum f = Frustum::FromMatrix(c->projectionMatrix() * c->worldToCameraMatrix());
    EXPECT_TRUE(f.Intersects(Bounds({0, 0, 10}, {1, 1, 1})));
    EXPECT_FALSE(f.Intersects(Bounds({0, 0, -10}, {1, 1, 1})));           // behind
    EXPECT_FALSE(f.Intersects(Bounds({0, 0, 150}, {1, 1, 1})));           // beyond the far plane
    EXPECT_FALSE(f.Intersects(Bounds({-40, 0, 10}, {1, 1, 1})));          // far to the left
    // The box spans x from -75 to -5, so its centre is outside while its right end is in view.
    EXPECT_TRUE(f.Intersects(Bounds({-40, 0, 10}, {70, 1, 1})));          // reaching into the view
    EXPECT_TRUE(f.Intersects(Bounds({0, 0, 0.1f}, {0.1f, 0.1f, 0.5f})));  // across the near plane
}
