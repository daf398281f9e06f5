/*
 * Builds rotations from Euler angles, axes and directions, reads Euler angles back, and blends or
 * compares rotations. The public functions take and return degrees and convert to radians inside.
 * Rotating a vector and the dot-product formulas rely on unit quaternions, so builders and blends
 * that could drift in length end in normalized(). RotateTowards relies on Angle and Slerp, and
 * Slerp hands nearly equal inputs to Lerp.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;

// Maps -30 to 330. The second test matters for tiny negatives: -1e-6 + 360 rounds to 360.0f, which
// must become 0 to stay inside [0, 360).
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}
}  // namespace

// The rightmost factor acts on a vector first: roll, then pitch, then yaw. Euler(0, 90, 0) gives
// about (0, 0.707, 0, 0.707), which turns +z to +x.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // q = qy * qx * qz
    float hx = xDeg * kDeg2Rad * 0.5f, hy = yDeg * kDeg2Rad * 0.5f, hz = zDeg * kDeg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-9f) return identity();
    return {x / m, y / m, z / m, w / m};
}

// Expands q * v * conjugate(q) into two cross products, which holds only for a unit quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

// Inverse of Euler(): rotation matrix entries of yaw * pitch * roll. Near a pitch of +-90 degrees the yaw
// takes the whole turn about the vertical and the roll is 0.
namespace {
float SinPitch(const Quaternion& q) {
    // Rounding can push the sine just past 1, where asin would return NaN.
    return std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
}
// True from about 89.2 degrees of pitch, up or down.
bool PitchLocked(float sinPitch) {
    return std::fabs(sinPitch) > 0.9999f;
}
// The usual entries both carry a factor cos(pitch) and vanish when locked, so two others are used
// that keep their size. Euler(90, 50, 20) thus reads back as about (90, 30, 0).
float YawRadians(const Quaternion& q, bool locked) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    return locked ? std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z))
                  : std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
    const float sinPitch = SinPitch(*this);
    const bool locked = PitchLocked(sinPitch);
    // asin yields -90 to 90 only, so Euler(100, 0, 0) reads back as the equal rotation (80, 180,
    // 180).
    const float pitch = std::asin(sinPitch);
    const float yaw = YawRadians(*this, locked);
    const float roll = locked ? 0.0f : std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    return {Wrap360(pitch * kRad2Deg), Wrap360(yaw * kRad2Deg), Wrap360(roll * kRad2Deg)};
}

float Quaternion::eulerAngleY() const {
    return Wrap360(YawRadians(*this, PitchLocked(SinPitch(*this))) * kRad2Deg);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    // An up parallel to forward leaves no sideways direction, so the x axis replaces it: forward
    // (0, 1, 0) gives r = (0, 0, 1).
    if (r.sqrMagnitude() < 1e-12f) r = Vector3::Cross(Vector3::right() * -1.0f, f) * -1.0f;
    r = r.normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    // Each branch solves for the component that is surely not small and divides by four times it.
    // Facing -z has trace -1 and m11 = 1, so the third branch gives s = 4 and q = (0, 1, 0, 0).
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    // For opposite directions both the cross product and 1 + d vanish, so a half turn about a
    // perpendicular axis is used; the second axis covers a `from` along x.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle); normalising turns these
    // into the half-angle sine and cosine without trigonometry.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosom = Dot(a, b);
    // q and -q are the same rotation; flipping b takes the shorter arc.
    if (cosom < 0.0f) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    // Close to 1, sin(omega) nears 0 and the divisions below lose precision.
    if (cosom > 0.9995f) return Lerp(a, b, t);
    float omega = std::acos(cosom);
    float so = std::sin(omega);
    float s0 = std::sin((1.0f - t) * omega) / so, s1 = std::sin(t * omega) / so;
    return Quaternion{a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1}
        .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
}

// The dot product is the cosine of half the angle, hence the factor 2. Differences below about
// 0.16 degrees read as 0, which makes RotateTowards land exactly on its target.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
