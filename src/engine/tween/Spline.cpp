#include "engine/tween/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Spline::Spline(std::vector<Vector3> nodes) : nodes_(std::move(nodes)) {
    const size_t n = nodes_.size();
    if (n < 2) return;
    control_.reserve(n + 2);
    Vector3 before = nodes_[0] * 2.0f - nodes_[1];
    Vector3 after = nodes_[n - 1] * 2.0f - nodes_[n - 2];
    if (nodes_[0] == nodes_[n - 1]) {
        before = nodes_[n - 2];
        after = nodes_[1];
    }
    control_.push_back(before);
    control_.insert(control_.end(), nodes_.begin(), nodes_.end());
    control_.push_back(after);
}

Vector3 Spline::PointAt(float t) const {
    if (nodes_.empty()) return Vector3::zero();
    if (nodes_.size() == 1) return nodes_[0];
    t = std::clamp(t, 0.0f, 1.0f);
    const int sections = int(nodes_.size()) - 1;
    const int span = std::min(int(std::floor(t * float(sections))), sections - 1);
    const float u = t * float(sections) - float(span);
    const Vector3& a = control_[size_t(span)];
    const Vector3& b = control_[size_t(span) + 1];
    const Vector3& c = control_[size_t(span) + 2];
    const Vector3& d = control_[size_t(span) + 3];
    const float u2 = u * u;
    const float u3 = u2 * u;
    return ((-a + b * 3.0f - c * 3.0f + d) * u3 + (a * 2.0f - b * 5.0f + c * 4.0f - d) * u2 + (c - a) * u +
            b * 2.0f) *
           0.5f;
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
    std::vector<Vector3> points = DrawPoints();
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
    return length;
}

void Spline::PlaceAt(Transform& transform, float t) const {
    transform.setPosition(PointAt(t));
}

}  // namespace engine
