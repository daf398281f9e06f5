#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/CoroutineScheduler.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct WorldState {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("", Scene::Kind::Loaded);
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad", Scene::Kind::Persistent);
    std::unique_ptr<Scene> templates = std::make_unique<Scene>("Templates", Scene::Kind::Templates);
    std::vector<Ref<Component>> live;  // reused every pass: no allocation per frame once warm
    // Bumped by NoteLiveChange; `live` holds what the walk gave at `collectedAt`.
    uint64_t liveGeneration = 1;
    uint64_t collectedAt = 0;
    std::vector<Ref<Object>> destroyObjects;
    std::vector<std::pair<Ref<Object>, double>> delayedDestroys;
    std::vector<Ref<Component>> destroyComponents;
    double fixedAccumulator = 0;
    bool inFrame = false;
};

WorldState& W() {
    static WorldState* state = new WorldState();  // outlives static destruction, like the handle table
    return *state;
}

// Walks only active objects (roots of live scenes are checked by the caller), so no per-object walk up
// the parent chain is needed.
void Collect(Object& o, std::vector<Ref<Component>>& out) {
    if (!o.activeSelf()) return;
    for (auto& c : o.components())
        if (c->isActiveAndEnabled()) out.emplace_back(c.get());
    for (size_t i = 0; i < o.childCount(); ++i) Collect(*o.GetChild(i), out);
}

bool VisitUntil(Object& o, const std::function<bool(Object&)>& fn, bool includeInactive) {
    if (!includeInactive && !o.activeSelf()) return false;
    if (fn(o)) return true;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (VisitUntil(*o.GetChild(i), fn, includeInactive)) return true;
    return false;
}

// An exception out of one component's callback is reported with that component and the frame goes on,
// rather than ending the process without a word about where it came from.
template <class Fn>
void EachLive(Fn fn) {
    for (auto& ref : W().live) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            fn(*c);
        } catch (...) {
            Log::Error("frame callback of " + ComponentRegistry::Describe(*c) +
                       " ended by an exception: " + DescribeException(std::current_exception()));
        }
    }
}

}  // namespace

Scene& World::Active() {
    return *W().active;
}
Scene& World::Persistent() {
    return *W().persistent;
}
Scene& World::Templates() {
    return *W().templates;
}
bool World::inFrame() {
    return W().inFrame;
}

void World::NoteLiveChange() {
    ++W().liveGeneration;
}

void World::CollectLiveComponents() {
    WorldState& w = W();
    // A walk gives the same list until something it reads changes: most frames change nothing.
    if (w.collectedAt == w.liveGeneration) return;
    w.collectedAt = w.liveGeneration;
    w.live.clear();
    for (Scene* scene : {w.active.get(), w.persistent.get()})
        for (size_t i = 0; i < scene->roots().size(); ++i) Collect(*scene->roots()[i], w.live);
}

void World::RunFrame() {
    WorldState& w = W();
    w.inFrame = true;
    Time::BeginFrame();
    Input::BeginFrame();

    // Fixed steps follow scaled time.
    w.fixedAccumulator += Time::deltaTime();
    float fixedStep = Time::fixedDeltaTime();
    int fixedSteps = 0;
    while (fixedStep > 0 && w.fixedAccumulator >= fixedStep && fixedSteps < 8) {
        w.fixedAccumulator -= fixedStep;
        ++fixedSteps;
        CollectLiveComponents();
        EachLive([](Component& c) {
            if (c.started()) c.FixedUpdate();
        });
    }
    if (fixedSteps == 8) w.fixedAccumulator = 0;

    CollectLiveComponents();
    EachLive([](Component& c) { c.RunStart(); });
    EachLive([](Component& c) {
        if (c.started()) c.Update();
    });
    CoroutineScheduler::RunFrameWaits();
    CoroutineScheduler::RunInvokes();
    CollectLiveComponents();
    EachLive([](Component& c) {
        if (c.started()) c.LateUpdate();
    });
    EachLive([](Component& c) {
        if (c.started()) c.OnGUI();
    });
    ProcessDestroys();
    w.inFrame = false;
    SceneManager::ProcessPendingLoad();
}

void World::ForEachObject(const std::function<void(Object&)>& fn, bool includeInactive) {
    ForEachObjectUntil(
        [&](Object& o) {
            fn(o);
            return false;
        },
        includeInactive);
}

void World::ForEachObjectUntil(const std::function<bool(Object&)>& fn, bool includeInactive) {
    WorldState& w = W();
    for (Scene* scene : {w.active.get(), w.persistent.get()})
        for (size_t i = 0; i < scene->roots().size(); ++i)
            if (VisitUntil(*scene->roots()[i], fn, includeInactive)) return;
}

void World::QueueDestroy(Object* object, float delaySeconds) {
    WorldState& w = W();
    if (delaySeconds > 0) {
        w.delayedDestroys.emplace_back(Ref<Object>(object), Time::timeAsDouble() + delaySeconds);
    } else {
        w.destroyObjects.emplace_back(object);
    }
}

void World::QueueDestroy(Component* component) {
    W().destroyComponents.emplace_back(component);
}

void World::ProcessDestroys() {
    WorldState& w = W();
    double now = Time::timeAsDouble();
    auto& delayed = w.delayedDestroys;
    for (auto& [ref, at] : delayed)
        if (at <= now) {
            w.destroyObjects.push_back(ref);
            ref.reset();
        }
    delayed.erase(
        std::remove_if(delayed.begin(), delayed.end(), [](auto& d) { return d.first.id().index == 0; }),
        delayed.end());
    // Destroy handlers may queue more; keep going until the queues are empty.
    while (!w.destroyComponents.empty() || !w.destroyObjects.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(w.destroyComponents);
        for (auto& ref : components) Object::DestroyImmediate(ref.get());
        std::vector<Ref<Object>> objects;
        objects.swap(w.destroyObjects);
        for (auto& ref : objects) Object::DestroyImmediate(ref.get());
    }
}

void World::ResetActiveScene(const std::string& name) {
    WorldState& w = W();
    w.active->DestroyAll();
    w.active = std::make_unique<Scene>(name, Scene::Kind::Loaded);
    NoteLiveChange();
}

void World::Shutdown() {
    WorldState& w = W();
    w.active->DestroyAll();
    w.persistent->DestroyAll();
    w.templates->DestroyAll();
    w.active = std::make_unique<Scene>("", Scene::Kind::Loaded);
    w.live.clear();
    NoteLiveChange();
    w.destroyObjects.clear();
    w.delayedDestroys.clear();
    w.destroyComponents.clear();
    w.fixedAccumulator = 0;
    CoroutineScheduler::Clear();
}

namespace {
// Every scene's objects and scheduled work go first, while what their destroy hooks reach still stands.
const ResetRegistration kReset{"World", ResetScope::Objects, [] { World::Shutdown(); }};
}  // namespace

}  // namespace engine
