#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/BatchGeometry.h"
#include "engine/render/EdgePoints.h"

namespace engine {

// A rectangle facing along a world axis: normal `sign` * axis, at `w` along that axis, spanning
// [u0, u1] x [v0, v1] along the next two axes in turn (x -> y -> z -> x).
struct AxisRect {
    int axis = 0;
    int sign = 1;
    float w = 0, u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    Color color;
};

// Joins flat, evenly coloured, axis-facing rectangles of untextured geometry that touch edge to edge in
// the same plane into larger ones: a row of wall blocks then draws its top as one rectangle, not one
// per block. Software rasterisers pay per triangle as well as per pixel, so this roughly halves a
// walled level's cost.
//
// A joined rectangle's edge can pass through corners of neighbouring faces (a T-junction), where
// rounding would let thin cracks show through; Emit splits such edges at those points.
class QuadMerger {
public:
    // Takes the triangle pairs that form axis-facing rectangles out of `geometry` and answers them
    // joined. A pair qualifies when its four vertices share one normal along an axis and one colour.
    static std::vector<AxisRect> Extract(BatchGeometry& geometry, float weld);
    // Adds the rectangles back as triangles, each edge split at the `points` lying on it.
    static void Emit(const std::vector<AxisRect>& rects, const EdgePoints& points, BatchGeometry& geometry);
    // The rectangle's corners in front winding order.
    static void Corners(const AxisRect& rect, Vector3 out[4]);
};

}  // namespace engine
