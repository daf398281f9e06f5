/*
 * Checks Quaternion's conversions to and from Euler angles, its look rotation and its heading.
 * Angles are in degrees, and a yaw of 90 turns forward to right.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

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
    // The angles are written in the form eulerAngles returns, from 0 up to 360 with the pitch
    // clear of 90; a pitch of -10 would come back as 350 and fail the comparison.
    const Vector3 cases[] = {{0, 0, 0}, {0, 135, 0}, {30, 200, 10}, {350, 10, 45}};
    for (Vector3 e : cases) ExpectNear(Quaternion::Euler(e).eulerAngles(), e, 2e-3f);
}

TEST(Quaternion, LookRotationMatchesDirection) {
    Vector3 dir = Vector3(1, 0, 1).normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    EXPECT_NEAR(Quaternion::LookRotation(dir).eulerAngles().y, 45.0f, 1e-3f);
}

// The heading alone is the heading of the three angles, bit for bit, on both sides of the pitch lock, for
// negative zero and for the half-way blends the aim sweeps through.
TEST(Quaternion, HeadingAloneIsEulerHeading) {
    std::vector<Quaternion> cases = {Quaternion::identity(),           Quaternion::Euler(0, 180, 0),
                                     Quaternion::Euler(89.99f, 40, 0), Quaternion::Euler(-90, 123, 7),
                                     Quaternion::Euler(30, 200, 10),   Quaternion{-0.0f, -0.0f, 0.0f, 1},
                                     Quaternion{0, 0, 0, -1}};
    // Ten starting headings, 0 to 337.5, with five targets each add 50 blends.
    for (float from = 0; from < 360; from += 37.5f)
        for (float to : {0.0f, 1.0f, 179.0f, 181.0f, 359.5f})
            cases.push_back(Quaternion::Lerp(Quaternion::AngleAxis(from, Vector3::up()),
                                             Quaternion::AngleAxis(to, Vector3::up()), 0.37f));
    for (const Quaternion& q : cases) {
        const float all = q.eulerAngles().y, alone = q.eulerAngleY();
        // Bytes are compared because == treats 0.0 and -0.0 as equal and would hide a difference
        // in sign.
        EXPECT_EQ(std::memcmp(&all, &alone, sizeof all), 0) << q.x << " " << q.y << " " << q.z << " " << q.w;
    }
}
