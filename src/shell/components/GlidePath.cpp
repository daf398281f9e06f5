/*
 * Keeps a shared map of enabled paths by lower-cased name and moves a runner round a spline. Start
 * copies `nodes` into `vecNodes`, checks and measures the sections, builds the segment queue and
 * puts the runner at the beginning. Update then advances `pointOnPath`, a fraction of the whole
 * path, at a rate set by the front segment, drops that segment once passed and refills the queue
 * when it runs out. GetPath and the gizmos read `nodes`, so changes made there after Start show in
 * them but not in the runner's course.
 */
#include "shell/components/GlidePath.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/tween/Spline.h"

using engine::Vector3;

namespace {

const engine::ResetRegistration kReset{"GlidePath registry", engine::ResetScope::Process,
                                       [] { GlidePath::paths.clear(); }};

std::string Lower(std::string text) {
    // Bytes go in as unsigned char because std::tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

Vector3 AtHeight(Vector3 p, float y) {
    return {p.x, y, p.z};
}

}  // namespace

void GlidePath::OnEnable() {
    // An existing key is left alone, so of two enabled paths with one name the first keeps it.
    // OnDisable works the key out again, so `pathName` must not change in between.
    paths.try_emplace(Lower(pathName), this);
}

void GlidePath::OnDisable() {
    // Only this path's own entry goes: another path of the same name in other letter case keeps its key.
    auto it = paths.find(Lower(pathName));
    if (it != paths.end() && it->second.get() == this) paths.erase(it);
}

std::optional<std::vector<Vector3>> GlidePath::GetPath(const std::string& requestedName) {
    const std::string key = Lower(requestedName);
    auto it = paths.find(key);
    if (it == paths.end() || !it->second) {
        engine::Log::Info("No path with that name (" + key +
                          ") exists! Are you sure you wrote it correctly?");
        return std::nullopt;
    }
    return it->second->nodes;
}

std::optional<std::vector<Vector3>> GlidePath::GetPathReversed(const std::string& requestedName) {
    auto nodes = GetPath(requestedName);
    // The list is GetPath's copy, so the registered path keeps its own order.
    if (nodes) std::reverse(nodes->begin(), nodes->end());
    return nodes;
}

void GlidePath::GenerateWithControlPoints() {
    const std::vector<Vector3>& q = noControlPointNodes;
    if (q.empty()) {
        engine::Log::Info("GlidePath " + pathName + ": no hand-placed points to generate from");
        return;
    }
    // Hand-placed points get height 0.01 and the control points between them 0, which is how
    // DrawGizmos tells them apart: red for the former, cyan for the latter.
    std::vector<Vector3> out{AtHeight(q[0], 0.01f)};
    for (size_t k = 0; k + 1 < q.size(); ++k) {
        const float dx = q[k + 1].x - q[k].x, dz = q[k + 1].z - q[k].z;
        const float d = Vector3::Distance(q[k], q[k + 1]);
        engine::Log::Info(std::to_string(d));
        if (d > 6.5f) {
            // A pair along z (dx 0 included) keeps its straight middle stretch along z, else along x.
            if (dx == 0 || std::abs(dz / dx) >= 1) {
                // From (0,0,0) to (2,0,8) the distance is about 8.2 and dz/dx is 4, so the control
                // points are (1,0,2) and (1,0,6).
                out.push_back({q[k].x + dx / 2, 0, q[k].z + dz / 4});
                out.push_back({q[k].x + dx / 2, 0, q[k].z + 3 * dz / 4});
            } else {
                out.push_back({q[k].x + dx / 4, 0, q[k].z + dz / 2});
                out.push_back({q[k].x + 3 * dx / 4, 0, q[k].z + dz / 2});
            }
        } else {
            // A short pair gets its midpoint alone: (0,0,0) to (4,0,2) gives (2,0,1).
            out.push_back({q[k].x + dx / 2, 0, q[k].z + dz / 2});
        }
        out.push_back(AtHeight(q[k + 1], 0.01f));
    }
    nodes = std::move(out);
}

// Each section takes an equal share of the 0 to 1 fraction whatever its length, and `distortion`
// makes up for that. With lengths 2 and 6 the mean is 4, so the distortions are 2 and 0.67; at
// speed 0.1 the sections take 2.5 and 7.5 seconds, 0.8 units a second in both.
// `normalizedPathLength` must be set first.
void GlidePath::RebuildSegments() {
    pathSegments.clear();
    const size_t n = vecNodes.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        SplineSegment s;
        s.length = engine::Spline::Length(vecNodes[i], vecNodes[i + 1]);
        s.startPercentage = float(i) / float(n - 1);
        s.endPercentage = float(i + 1) / float(n - 1);
        s.distortion = normalizedPathLength / s.length;
        pathSegments.push_back(s);
    }
}

