/*
 * Indexes points by the axis-parallel lines through them and lists those inside a segment. Add
 * files each point under three lines, one per axis; Finish sorts and dedupes them; Between then
 * binary-searches one, so it needs Finish first. Positions are compared as whole multiples of
 * weld_.
 */
#include "engine/render/EdgePoints.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float Component(Vector3 p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}
}  // namespace

int64_t EdgePoints::Quantize(float value) const {
    return std::llround(double(value) / double(weld_));
}

std::array<int64_t, 3> EdgePoints::LineKey(Vector3 p, int axis) const {
    return {axis, Quantize(Component(p, (axis + 1) % 3)), Quantize(Component(p, (axis + 2) % 3))};
}

void EdgePoints::Add(Vector3 point) {
    for (int axis = 0; axis < 3; ++axis)
        lines_[LineKey(point, axis)].emplace_back(Quantize(Component(point, axis)), point);
}

void EdgePoints::Finish() {
    for (auto& [key, points] : lines_) {
        std::sort(points.begin(), points.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        // std::unique drops only adjacent equals, hence the sort first.
        points.erase(std::unique(points.begin(), points.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
                     points.end());
    }
}

void EdgePoints::Between(Vector3 from, Vector3 to, int axis, std::vector<Vector3>& out) const {
    auto line = lines_.find(LineKey(from, axis));
    if (line == lines_.end()) return;
    int64_t a = Quantize(Component(from, axis)), b = Quantize(Component(to, axis));
    const auto& points = line->second;
    // upper_bound skips the lower end and the loop stops before the upper: positions 0 to 3, from
    // 3 to 0, give 1, 2, reversed to 2, 1.
    auto first = std::upper_bound(points.begin(), points.end(), std::min(a, b),
                                  [](int64_t v, const auto& p) { return v < p.first; });
    size_t start = out.size();
    for (auto it = first; it != points.end() && it->first < std::max(a, b); ++it) out.push_back(it->second);
    if (a > b) std::reverse(out.begin() + std::ptrdiff_t(start), out.end());
}

}  // namespace engine
