/*
 * Checks the order in which ResetRegistry runs its resets and what registering does to a pass. The
 * fixture registers lambdas that append to a list, so after ResetAll or ResetScene that list shows
 * what ran and when. The registry is static and also holds the engine's own entries, so the tests
 * note each name they use and drop it at the end. The last test registers nothing and only reads
 * the names present.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"

using engine::ResetRegistry;
using engine::ResetScope;

namespace {

// Registers test resets that log their names into `calls`, and drops them again at the end.
class ResetRegistryTest : public testing::Test {
protected:
    // The registered lambdas capture the fixture, so an entry left behind would write into a
    // destroyed object at the next reset. A name added twice is also passed to Unregister twice.
    void TearDown() override {
        for (const std::string& name : added) ResetRegistry::Unregister(name);
    }
    void Add(const std::string& name, ResetScope scope, const std::string& tag = "") {
        added.push_back(name);
        // The tag lets a second registration under the same name be told apart from the first in
        // the log.
        ResetRegistry::Register(name, scope,
                                [this, name, tag] { calls.push_back(tag.empty() ? name : tag); });
    }
    // The calls of this test's resets alone (the process's own run too, untouched).
    std::vector<std::string> calls;
    std::vector<std::string> added;
};

TEST_F(ResetRegistryTest, FullResetRunsObjectsThenSceneThenProcessInRegistrationOrder) {
    Add("test process a", ResetScope::Process);
    Add("test scene a", ResetScope::Scene);
    Add("test objects", ResetScope::Objects);
    Add("test process b", ResetScope::Process);
    Add("test scene b", ResetScope::Scene);

    ResetRegistry::ResetAll();
    // Scope decides first and registration order second: "test process a" was registered first,
    // yet runs after both scene resets.
    EXPECT_EQ(calls, (std::vector<std::string>{"test objects", "test scene a", "test scene b",
                                               "test process a", "test process b"}));
}

TEST_F(ResetRegistryTest, SceneResetRunsOnlyTheSceneScope) {
    Add("test objects", ResetScope::Objects);
    Add("test scene", ResetScope::Scene);
    Add("test process", ResetScope::Process);

    ResetRegistry::ResetScene();
    EXPECT_EQ(calls, (std::vector<std::string>{"test scene"}));
}

TEST_F(ResetRegistryTest, RegisteringANameAgainReplacesItInPlace) {
    Add("test first", ResetScope::Process);
    Add("test second", ResetScope::Process);
    // Moves the name from Process to Scene as well as replacing its function, so it now runs ahead
    // of "test second" because of its scope.
    Add("test first", ResetScope::Scene, "test first again");

    ResetRegistry::ResetAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"test first again", "test second"}));
    std::vector<std::string> scene = ResetRegistry::Names(ResetScope::Scene);
    // Counting, rather than finding, would also show a duplicate entry.
    EXPECT_EQ(std::count(scene.begin(), scene.end(), "test first"), 1);
    std::vector<std::string> process = ResetRegistry::Names(ResetScope::Process);
    EXPECT_EQ(std::count(process.begin(), process.end(), "test first"), 0);
}

TEST_F(ResetRegistryTest, AResetMayRegisterAnotherWithoutDisturbingThePass) {
    // This name is registered from inside a reset and not through Add, so it is noted by hand for
    // TearDown.
    added.push_back("test late");
    Add("test registering", ResetScope::Process);
    ResetRegistry::Register("test registering", ResetScope::Process, [this] {
        calls.push_back("test registering");
        // Runs on both passes. The second time the name is already registered and is replaced, so
        // "test late" is still logged once.
        ResetRegistry::Register("test late", ResetScope::Process, [this] { calls.push_back("test late"); });
    });

    ResetRegistry::ResetAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"test registering"})) << "the new one waits for the next pass";
    calls.clear();
    ResetRegistry::ResetAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"test registering", "test late"}));
}

// The engine's own holders register themselves during static initialisation, before main.
TEST(ResetRegistryContents, HoldsTheEnginesStateBeforeAnyTestRuns) {
    std::vector<std::string> objects = ResetRegistry::Names(ResetScope::Objects);
    EXPECT_NE(std::find(objects.begin(), objects.end(), "World"), objects.end());
    std::vector<std::string> process = ResetRegistry::Names(ResetScope::Process);
    for (const char* name : {"Clock", "Input", "Screen", "Font cache", "Settings store"})
        EXPECT_NE(std::find(process.begin(), process.end(), name), process.end()) << name;
}

}  // namespace
