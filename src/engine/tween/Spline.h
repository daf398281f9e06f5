#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// A uniform Catmull-Rom curve (tension 0.5) through every node of a node array. The span from node k to
// node k + 1 takes the fractions k / (n - 1) to (k + 1) / (n - 1), parameterised uniformly within its share.
// The end tangents come from one extra point before the first node, 2 * first - second, and one after the
// last, 2 * last - second-last; when the first and the last node coincide the curve is closed instead, the
// extra points being the second-last and the second node. The length is that of the polyline through the
// points at t = 0, 1/S, 2/S, ..., 1 with S = 20 samples per node.
class Spline {
public:
    static constexpr int kSamplesPerNode = 20;

    explicit Spline(std::vector<Vector3> nodes);

    const std::vector<Vector3>& nodes() const { return nodes_; }
    // The point at fraction t of the curve; t is held to [0, 1]. One node gives that node; none gives zero.
    Vector3 PointAt(float t) const;
    float Length() const;
    // Puts the transform's world position at the point for t.
    void PlaceAt(Transform& transform, float t) const;
    // The points a drawing of the curve joins: the same samples as the length.
    std::vector<Vector3> DrawPoints() const;

    static Vector3 PointAt(const std::vector<Vector3>& nodes, float t) { return Spline(nodes).PointAt(t); }
    static float Length(const std::vector<Vector3>& nodes) { return Spline(nodes).Length(); }
    // The length of the curve through just these two nodes, the same as Length({from, to}) without building
    // a curve.
    static float Length(Vector3 from, Vector3 to);

    // One span's polynomial, twice over: the point at u is (cubic u^3 + square u^2 + linear u + twiceStart)
    // / 2. Its coefficients are summed once, in the order the point's formula sums them, so every point comes
    // out as that formula gives it.
    struct Span {
        Vector3 cubic, square, linear, twiceStart;
    };

private:
    std::vector<Vector3> nodes_;
    // One polynomial per span between consecutive nodes.
    std::vector<Span> spans_;
};

}  // namespace engine
