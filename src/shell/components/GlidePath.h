#pragma once
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gizmos.h"

namespace engine {
class Transform;
}

// A named spline path with a runner: registered by lower-cased name while enabled, so other code can
// fetch its nodes, and moving `moveAlongPathThing` along it at an even world speed, for ever, facing its
// way and held at the grid's floor height (-0.5). A path of fewer than two nodes, or with a section of no
// length, does not run.
class GlidePath : public engine::Component {
public:
    struct SplineSegment {
        float startPercentage = 0, endPercentage = 0;
        float length = 0;
        float distortion = 0;
    };
    static constexpr float kFloorHeight = -0.5f;

    std::string pathName;
    engine::Color pathColor = engine::Color(0, 1, 1, 1);
    std::vector<engine::Vector3> nodes{engine::Vector3{}, engine::Vector3{}};
    std::vector<engine::Vector3> noControlPointNodes;
    int nodeCount = 0;
    static inline std::map<std::string, engine::Ref<GlidePath>> paths;
    bool initialized = false;
    std::string initialName;
    bool pathVisible = true;
    engine::Ref<engine::Object> moveAlongPathThing;
    float pointOnPath = 0;
    std::deque<SplineSegment> pathSegments;
    float pathLength = 0;
    float normalizedPathLength = 0;
    float speed = 0.1f;
    std::vector<engine::Vector3> vecNodes;

    // A copy of the nodes of the path registered under the name (any letter case); none, logged, when
    // there is none.
    static std::optional<std::vector<engine::Vector3>> GetPath(const std::string& requestedName);
    static std::optional<std::vector<engine::Vector3>> GetPathReversed(const std::string& requestedName);
    // Rebuilds `nodes` from the hand-placed points, with control points between them. Without points the
    // nodes stay as they are.
    void GenerateWithControlPoints();
    void RebuildSegments();
    // The editor drawing: the curve in `pathColor`, a wire sphere per node (red when raised, cyan on 0).
    engine::Gizmos DrawGizmos() const;
    // Whether the runner moves: a path of two nodes or more, none of its sections of zero length.
    bool running() const { return running_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Place(float fraction);
    bool running_ = false;
};
