// Frame cost of the windowed renderer at 1280x720: a 64x64 level of floor, walls and doors, 24 figures
// and 150 widgets, against an empty frame (clear and swap only) measured in the same run. Prints the
// medians, the draw calls, the heap allocations per steady frame and, last, the ratio line. Needs a
// display: .ci/run-benchmarks starts it under Xvfb (software OpenGL).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Screen.h"
#include "engine/render/StaticBatching.h"
#include "engine/render/Texture.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/UiDrawList.h"

// Every heap allocation of the program goes through these, so steady frames can be checked for none.
static std::atomic<long> allocations{0};

// Replaces the global allocator, so allocations by containers, shared pointers and the engine are
// counted as well. Relaxed order is enough because RunFrames only needs the difference between two
// totals.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for exhausted memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, which does the counting, so an array counts once.
void* operator new[](std::size_t size) {
    return operator new(size);
}
// Memory comes from malloc above, so each form of delete must hand it to free, which accepts null.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The compiler may choose the sized forms; free needs no size, so it is ignored.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

namespace {

// Cells along each side; the floor's scale, centre and texture tiling are derived from it.
constexpr int kLevelSize = 64;
constexpr int kFigures = 24;
// Split evenly over three panels: 50 each, in five rows of ten.
constexpr int kWidgets = 150;
constexpr int kWarmUpFrames = 60;
// Ten rounds of 30 frames give 300 samples of each kind of frame.
constexpr int kRounds = 10;
constexpr int kFramesPerRound = 30;

// Turns a figure slowly, so every frame has moving objects.
class Spin : public Component {
protected:
    // Scaled by the frame's time, so the speed does not depend on the frame rate: at 60 frames a
    // second a step is 0.75 degrees.
    void Update() override { transform().Rotate({0, 45.0f * Time::deltaTime(), 0}); }
};

// Each call makes a new material; objects share one only when the caller passes them the same
// pointer.
std::shared_ptr<Material> Lit(Color color) {
    auto m = std::make_shared<Material>("Standard");
    m->setColor(color);
    return m;
}

// Works on a copy, so the cube mesh that the walls and doors use keeps its own colours.
std::shared_ptr<Mesh> Painted(const Mesh& source, Color color) {
    auto mesh = std::make_shared<Mesh>(source);
    mesh->setColors(std::vector<Color>(size_t(mesh->vertexCount()), color));
    return mesh;
}

// A low-poly soldier: legs, body, head and arms as boxes in one mesh, coloured by squad.
std::shared_ptr<Mesh> FigureMesh(Color squad) {
    const Mesh& cube = *Primitives::Cube();
    auto body = Painted(cube, squad), skin = Painted(cube, Color(0.85f, 0.7f, 0.55f)),
         legs = Painted(cube, Color(0.25f, 0.25f, 0.3f));
    auto mesh = std::make_shared<Mesh>("figure");
    // Vertex colours keep the parts distinct, so a single material draws the whole figure. The
    // boxes stack up from y = 0: legs 0 to 0.8, body 0.8 to 1.4, head 1.46 to 1.74.
    mesh->CombineMeshes({
        {legs, 0, Matrix4x4::TRS({-0.12f, 0.4f, 0}, Quaternion(), {0.18f, 0.8f, 0.2f})},
        {legs, 0, Matrix4x4::TRS({0.12f, 0.4f, 0}, Quaternion(), {0.18f, 0.8f, 0.2f})},
        {body, 0, Matrix4x4::TRS({0, 1.1f, 0}, Quaternion(), {0.5f, 0.6f, 0.3f})},
        {body, 0, Matrix4x4::TRS({-0.33f, 1.1f, 0}, Quaternion(), {0.14f, 0.6f, 0.16f})},
        {body, 0, Matrix4x4::TRS({0.33f, 1.1f, 0}, Quaternion(), {0.14f, 0.6f, 0.16f})},
        {skin, 0, Matrix4x4::TRS({0, 1.6f, 0}, Quaternion(), {0.26f, 0.28f, 0.26f})},
    });
    return mesh;
}

Object* MeshObject(const char* name, Object* parent, std::shared_ptr<Mesh> mesh,
                   std::shared_ptr<Material> material) {
    Object* o = Object::Create(name, parent);
    o->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    o->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(material));
    return o;
}

struct BenchScene {
    // SetSceneShown switches exactly these, so an object left out of the list would also be drawn
    // in the empty frames.
    std::vector<Object*> roots;
    // The UI hook hands out this list's address, so the scene must outlive the hook.
    UiDrawList widgets;
    // Keeps the texture alive for the draw commands, which hold only a raw pointer to it.
    std::shared_ptr<Texture> atlas;
    int batches = 0;
};

