#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(Quaternion, YawNinetyFacesPlusX) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(0, 270, 0) * Vector3::forward(), Vector3::left());
}

TEST(Quaternion, EulerRoundTrips) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 135, 0}, {30, 200, 10}, {350, 10, 45}};
    for (Vector3 e : cases) ExpectNear(Quaternion::Euler(e).eulerAngles(), e, 2e-3f);
}

TEST(Quaternion, LookRotationMatchesDirection) {
    Vector3 dir = Vector3(1, 0, 1).normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    EXPECT_NEAR(Quaternion::LookRotation(dir).eulerAngles().y, 45.0f, 1e-3f);
}