void GlidePath::Place(float fraction) {
    engine::Object* runner = moveAlongPathThing.get();
    if (!runner) return;
    engine::Spline(vecNodes).PlaceAt(runner->transform(), fraction);
    // The curve may run at another height, so y is overwritten after placing.
    runner->transform().setPosition(AtHeight(runner->transform().position(), kFloorHeight));
}

void GlidePath::Start() {
    vecNodes = nodes;
    running_ = vecNodes.size() >= 2;
    // Section lengths become divisors in RebuildSegments, so one of zero stops the run. The two
    // default nodes both lie at the origin and fail here.
    for (size_t i = 0; running_ && i + 1 < vecNodes.size(); ++i)
        running_ = engine::Spline::Length(vecNodes[i], vecNodes[i + 1]) > 0;
    if (!running_) {
        engine::Log::Warning("GlidePath " + pathName +
                             ": a path needs two nodes or more and no section of no "
                             "length; its runner stays");
        return;
    }
    pathLength = engine::Spline::Length(vecNodes);
    normalizedPathLength = pathLength / float(vecNodes.size() - 1);
    engine::Log::Info(std::to_string(pathLength) + " " + std::to_string(normalizedPathLength));
    RebuildSegments();
    Place(0);
    if (engine::Object* runner = moveAlongPathThing.get())
        if (auto* clips = runner->GetComponent<engine::LegacyAnimation>()) clips->Play("Run");
}

void GlidePath::Update() {
    if (!running_ || pathSegments.empty()) return;
    const float dt = engine::Time::deltaTime();
    // The last segment ends at 1, so the queue empties once `pointOnPath` has gone past the end of
    // the path.
    if (pointOnPath > pathSegments.front().endPercentage) pathSegments.pop_front();
    if (pathSegments.empty()) {
        RebuildSegments();
        // A new lap begins one step from the start; whatever the last step overshot is dropped.
        // The queue has a front here because a running path has at least two nodes.
        pointOnPath = std::clamp(speed * dt * pathSegments.front().distortion, 0.0f, 1.0f);
        Place(pointOnPath);
        return;
    }
    pointOnPath += speed * dt * pathSegments.front().distortion;
    Place(pointOnPath);
    engine::Object* runner = moveAlongPathThing.get();
    if (!runner) return;
    const engine::Spline curve(vecNodes);
    const Vector3 here = curve.PointAt(pointOnPath);
    const Vector3 ahead = curve.PointAt(pointOnPath + 0.01f);
    // The heading comes from a point 0.01 further along. atan2(dx, dz) measures from +z towards
    // +x, so dx 1, dz 0 gives 90 degrees; the factor turns radians into degrees.
    const float dx = ahead.x - here.x, dz = ahead.z - here.z;
    // Turned to face its way, about y only.
    if (dx != 0 || dz != 0)
        runner->transform().setRotation(engine::Quaternion::Euler(0, std::atan2(dx, dz) * 57.29578f, 0));
}

engine::Gizmos GlidePath::DrawGizmos() const {
    engine::Gizmos g;
    if (!pathVisible || nodes.empty()) return g;
    const std::vector<Vector3> points = engine::Spline(nodes).DrawPoints();
    for (size_t i = 0; i + 1 < points.size(); ++i) g.AddLine(points[i], points[i + 1], pathColor);
    for (const Vector3& node : nodes)
        g.AddWireSphere(node, 0.5f, node.y != 0 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 1, 1));
    return g;
}