// As levels are built: one floor object under the whole grid with its texture tiled once per two
// cells; walls round the edge and along every 8th row and column, one object per cell, with a door in
// the middle of each section. Walls never move and are batched; doors stay separate objects.
void BuildLevel(BenchScene& scene) {
    auto checker = std::make_shared<Texture>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            checker->SetPixel(
                x, y, (x / 4 + y / 4) % 2 ? Color32(150, 150, 145, 255) : Color32(120, 122, 118, 255));
    checker->Apply();
    auto floor = Lit(Color::white());
    floor->setMainTexture(checker);
    // 32 repeats over 64 cells. The texture is two squares by two, so one square covers one cell.
    floor->setMainTextureScale({kLevelSize * 0.5f, kLevelSize * 0.5f});
    auto wall = Lit(Color(0.75f, 0.68f, 0.55f)), door = Lit(Color(0.45f, 0.28f, 0.15f));

    Object* level = Object::Create("Level");
    Object* ground = MeshObject("floor", level, Primitives::Quad(), floor);
    // Cells are centred on whole coordinates 0 to 63, so the floor runs from -0.5 to 63.5 and its
    // centre is 31.5.
    ground->transform().setLocalPosition({kLevelSize * 0.5f - 0.5f, 0, kLevelSize * 0.5f - 0.5f});
    ground->transform().setLocalEulerAngles({90, 0, 0});
    ground->transform().setLocalScale({kLevelSize, kLevelSize, 1});
    Object* walls = Object::Create("Walls", level);
    // Doors get a root of their own, outside the parent that is batched below.
    Object* doors = Object::Create("Doors");
    for (int z = 0; z < kLevelSize; ++z)
        for (int x = 0; x < kLevelSize; ++x) {
            bool edge = x == 0 || z == 0 || x == kLevelSize - 1 || z == kLevelSize - 1;
            bool wallLine = x % 8 == 0 || z % 8 == 0;
            if (!edge && !wallLine) continue;
            // Inner lines only: (8, 4) is a door, (8, 8) is a crossing and stays wall, (0, 4) is
            // on the edge and stays wall. That makes 112 doors and 959 wall blocks.
            bool doorway = !edge && ((x % 8 == 0 && z % 8 == 4) || (z % 8 == 0 && x % 8 == 4));
            if (doorway) {
                Object* d = MeshObject("door", doors, Primitives::Cube(), door);
                d->transform().setLocalPosition({float(x), 0.9f, float(z)});
                // A wall line at constant x runs along z, so its door is thin in x and wide in z;
                // the other direction is the reverse.
                d->transform().setLocalScale(x % 8 == 0 ? Vector3(0.15f, 1.8f, 0.9f)
                                                        : Vector3(0.9f, 1.8f, 0.15f));
                continue;
            }
            Object* block = MeshObject("wall", walls, Primitives::Cube(), wall);
            // The centre lies at half the height, so the block stands on the floor; doors do the
            // same with 0.9 and 1.8.
            block->transform().setLocalPosition({float(x), 1, float(z)});
            block->transform().setLocalScale({1, 2, 1});
        }
    // Runs after the loop, when every block exists and has its final place.
    scene.batches = StaticBatching::Combine(*walls);
    scene.roots.push_back(level);
    scene.roots.push_back(doors);
}

void BuildFigures(BenchScene& scene) {
    Object* squads = Object::Create("Figures");
    auto material = Lit(Color::white());
    // All figures share these two meshes and one material; only their transforms differ.
    auto blue = FigureMesh(Color(0.2f, 0.35f, 0.8f)), red = FigureMesh(Color(0.8f, 0.2f, 0.2f));
    for (int i = 0; i < kFigures; ++i) {
        Object* f = MeshObject("figure", squads, i % 2 ? red : blue, material);
        // Six to a row. The integer division must come before the cast to give whole rows: figure
        // 23 is column 5, row 3, at x 25.5, z 26.5.
        f->transform().setPosition({10.5f + float(i % 6) * 3.0f, 0, 14.5f + float(i / 6) * 4.0f});
        f->AddComponent<Spin>();
    }
    scene.roots.push_back(squads);
}

// Camera and light are roots too, so the empty frame runs without them.
void BuildCameraAndLight(BenchScene& scene) {
    Object* eye = Object::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().setPosition({24, 22, -2});
    // The position is set first because the direction to the target depends on it. The far corner
    // of the level is about 79 units away, well inside the far plane of 200.
    eye->transform().LookAt({28, 0, 24});
    eye->AddComponent<Camera>()->farClipPlane = 200;
    Object* sun = Object::Create("Sun");
    sun->transform().setEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    scene.roots.push_back(eye);
    scene.roots.push_back(sun);
}

