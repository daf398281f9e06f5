/*
 * Exercises the life of objects and components: callback order, activation, destruction, lookup,
 * scene loads, messages, templates and cloning. Recorder writes each callback it gets into
 * g_calls, and the tests compare that log with the expected order. RunFrames drives the engine by
 * whole frames of a sixtieth of a second, so work left to the frame's end or to a timer shows only
 * after it. The fixture clears the log and registers Recorder's fields and messages before each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/CloneMap.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"

using engine::Object;
using engine::Ref;

namespace {

// Shared by all Recorders, so entries from different objects appear in the order in which they
// really ran.
std::vector<std::string> g_calls;

class Recorder : public engine::Component {
public:
    // Prefix of each log entry. It is read when a callback runs, so changing it affects later
    // entries only.
    std::string tagName = "r";
    int value = 1;
    void Init() { g_calls.push_back(tagName + ":Init"); }
    void Named(const std::string& arg) { g_calls.push_back(tagName + ":Named(" + arg + ")"); }

protected:
    void Awake() override { g_calls.push_back(tagName + ":Awake"); }
    void OnEnable() override { g_calls.push_back(tagName + ":OnEnable"); }
    void Start() override { g_calls.push_back(tagName + ":Start"); }
    void Update() override { g_calls.push_back(tagName + ":Update"); }
    void LateUpdate() override { g_calls.push_back(tagName + ":LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tagName + ":OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tagName + ":OnDestroy"); }
};

// Has no callbacks or messages; it gives lookups by type a second type to tell apart from
// Recorder.
class Other : public engine::Component {};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
        // The name is what a template's "type" entry refers to. The reader passes the current
        // member to Read, so a field that is missing or has the wrong type can keep its default.
        engine::ComponentRegistry::Register<Recorder>("Recorder",
                                                      [](Recorder& r, const engine::FieldReader& f) {
                                                          f.Read("tagName", r.tagName);
                                                          f.Read("value", r.value);
                                                      });
        // SendMessage and Invoke find methods by these strings, so a method that is not registered
        // cannot be reached by name.
        engine::Messages::Register<Recorder>("Init", &Recorder::Init);
        engine::Messages::Register<Recorder>("Named", &Recorder::Named);
    }
};

TEST_F(LifecycleTest, CallbacksRunInOrder) {
    Object* o = Object::Create("o");
    o->AddComponent<Recorder>();
    RunFrames(1);
    // Deactivating runs OnDisable at this point, so the destruction that follows adds only
    // OnDestroy and not a second OnDisable.
    o->SetActive(false);
    Object::DestroyImmediate(o);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update",
                                                 "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartsOnce) {
    Object* o = Object::Create("o");
    o->SetActive(false);
    // On an inactive object the component exists but gets no callbacks, not even Awake, until the
    // object is first activated.
    o->AddComponent<Recorder>();
    RunFrames(1);
    EXPECT_TRUE(g_calls.empty());
    o->SetActive(true);
    RunFrames(1);
    // Switching off and on again repeats OnDisable and OnEnable, but Awake and Start do not run a
    // second time.
    o->SetActive(false);
    o->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate",
                                        "r:OnDisable", "r:OnEnable", "r:Update", "r:LateUpdate"}));
}

// The frame keeps the components it runs between changes; each change below must show in the next pass.
TEST_F(LifecycleTest, FramesRunWhatIsLiveNowInHierarchyOrder) {
    // Returns the names that got Update since the last call and empties the log. The colon in the
    // seven-character suffix matters: "r:LateUpdate" ends in "eUpdate", so it is not counted.
    auto updates = [] {
        std::vector<std::string> seen;
        for (const std::string& call : g_calls)
            if (call.size() > 7 && call.compare(call.size() - 7, 7, ":Update") == 0)
                seen.push_back(call.substr(0, call.size() - 7));
        g_calls.clear();
        return seen;
    };
    using Names = std::vector<std::string>;
    Object* a = Object::Create("a");
    Object* b = Object::Create("b");
    a->AddComponent<Recorder>()->tagName = "a";
    auto* rb = b->AddComponent<Recorder>();
    rb->tagName = "b";
    RunFrames(2);
    EXPECT_EQ(updates(), (Names{"a", "b", "a", "b"}));
    b->SetParent(nullptr);  // no change: same place
    a->SetParent(b);        // a now follows b
    RunFrames(1);
    EXPECT_EQ(updates(), (Names{"b", "a"}));
    // This disables one component, not its object, so the child a goes on updating.
    rb->setEnabled(false);
    RunFrames(1);
    EXPECT_EQ(updates(), (Names{"a"}));
    rb->setEnabled(true);
    // c is created under a, which is under b, and parents run before their children: b, a, c.
    Object* c = Object::Create("c", a);
    c->AddComponent<Recorder>()->tagName = "c";
    RunFrames(1);
    EXPECT_EQ(updates(), (Names{"b", "a", "c"}));
    // Deactivating a also silences its child c.
    a->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(updates(), (Names{"b"}));
    // Destroying b takes its whole subtree with it, so nothing is left to update.
    Object::DestroyImmediate(b);
    RunFrames(1);
    EXPECT_EQ(updates(), (Names{}));
}

TEST_F(LifecycleTest, ParentDeactivationDisablesChildren) {
    Object* parent = Object::Create("p");
    Object* child = Object::Create("c", parent);
    auto* r = child->AddComponent<Recorder>();
    parent->SetActive(false);
    // The child's own flag stays set; only the state worked out through its parents changes. No
    // frame is run here, so OnDisable must have come from within SetActive.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(r->isActiveAndEnabled());
    EXPECT_EQ(g_calls.back(), "r:OnDisable");
}

TEST_F(LifecycleTest, RefReadsNoneAfterDestroyAtEndOfFrame) {
    Object* o = Object::Create("o");
    Ref<Object> ref(o);
    Ref<Recorder> comp(o->AddComponent<Recorder>());
    Object::Destroy(o);
    EXPECT_TRUE(ref);  // deferred: still there until the frame ends
    RunFrames(1);
    EXPECT_FALSE(ref);
    // The component goes with its object, so a Ref to it reads as none as well.
    EXPECT_FALSE(comp);
    // A new object reusing the slot is not reachable through the old handle.
    Object* again = Object::Create("again");
    EXPECT_FALSE(ref);
    EXPECT_NE(ref.get(), again);
}

TEST_F(LifecycleTest, ReachingThroughARefToADestroyedTargetAsserts) {
    if (!engine::kAssertsEnabled) GTEST_SKIP() << "assertions are off in this build";
    // In this style each death check starts the test program afresh and runs this test again up to
    // the checked statement, instead of only forking the running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Object* o = Object::Create("o");
    Ref<Object> ref(o);
    Ref<Recorder> comp(o->AddComponent<Recorder>());
    EXPECT_EQ(ref->name(), "o");
    Object::DestroyImmediate(o);
    EXPECT_DEATH((void)ref->name(), "target is destroyed");
    EXPECT_DEATH((void)*comp, "target is destroyed");
    // A Ref that was never set gives a different message from one whose target is gone.
    EXPECT_DEATH((void)Ref<Object>()->name(), "null Ref");
}

TEST_F(LifecycleTest, DestroyImmediateAndDelayedDestroy) {
    Object* a = Object::Create("a");
    Ref<Object> refA(a);
    // No frame is needed: the handle must read as none as soon as the call returns.
    Object::DestroyImmediate(a);
    EXPECT_FALSE(refA);

    Ref<Object> refB(Object::Create("b"));
    // 0.5 s is 30 frames. The checks fall at 29 and 31 frames, one on either side, so rounding in
    // the summed frame times cannot change the outcome.
    Object::Destroy(refB.get(), 0.5f);  // half a second of game time at 60 frames a second
    RunFrames(29);
    EXPECT_TRUE(refB);
    RunFrames(2);
    EXPECT_FALSE(refB);
}

TEST_F(LifecycleTest, DestroyComponentKeepsObject) {
    Object* o = Object::Create("o");
    Ref<Recorder> r(o->AddComponent<Recorder>());
    o->AddComponent<Other>();
    // Destroy also takes a single component and, as with an object, removes it by the end of the
    // frame.
    Object::Destroy(r.get());
    RunFrames(1);
    EXPECT_FALSE(r);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(o->GetComponent<Other>(), nullptr);
}

TEST_F(LifecycleTest, FindByNameIncludesInactiveDescendants) {
    Object* root = Object::Create("root");
    Object* a = Object::Create("a", root);
    // The inner Create runs first and puts "b" under a, so the target sits at a/b/target.
    Object* deep = Object::Create("target", Object::Create("b", a));
    a->SetActive(false);
    // FindChild looks at direct children only but does see inactive ones. FindDescendant goes to
    // any depth and also accepts a path with slashes.
    EXPECT_EQ(root->FindChild("a"), a);
    EXPECT_EQ(root->FindChild("target"), nullptr);
    EXPECT_EQ(root->FindDescendant("target"), deep);
    EXPECT_EQ(root->FindDescendant("a/b/target"), deep);
    EXPECT_EQ(Object::Find("target"), nullptr);  // scene search skips inactive objects
    EXPECT_EQ(Object::FindIncludingInactive("target"), deep);
    EXPECT_EQ(Object::Find("root"), root);
}

TEST_F(LifecycleTest, ComponentsByTypeOnObjectChildrenAndScene) {
    Object* root = Object::Create("root");
    Object* child = Object::Create("child", root);
    Object* hidden = Object::Create("hidden", root);
    root->AddComponent<Other>();
    child->AddComponent<Recorder>();
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    // GetComponent looks at the object itself only; the Recorders are on its children.
    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), child->GetComponent<Recorder>());
    // Inactive objects are left out unless true is passed, so hidden raises the count from 1 to 2,
    // here and in the search of the whole world.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(engine::World::FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(engine::World::FindObjectsOfType<Recorder>(true).size(), 2u);
    // child has no Other, so the search goes up and finds the one on root.
    EXPECT_EQ(child->GetComponentInParent<Other>(), root->GetComponent<Other>());
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneLoads) {
    // A scene is a name with a function that fills it. Outside a frame LoadScene runs that
    // function before it returns, which is why the scenery can be looked up straight away.
    engine::SceneManager::Register("One", [] { Object::Create("scenery"); });
    engine::SceneManager::Register("Two", [] {});
    ASSERT_TRUE(engine::SceneManager::LoadScene("One"));
    Object* kept = Object::Create("kept");
    Object::DontDestroyOnLoad(kept);
    Ref<Object> scenery(Object::Find("scenery"));
    ASSERT_TRUE(scenery);
    engine::SceneManager::LoadScene("Two");
    EXPECT_FALSE(scenery);
    EXPECT_EQ(Object::Find("kept"), kept);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Two");
    // An unknown name returns false and leaves the active scene as it was.
    EXPECT_FALSE(engine::SceneManager::LoadScene("Missing"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Two");
}

TEST_F(LifecycleTest, LoadDuringFrameHappensAtFrameEnd) {
    engine::SceneManager::Register("A", [] { Object::Create("fromA"); });
    engine::SceneManager::Register("B", [] { Object::Create("fromB"); });
    engine::SceneManager::LoadScene("A");
    struct Loader : engine::Component {
        void Update() override {
            // Called from inside a frame, the load only gets queued, so the old scene's object can
            // still be found on the next line.
            engine::SceneManager::LoadScene("B");
            stillA = Object::Find("fromA") != nullptr;
        }
        bool stillA = false;
    };
    Object* keeper = Object::Create("keeper");
    // The loader has to survive the load it asks for; otherwise the pointer read after the frame
    // would dangle.
    Object::DontDestroyOnLoad(keeper);
    auto* loader = keeper->AddComponent<Loader>();
    RunFrames(1);
    EXPECT_TRUE(loader->stillA);
    EXPECT_NE(Object::Find("fromB"), nullptr);
    EXPECT_EQ(Object::Find("fromA"), nullptr);
}

TEST_F(LifecycleTest, MessagesAndInvokeByName) {
    Object* o = Object::Create("o");
    o->AddComponent<Recorder>();
    o->AddComponent<Other>();
    g_calls.clear();
    // True means that at least one component handled the message; Other, on the same object, has
    // no handler for it.
    EXPECT_TRUE(o->SendMessage("Init"));
    EXPECT_TRUE(o->SendMessage("Named", "x"));
    EXPECT_FALSE(o->SendMessage("Unknown"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:Init", "r:Named(x)"}));

    g_calls.clear();
    auto* r = o->GetComponent<Recorder>();
    // The delay ends between frame 6 (0.100 s) and frame 7 (0.117 s) at the latest, so the test
    // looks after 5 frames and again after 7.
    r->Invoke("Init", 0.1f);
    EXPECT_TRUE(r->IsInvoking("Init"));
    RunFrames(5);  // 0.083 s
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r:Init"), 0);
    RunFrames(2);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r:Init"), 1);
    EXPECT_FALSE(r->IsInvoking("Init"));
    // Even a delay of zero waits for a frame, so the cancel on the next line still comes in time
    // and the count stays at 1.
    r->Invoke("Init", 0.0f);
    r->CancelInvoke("Init");
    RunFrames(2);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r:Init"), 1);
}

TEST_F(LifecycleTest, TemplatesFromJsonKeepFieldDefaultsAndClone) {
    // The source turns a path into JSON, and nullopt means there is no such template, which makes
    // Instantiate return null.
    engine::ObjectDocument::SetSource([](const std::string& path) -> std::optional<nlohmann::json> {
        if (path != "Units/Guard") return std::nullopt;
        return nlohmann::json::parse(R"({"name": "Guard", "layer": 9, "position": [1, 2, 3],
            "components": [{"type": "Recorder", "tagName": "g", "value": "not a number"}],
            "children": [{"name": "Head", "components": [{"type": "Other"}, {"type": "Recorder"}]}]})");
    });
    // The fixture registers only Recorder, so Other must be registered before the template that
    // names it is built.
    engine::ComponentRegistry::Register<Other>("Other");
    Object* a = Object::Instantiate("Units/Guard");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Guard(Clone)");
    EXPECT_EQ(a->layer(), 9);
    EXPECT_EQ(a->transform().position(), engine::Vector3(1, 2, 3));
    // Fields are read before the copy wakes, so its Awake is logged as "g:Awake" and can be
    // counted apart from the one on Head, which keeps the default "r".
    auto* r = a->GetComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->tagName, "g");
    EXPECT_EQ(r->value, 1);  // wrong type: the default stays
    ASSERT_NE(a->FindChild("Head"), nullptr);
    EXPECT_NE(a->FindChild("Head")->GetComponent<Other>(), nullptr);
    // The template itself never woke; the clone did.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "g:Awake"), 1);

    // A live object can serve as the original too. The copy has its own fields, so the 5 written
    // next must not show up in r.
    Object* b = Object::Instantiate(*a);
    b->GetComponent<Recorder>()->value = 5;
    EXPECT_EQ(r->value, 1);
    EXPECT_EQ(Object::Instantiate("Units/Missing"), nullptr);
    // The source and the loaded templates are not tied to the fixture's objects, so the test
    // clears them itself.
    engine::ObjectDocument::SetSource(nullptr);
    engine::Templates::Unload();
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPose) {
    Object* a = Object::Create("a");
    a->transform().setPosition({10, 0, 0});
    a->transform().setRotation(engine::Quaternion::Euler(0, 90, 0));
    Object* b = Object::Create("b");
    b->transform().setPosition({10, 0, 5});
    // b stays 5 along world z from a. With a turned 90 degrees about y, that offset lies along a's
    // negative x axis, so the local position becomes (-5, 0, 0).
    b->SetParent(a);
    EXPECT_NEAR(b->transform().position().z, 5.0f, 1e-4f);
    EXPECT_NEAR(b->transform().localPosition().x, -5.0f, 1e-4f);
    // Moving the parent now carries b along, from x = 10 to x = 0.
    a->transform().setPosition({0, 0, 0});
    EXPECT_NEAR(b->transform().position().x, 0.0f, 1e-4f);
    // An object that is its own parent would form a cycle, so the earlier parent must remain.
    b->SetParent(b);  // refused
    EXPECT_EQ(b->parent(), a);
}

}  // namespace

namespace {

// Holds references to a child, to an object outside the tree and to a component, the three cases
// that a clone has to sort out.
struct Pointer : engine::Component {
    Ref<Object> inside, outside;
    Ref<Other> part;
    // Remap points a reference at the matching copy when its target was cloned too, and leaves it
    // alone otherwise. A reference that is not passed to the map would still point into the
    // original tree.
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(inside);
        map.Remap(outside);
        map.Remap(part);
    }
    // Keeps what the reference held at wake-up, so the test can tell that OnCloned ran before
    // Awake.
    void Awake() override { insideAtAwake = inside.get(); }
    Object* insideAtAwake = nullptr;
};

TEST_F(LifecycleTest, CloneRemapsReferencesIntoTheCopiedTree) {
    engine::ComponentRegistry::Register<Pointer>("Pointer");
    engine::ComponentRegistry::Register<Other>("Other");
    Object* world = Object::Create("world");
    Object* root = Object::Create("root");
    Object* child = Object::Create("child", root);
    auto* p = root->AddComponent<Pointer>();
    p->inside = child;
    p->outside = world;
    p->part = child->AddComponent<Other>();
    // No frame follows, so both the remapping and Awake must have finished by the time Instantiate
    // returns.
    Object* copy = Object::Instantiate(*root);
    auto* q = copy->GetComponent<Pointer>();
    EXPECT_EQ(q->inside.get(), copy->FindChild("child"));
    EXPECT_EQ(q->part.get(), copy->FindChild("child")->GetComponent<Other>());
    EXPECT_EQ(q->outside.get(), world);
    EXPECT_EQ(q->insideAtAwake, copy->FindChild("child"));  // remapped before the copy woke
    EXPECT_EQ(p->inside.get(), child);                      // the original is untouched
}

}  // namespace
