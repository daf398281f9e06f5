#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Points indexed by the axis-parallel lines through them, to find the points that lie on a segment
// parallel to an axis. Coordinates closer than `weld` count as equal.
class EdgePoints {
public:
    explicit EdgePoints(float weld) : weld_(weld) {}

    void Add(Vector3 point);
    // Sorts the lines; call once after the last Add.
    void Finish();
    // Appends the points strictly between `from` and `to` (which differ along `axis` only), in order
    // from `from` to `to`.
    void Between(Vector3 from, Vector3 to, int axis, std::vector<Vector3>& out) const;

private:
    int64_t Quantize(float value) const;
    std::array<int64_t, 3> LineKey(Vector3 p, int axis) const;

    float weld_;
    // (axis, the other two coordinates) -> (position along the axis, point), sorted by position.
    std::map<std::array<int64_t, 3>, std::vector<std::pair<int64_t, Vector3>>> lines_;
};

}  // namespace engine