// 150 textured widgets in three clipped panels, as the widget toolkit will emit them.
void BuildWidgets(BenchScene& scene) {
    scene.atlas = std::make_shared<Texture>(64, 64, Color32(255, 255, 255, 255));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x / 8 + y / 8) % 2) scene.atlas->SetPixel(x, y, Color32(200, 220, 255, 255));
    scene.atlas->Apply();
    UiDrawList& list = scene.widgets;
    for (int panel = 0; panel < 3; ++panel) {
        // Where this panel's indices begin; the count is taken after the loop. Each panel adds 50
        // x 6 = 300, so the second starts at 300.
        uint32_t first = uint32_t(list.indices.size());
        float px = 20.0f + float(panel) * 420.0f, py = 20.0f;
        for (int i = 0; i < kWidgets / 3; ++i) {
            // A step of 38 leaves a gap of 4 between widgets of 34. The last column ends at 376
            // and the last row at 186, inside the 390 by 200 clip rectangle.
            float x = px + float(i % 10) * 38.0f, y = py + float(i / 10) * 38.0f;
            Color32 tint(255, 255, 255, 220);
            // Read before the four corners are added, since indices count from the start of the
            // vertex list shared by all panels.
            uint32_t base = uint32_t(list.vertices.size());
            list.vertices.push_back({{x, y}, {0, 0}, tint});
            list.vertices.push_back({{x + 34, y}, {1, 0}, tint});
            list.vertices.push_back({{x + 34, y + 34}, {1, 1}, tint});
            list.vertices.push_back({{x, y + 34}, {0, 1}, tint});
            // Two triangles sharing the diagonal from the first corner to the third.
            list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        list.commands.push_back(
            {scene.atlas.get(), px, py, 390, 200, first, uint32_t(list.indices.size()) - first});
    }
}

void SetSceneShown(BenchScene& scene, bool shown) {
    for (Object* root : scene.roots) root->SetActive(shown);
    if (shown) {
        // Widgets are not objects under a root, so they are switched separately through the hook.
        RenderHooks::SetUiSource([&scene] { return &scene.widgets; });
    } else {
        RenderHooks::SetUiSource(nullptr);
    }
}

// Takes a copy to sort, leaving the caller's samples in order. With 300 values it averages the
// 150th and 151st; with none it returns 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) * 0.5;
}

// Runs frames and appends each one's milliseconds to `times`; returns the allocations they made.
long RunFrames(sdl::SdlBackend& backend, int count, std::vector<double>& times) {
    long before = allocations.load();
    for (int i = 0; i < count; ++i) {
        auto start = std::chrono::steady_clock::now();
        backend.PumpEvents();
        World::RunFrame();
        backend.Present();
        // The clock stops before the sample is stored, so storing it is not timed.
        auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return allocations.load() - before;
}

}  // namespace

int main() {
    std::string why;
    auto backend = sdl::SdlBackend::Create(PlayerOptions{}, why);
    if (!backend) {
        std::fprintf(stderr, "frame_bench: %s\n", why.c_str());
        return 1;
    }
    // With vertical sync on, Present could wait for the display and the times would show its
    // refresh rate.
    Screen::setVSyncCount(0);
    BenchScene scene;
    BuildLevel(scene);
    BuildFigures(scene);
    BuildCameraAndLight(scene);
    BuildWidgets(scene);

    std::vector<double> empty, full, warmUp;
    // Room for every sample up front, so storing them adds nothing to the allocation count.
    empty.reserve(kRounds * kFramesPerRound);
    full.reserve(kRounds * kFramesPerRound);
    warmUp.reserve(kWarmUpFrames * 2);
    SetSceneShown(scene, false);
    RunFrames(*backend, kWarmUpFrames, warmUp);
    SetSceneShown(scene, true);
    RunFrames(*backend, kWarmUpFrames, warmUp);
    int drawCalls = backend->drawCalls();

    // Alternating rounds, so drift in the machine's speed hits both kinds alike.
    long fullAllocations = 0;
    for (int round = 0; round < kRounds; ++round) {
        SetSceneShown(scene, false);
        // Two untimed frames after each switch absorb the cost of showing or hiding the scene.
        RunFrames(*backend, 2, warmUp);
        RunFrames(*backend, kFramesPerRound, empty);
        SetSceneShown(scene, true);
        RunFrames(*backend, 2, warmUp);
        // Only full frames count here; the sum is divided by their 300 below.
        fullAllocations += RunFrames(*backend, kFramesPerRound, full);
    }
    double emptyMs = Median(empty), fullMs = Median(full);
    std::printf(
        "frame %dx%d: level %dx%d with walls in %d static batches, %d figures, %d widgets, %d draw calls\n",
        Screen::width(), Screen::height(), kLevelSize, kLevelSize, scene.batches, kFigures, kWidgets,
        drawCalls);
    std::printf("median empty frame (clear and swap): %.3f ms\n", emptyMs);
    std::printf("median full frame: %.3f ms\n", fullMs);
    std::printf("heap allocations per steady full frame: %.2f\n",
                double(fullAllocations) / double(kRounds * kFramesPerRound));
    std::printf("ratio frame %dx%d %.2f\n", Screen::width(), Screen::height(),
                emptyMs > 0 ? fullMs / emptyMs : 0.0);
    // Also clears the UI hook, which refers to the local scene, before the world shuts down.
    SetSceneShown(scene, false);
    World::Shutdown();
    return 0;
}
