/*
 * Replaces pairs of triangles that form flat rectangles by fewer, larger rectangles. Extract walks
 * the index list, lets AsRect test neighbouring triangles, takes out the pairs that pass and joins
 * them per plane and colour with JoinPlane. Emit appends rectangles to a geometry as new vertices
 * and triangles, with Corners giving the winding. Extract removes indices only; the old vertices
 * stay in their arrays. The weld length serves both as comparison tolerance and as the grid that
 * coordinates are rounded to, so it must be above zero.
 */
#include "engine/render/QuadMerger.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace engine {
namespace {

float Component(Vector3 p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

// Inverse of Component, with u and v on the next two axes in cyclic order: Point(1, 5, 2, 3) puts
// 5 in y, 2 in z and 3 in x, giving (3, 5, 2).
Vector3 Point(int axis, float w, float u, float v) {
    float c[3];
    c[axis] = w;
    c[(axis + 1) % 3] = u;
    c[(axis + 2) % 3] = v;
    return {c[0], c[1], c[2]};
}

bool Near(float a, float b, float weld) {
    return std::fabs(a - b) < weld;
}

bool SameColor(Color a, Color b) {
    return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f &&
           std::fabs(a.a - b.a) < 1e-3f;
}

// The rectangle two triangles make, when they make one that qualifies.
std::optional<AxisRect> AsRect(const BatchGeometry& g, const int32_t* a, const int32_t* b, float weld) {
    int32_t corners[4];
    int count = 0, shared = 0;
    for (int i = 0; i < 3; ++i) corners[count++] = a[i];
    for (int i = 0; i < 3; ++i) {
        // Corners are matched by vertex index, not position, so two triangles that meet on
        // duplicated vertices do not pair up.
        bool seen = std::find(a, a + 3, b[i]) != a + 3;
        if (seen) {
            ++shared;
        } else if (count < 4) {
            corners[count++] = b[i];
        } else {
            return std::nullopt;
        }
    }
    if (shared != 2 || count != 4) return std::nullopt;
    Vector3 n = g.normals[size_t(corners[0])];
    int axis = std::fabs(n.x) > 0.9999f   ? 0
               : std::fabs(n.y) > 0.9999f ? 1
               : std::fabs(n.z) > 0.9999f ? 2
                                          : -1;
    if (axis < 0) return std::nullopt;
    Color color = g.colors[size_t(corners[0])];
    for (int32_t c : corners)
        if (Vector3::Distance(g.normals[size_t(c)], n) > 1e-4f || !SameColor(g.colors[size_t(c)], color))
            return std::nullopt;
    AxisRect r;
    r.axis = axis;
    r.sign = Component(n, axis) > 0 ? 1 : -1;
    r.color = color;
    r.w = Component(g.positions[size_t(corners[0])], axis);
    float us[4], vs[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 p = g.positions[size_t(corners[i])];
        if (!Near(Component(p, axis), r.w, weld)) return std::nullopt;
        us[i] = Component(p, (axis + 1) % 3);
        vs[i] = Component(p, (axis + 2) % 3);
    }
    r.u0 = *std::min_element(us, us + 4);
    r.u1 = *std::max_element(us, us + 4);
    r.v0 = *std::min_element(vs, vs + 4);
    r.v1 = *std::max_element(vs, vs + 4);
    if (r.u1 - r.u0 < weld || r.v1 - r.v0 < weld) return std::nullopt;
    // Every corner must sit on a corner of the box, each box corner taken once.
    bool used[4] = {false, false, false, false};
    for (int i = 0; i < 4; ++i) {
        bool lowU = Near(us[i], r.u0, weld), highU = Near(us[i], r.u1, weld);
        bool lowV = Near(vs[i], r.v0, weld), highV = Near(vs[i], r.v1, weld);
        if (!(lowU || highU) || !(lowV || highV)) return std::nullopt;
        // Bit 0 marks the high u side and bit 1 the high v side: (u1, v0) gives 1 and (u1, v1)
        // gives 3. A repeated number means the four points do not cover all four corners.
        int k = (highU ? 1 : 0) + (highV ? 2 : 0);
        if (used[k]) return std::nullopt;
        used[k] = true;
    }
    // Both triangles must face along the normal (the front winding).
    for (const int32_t* t : {a, b}) {
        Vector3 p0 = g.positions[size_t(t[0])], p1 = g.positions[size_t(t[1])],
                p2 = g.positions[size_t(t[2])];
        if (Vector3::Dot(Vector3::Cross(p1 - p0, p2 - p0), n) <= 0.0f) return std::nullopt;
    }
    return r;
}

// Joins rectangles of one plane and colour that share a whole edge, alternating between joins along u
// and along v (starting with `uFirst`) until nothing more joins.
void JoinPlane(std::vector<AxisRect>& rects, float weld, bool uFirst) {
    // Rounding to whole steps gives the sort a consistent order, which a tolerance test could not,
    // since nearness does not carry over from one pair to the next. With a weld of 0.01, 0.998 and
    // 1.002 both become 100.
    auto q = [weld](float x) { return std::llround(double(x) / double(weld)); };
    // Each join lowers the count, so the loop ends. A join in one direction can make spans equal
    // for the other, hence the repeat.
    for (bool changed = true; changed;) {
        changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            bool alongU = (pass == 0) == uFirst;
            // Rectangles with the same span across the join end up next to each other, ordered
            // along it, so comparing each one with the last joined is enough. Blocks at u 0-1, 1-2
            // and 2-3 in one row become 0-3 in a single pass.
            std::sort(rects.begin(), rects.end(), [&](const AxisRect& a, const AxisRect& b) {
                return alongU ? std::make_tuple(q(a.v0), q(a.v1), q(a.u0)) <
                                    std::make_tuple(q(b.v0), q(b.v1), q(b.u0))
                              : std::make_tuple(q(a.u0), q(a.u1), q(a.v0)) <
                                    std::make_tuple(q(b.u0), q(b.u1), q(b.v0));
            });
            std::vector<AxisRect> joined;
            for (const AxisRect& r : rects) {
                if (!joined.empty()) {
                    AxisRect& last = joined.back();
                    bool sameSpan = alongU ? q(last.v0) == q(r.v0) && q(last.v1) == q(r.v1)
                                           : q(last.u0) == q(r.u0) && q(last.u1) == q(r.u1);
                    bool touching = alongU ? q(last.u1) == q(r.u0) : q(last.v1) == q(r.v0);
                    if (sameSpan && touching) {
                        (alongU ? last.u1 : last.v1) = alongU ? r.u1 : r.v1;
                        changed = true;
                        continue;
                    }
                }
                joined.push_back(r);
            }
            rects.swap(joined);
        }
    }
}

// Joins in whichever order leaves fewer rectangles.
void JoinPlane(std::vector<AxisRect>& rects, float weld) {
    // The joins are greedy, so the first direction matters. For a row of three squares with a
    // fourth under the middle one, starting along the row leaves 2 rectangles and starting across
    // it leaves 3. A tie keeps the u-first result.
    std::vector<AxisRect> other = rects;
    JoinPlane(rects, weld, true);
    JoinPlane(other, weld, false);
    if (other.size() < rects.size()) rects.swap(other);
}

}  // namespace

