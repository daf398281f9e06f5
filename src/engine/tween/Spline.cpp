#include "engine/tween/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// The span from b to c, a and d being the points before and after.
Spline::Span spanThrough(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    return {-a + b * 3.0f - c * 3.0f + d, a * 2.0f - b * 5.0f + c * 4.0f - d, c - a, b * 2.0f};
}

// The point at fraction t (within [0, 1]) of a curve of `sections` spans. Inlined: the length sums hundreds
// of these per curve.
[[gnu::always_inline]] inline Vector3 pointOn(const Spline::Span* spans, int sections, float t) {
    const int index = std::min(int(std::floor(t * float(sections))), sections - 1);
    const float u = t * float(sections) - float(index);
    const Spline::Span& s = spans[index];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (s.cubic * u3 + s.square * u2 + s.linear * u + s.twiceStart) * 0.5f;
}

// The polyline length through `samples` + 1 evenly spaced points, summed from the start.
float lengthOf(const Spline::Span* spans, int sections, int samples) {
    float length = 0.0f;
    Vector3 previous = pointOn(spans, sections, 0.0f);
    for (int i = 1; i <= samples; ++i) {
        const Vector3 point = pointOn(spans, sections, float(i) / float(samples));
        length += Vector3::Distance(previous, point);
        previous = point;
    }
    return length;
}

// The same length for a curve of one span, its points and the steps between them worked out a batch at a
// time (they do not depend on one another): a span's fraction is the curve's, so each point is the one
// pointOn gives, and the steps are summed in the same order.
float lengthOfOneSpan(const Spline::Span& s, int samples) {
    constexpr int kBatch = 64;
    if (samples >= kBatch) return lengthOf(&s, 1, samples);
    float x[kBatch], y[kBatch], z[kBatch], step[kBatch];
    for (int i = 0; i <= samples; ++i) {
        const float u = float(i) / float(samples);
        const float u2 = u * u;
        const float u3 = u2 * u;
        x[i] = (s.cubic.x * u3 + s.square.x * u2 + s.linear.x * u + s.twiceStart.x) * 0.5f;
        y[i] = (s.cubic.y * u3 + s.square.y * u2 + s.linear.y * u + s.twiceStart.y) * 0.5f;
        z[i] = (s.cubic.z * u3 + s.square.z * u2 + s.linear.z * u + s.twiceStart.z) * 0.5f;
    }
    for (int i = 1; i <= samples; ++i) {
        const float dx = x[i - 1] - x[i], dy = y[i - 1] - y[i], dz = z[i - 1] - z[i];
        step[i] = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    float length = 0.0f;
    for (int i = 1; i <= samples; ++i) length += step[i];
    return length;
}

}  // namespace

Spline::Spline(std::vector<Vector3> nodes) : nodes_(std::move(nodes)) {
    const size_t n = nodes_.size();
    if (n < 2) return;
    Vector3 before = nodes_[0] * 2.0f - nodes_[1];
    Vector3 after = nodes_[n - 1] * 2.0f - nodes_[n - 2];
    if (nodes_[0] == nodes_[n - 1]) {
        before = nodes_[n - 2];
        after = nodes_[1];
    }
    spans_.reserve(n - 1);
    for (size_t k = 0; k + 1 < n; ++k)
        spans_.push_back(spanThrough(k == 0 ? before : nodes_[k - 1], nodes_[k], nodes_[k + 1],
                                     k + 2 < n ? nodes_[k + 2] : after));
}

Vector3 Spline::PointAt(float t) const {
    if (nodes_.empty()) return Vector3::zero();
    if (nodes_.size() == 1) return nodes_[0];
    return pointOn(spans_.data(), int(spans_.size()), std::clamp(t, 0.0f, 1.0f));
}

std::vector<Vector3> Spline::DrawPoints() const {
    std::vector<Vector3> points;
    if (nodes_.empty()) return points;
    const int samples = kSamplesPerNode * int(nodes_.size());
    points.reserve(size_t(samples) + 1);
    for (int i = 0; i <= samples; ++i) points.push_back(PointAt(float(i) / float(samples)));
    return points;
}

float Spline::Length() const {
    if (nodes_.size() < 2) return 0.0f;
    return lengthOf(spans_.data(), int(spans_.size()), kSamplesPerNode * int(nodes_.size()));
}

float Spline::Length(Vector3 from, Vector3 to) {
    // Two nodes that coincide close the curve, which puts the same points before and after.
    const bool closed = from == to;
    const Span span = spanThrough(closed ? from : from * 2.0f - to, from, to, closed ? to : to * 2.0f - from);
    return lengthOfOneSpan(span, kSamplesPerNode * 2);
}

void Spline::PlaceAt(Transform& transform, float t) const {
    transform.setPosition(PointAt(t));
}

}  // namespace engine
