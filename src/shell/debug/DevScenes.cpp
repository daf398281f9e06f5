/*
 * Keeps one table that pairs each developer scene's name and description with the function that
 * builds it. The list, the name check and the registration all read that table, so a scene added
 * there turns up in all three. Register hands the builders to the scene manager, which can then
 * open a scene by name. The builder of the database test stands here too.
 */
#include "shell/debug/DevScenes.h"

#include <algorithm>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ScreenText.h"
#include "mission/BattleScene.h"
#include "shell/ShellSceneKit.h"
#include "shell/debug/QuickTapToStart.h"
#include "shell/debug/VykDbManager.h"
#include "shell/debug/VykDbTest.h"

using engine::Object;

namespace DevScenes {
namespace {

struct Scene {
    Entry entry;
    std::function<void()> build;
};

const std::vector<Scene>& Scenes() {
    // Built at the first call and kept until the program ends, so references to it stay valid. The
    // order of the rows is the order List gives.
    static const std::vector<Scene> scenes{
        {{"SqlRecordsTest", "the Mans table in ManId order, then at frame 182 the inserted row"},
         BuildSqlRecordsTest},
        {{"DebugTools", "the console, the frame rate, the currency, an unlock and the inert gun tool"},
         BuildDebugTools},
        {{"DemoQuickStart", "tap, pick a faction: the demo level SCN_OFF_RM06"}, BuildDemoQuickStart},
        {{"DemoQuickStart2", "the same, the opening tap choosing nothing"}, BuildDemoQuickStart2},
        {{"DemoMap", "tap, a location with its briefing, a faction: that level with its caption"},
         BuildDemoMap},
        {{"PathRunnerTest",
          "a figure running a spline path; F1 draws the paths and a grid curve, G regenerates"},
         BuildPathRunnerTest},
        {{"MeshHelpersTest", "a baked colour plane, a quad remapped to a sheet cell and a vertex count"},
         BuildMeshHelpersTest},
        {{"SkinnedMergeTest",
          "body parts merged onto a skeleton at start, a hat moved to another at frame 60"},
         BuildSkinnedMergeTest},
        {{"AnimationDemo", "a soldier run, shot, hit, killed two ways and healed by hand (a button panel)"},
         BuildAnimationDemo},
        {{"AnimationDemo2", "the override layer's poses and a grenade throw"}, BuildAnimationDemo2},
        {{"AnimationDemo3", "the leg animation from the angle between view and movement"},
         BuildAnimationDemo3},
        {{"AnimationDemo4", "a breach entry, then a death at a third of the speed"}, BuildAnimationDemo4},
    };
    return scenes;
}

}  // namespace

const std::vector<Entry>& List() {
    // Copies the entries once, without their builders, so callers see names and descriptions but
    // can't reach the build functions.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> out;
        for (const Scene& s : Scenes()) out.push_back(s.entry);
        return out;
    }();
    return entries;
}

bool Known(const std::string& name) {
    const auto& scenes = Scenes();
    // The whole name must match, case included: "DemoMap" is known, "demomap" and "Demo" are not.
    return std::any_of(scenes.begin(), scenes.end(), [&](const Scene& s) { return s.entry.name == name; });
}

void Register() {
    // The name in the table is also the scene manager's key, so a renamed row changes what the
    // scene is opened by.
    for (const Scene& s : Scenes()) engine::SceneManager::Register(s.entry.name, s.build);
    // The quick-start menus' demo level is a copy of a hunt.
    BattleScene::RegisterCopy(QuickTapToStart::kDemoLevel, "Mansion_Hunt_01");
}

void BuildSqlRecordsTest() {
    ShellSceneKit::AddScreenCamera(engine::Color(0.08f, 0.09f, 0.11f, 1));
    Object* db = Object::Create("Database");
    auto* manager = db->AddComponent<VykDbManager>();
    Object* holder = Object::Create("VykDbTest");
    // The holder is off while the test gets its manager and text, and goes on only when both are
    // set, so the test does not run with either still empty.
    holder->SetActive(false);
    auto* test = holder->AddComponent<VykDbTest>();
    test->dbManager = manager;
    test->fart = holder->AddComponent<engine::ScreenText>();
    holder->SetActive(true);
}

}  // namespace DevScenes