std::vector<AxisRect> QuadMerger::Extract(BatchGeometry& geometry, float weld) {
    std::vector<AxisRect> found;
    std::vector<int32_t> kept;
    const auto& t = geometry.triangles;
    size_t i = 0;
    while (i + 6 <= t.size()) {
        if (auto rect = AsRect(geometry, &t[i], &t[i + 3], weld)) {
            found.push_back(*rect);
            i += 6;
        } else {
            // Only the first triangle is given up, so the second can still pair with the one after
            // it.
            kept.insert(kept.end(), t.begin() + std::ptrdiff_t(i), t.begin() + std::ptrdiff_t(i + 3));
            i += 3;
        }
    }
    kept.insert(kept.end(), t.begin() + std::ptrdiff_t(i), t.end());
    // The loop reads this same list through t, so the swap has to wait until the tail has been
    // copied.
    geometry.triangles.swap(kept);

    // Join within each plane and colour.
    auto q = [weld](float x) { return std::llround(double(x) / double(weld)); };
    auto plane = [&](const AxisRect& r) {
        return std::make_tuple(r.axis, r.sign, q(r.w), std::lround(r.color.r * 1000),
                               std::lround(r.color.g * 1000), std::lround(r.color.b * 1000),
                               std::lround(r.color.a * 1000));
    };
    std::sort(found.begin(), found.end(),
              [&](const AxisRect& a, const AxisRect& b) { return plane(a) < plane(b); });
    std::vector<AxisRect> out, same;
    for (size_t k = 0; k < found.size();) {
        size_t end = k;
        while (end < found.size() && plane(found[end]) == plane(found[k])) ++end;
        same.assign(found.begin() + std::ptrdiff_t(k), found.begin() + std::ptrdiff_t(end));
        JoinPlane(same, weld);
        out.insert(out.end(), same.begin(), same.end());
        k = end;
    }
    return out;
}

