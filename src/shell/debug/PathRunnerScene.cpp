/*
 * Sets up a figure on a looping spline path, a separate grid curve, and an overlay that draws
 * both. The overlay asks each of them for its drawing every frame while it is on, so a path
 * rebuilt with G shows in its new form at once. The key handler and the help text share one
 * object.
 */
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Gizmos.h"
#include "engine/ui/ScreenText.h"
#include "grid/GridPathCurve.h"
#include "shell/components/GlidePath.h"
#include "shell/debug/DevSceneKit.h"
#include "shell/debug/DevScenes.h"
#include "shell/debug/GizmoOverlay.h"
#include "shell/debug/RunnerFigure.h"

using engine::Color;
using engine::Object;
using engine::Vector3;

namespace {

// The scene's keys: G rebuilds the path from its hand-placed points.
class PathRunnerKeys : public engine::Component {
public:
    // Set by the builder after the component is added; with no path the key does nothing.
    engine::Ref<GlidePath> path;

protected:
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::G))
            if (GlidePath* p = path.get()) p->GenerateWithControlPoints();
    }
};

}  // namespace

namespace DevScenes {

void BuildPathRunnerTest() {
    DevSceneKit::AddViewCamera({5, 14, -9}, {5, 0, 4}, Color(0.12f, 0.14f, 0.17f, 1));
    DevSceneKit::AddSunLight();
    // The floor's top lies at -0.55 + 0.05 = -0.5. It spans -3 to 13 in x and -3 to 11 in z, so
    // all the path nodes are above it.
    DevSceneKit::AddBox("Floor", nullptr, {5, -0.55f, 4}, {16, 0.1f, 14}, Color(0.45f, 0.47f, 0.5f, 1));

    Object* runner = RunnerFigure::Build("Runner");
    Object* holder = Object::Create("GlidePath");
    // The holder stays off until the path has its nodes, its figure and its speed, so that it does
    // not start on half-set fields.
    holder->SetActive(false);
    auto* path = holder->AddComponent<GlidePath>();
    path->pathName = "RunnerLoop";
    path->nodes = {{0, 0, 0}, {4, 0, 0}, {10, 0, 3}, {6, 0, 9}, {0, 0, 6}};
    // A second set of points beside nodes, for the rebuild on G.
    path->noControlPointNodes = {{0, 0, 0}, {10, 0, 2}, {8, 0, 9}, {0, 0, 7}};
    path->moveAlongPathThing = runner;
    path->speed = 0.1f;
    holder->SetActive(true);

    auto* curve = Object::Create("GridPathCurve")->AddComponent<GridPathCurve>();
    curve->cells = {{1, 2}, {4, 6}, {7, 5}, {9, 8}};
    curve->pointOnCurve = 0.5f;
    // Called after the cells are set, since the curve is made from them.
    curve->RebuildCurve();

    auto* overlay = Object::Create("GizmoOverlay")->AddComponent<GizmoOverlay>();
    // The sources outlive this function, so they capture handles by value. Each call tests its
    // handle and gives an empty drawing if there is nothing behind it.
    engine::Ref<GlidePath> pathRef = path;
    engine::Ref<GridPathCurve> curveRef = curve;
    overlay->sources.push_back([pathRef] { return pathRef ? pathRef->DrawGizmos() : engine::Gizmos{}; });
    overlay->sources.push_back([curveRef] { return curveRef ? curveRef->DrawGizmos() : engine::Gizmos{}; });

    Object* keys = Object::Create("PathRunnerKeys");
    keys->AddComponent<PathRunnerKeys>()->path = path;
    auto* help = keys->AddComponent<engine::ScreenText>();
    help->text = "F1: path drawings   G: path from the hand-placed points";
}

}  // namespace DevScenes