void QuadMerger::Corners(const AxisRect& r, Vector3 out[4]) {
    // (u0, v0) -> (u1, v0) -> (u1, v1) winds clockwise seen from +axis, since u x v = axis.
    Vector3 c[4] = {Point(r.axis, r.w, r.u0, r.v0), Point(r.axis, r.w, r.u1, r.v0),
                    Point(r.axis, r.w, r.u1, r.v1), Point(r.axis, r.w, r.u0, r.v1)};
    for (int i = 0; i < 4; ++i) out[i] = r.sign > 0 ? c[i] : c[3 - i];
}

void QuadMerger::Emit(const std::vector<AxisRect>& rects, const EdgePoints& points, BatchGeometry& geometry) {
    std::vector<Vector3> boundary;
    for (const AxisRect& r : rects) {
        Vector3 corners[4];
        Corners(r, corners);
        boundary.clear();
        for (int i = 0; i < 4; ++i) {
            boundary.push_back(corners[i]);
            Vector3 from = corners[i], to = corners[(i + 1) % 4];
            int along = (r.axis + 1) % 3;
            // Both ends of an edge hold the same copied value on the axis it does not follow, so
            // an exact comparison tells its direction.
            if (Component(from, along) == Component(to, along)) along = (r.axis + 2) % 3;
            // The fans below read the boundary as one closed loop, so the points must come in
            // order from the start corner to the end corner.
            points.Between(from, to, along, boundary);
        }
        Vector3 normal = Point(r.axis, float(r.sign), 0, 0);
        auto vertex = [&](Vector3 p) {
            return geometry.AddVertex(
                p, normal, {Component(p, (r.axis + 1) % 3), Component(p, (r.axis + 2) % 3)}, r.color);
        };
        // A fan from a corner whose two edges are unsplit has no sliver triangle; without such a corner,
        // a fan round the centre.
        size_t n = boundary.size();
        std::optional<size_t> apex;
        for (size_t k = 0; k < n && !apex; ++k) {
            const Vector3& p = boundary[k];
            bool corner = std::find(corners, corners + 4, p) != corners + 4;
            if (!corner) continue;
            auto isCorner = [&](size_t j) {
                return std::find(corners, corners + 4, boundary[j % n]) != corners + 4;
            };
            // Two corners as neighbours mean that neither edge is split; adding n - 1 steps back
            // one without going below zero. With one extra point on the first edge, n is 5, the
            // third corner becomes the apex and the fan has 3 triangles.
            if (isCorner(k + 1) && isCorner(k + n - 1)) apex = k;
        }
        std::vector<int32_t>& out = geometry.triangles;
        if (apex) {
            int32_t first = vertex(boundary[*apex]);
            int32_t previous = vertex(boundary[(*apex + 1) % n]);
            for (size_t k = 2; k < n; ++k) {
                int32_t next = vertex(boundary[(*apex + k) % n]);
                out.insert(out.end(), {first, previous, next});
                previous = next;
            }
            continue;
        }
        // Reached when, say, two opposite edges are split, as each corner then touches one of
        // them. 6 boundary points give 6 triangles, and the last reuses the first vertex to close
        // the ring.
        int32_t center = vertex((corners[0] + corners[2]) * 0.5f);
        int32_t first = vertex(boundary[0]), previous = first;
        for (size_t k = 1; k <= n; ++k) {
            int32_t next = k == n ? first : vertex(boundary[k]);
            out.insert(out.end(), {center, previous, next});
            previous = next;
        }
    }
}

}  // namespace engine
