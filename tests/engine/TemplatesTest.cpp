/*
 * Serves JSON template documents from a map in memory and checks what the loader does when a
 * reference leads back to a template still being built. The fixture points the shared
 * ObjectDocument source at its own map, so a test fills the map first and then calls
 * Templates::Load or ObjectDocument::Build. Refused loads are judged by a null result and by the
 * reference chain in the captured log.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "support/EngineFixture.h"

using engine::Object;
using engine::Templates;
using nlohmann::json;

namespace {

// Templates served from a map of documents, as content files would be.
class TemplatesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Templates::Unload();
        // The lambda reads the map through this, so a test can change documents after SetUp, and
        // TearDown has to clear the source before the fixture is gone. An unknown path gives
        // nullopt, which differs from an empty document.
        engine::ObjectDocument::SetSource([this](const std::string& path) -> std::optional<json> {
            auto it = documents.find(path);
            if (it == documents.end()) return std::nullopt;
            return it->second;
        });
        engine::Log::StartCapture();
    }
    void TearDown() override {
        engine::ObjectDocument::SetSource(nullptr);
        Templates::Unload();
        EngineTest::TearDown();
    }

    static json Based(const std::string& base) { return {{"template", base}}; }
    // The inner braces make a JSON array holding the one child, because the child is an object and
    // not a name and value pair.
    static json WithChild(const json& child) { return {{"children", {child}}}; }

    std::map<std::string, json> documents;
};

TEST_F(TemplatesTest, CyclesAreRefusedWithTheirChain) {
    struct Case {
        const char* name;
        std::map<std::string, json> documents;
        const char* load;
        const char* chain;
    };
    const Case cases[] = {
        {"names itself as its base", {{"A", Based("A")}}, "A", "template cycle: A -> A"},
        {"names itself in a child", {{"A", WithChild(Based("A"))}}, "A", "template cycle: A -> A"},
        {"through two others",
         {{"A", Based("B")}, {"B", WithChild(Based("C"))}, {"C", Based("A")}},
         "A",
         "template cycle: A -> B -> C -> A"},
        // A template outside the cycle that uses one in it fails too; the chain names the cycle only.
        {"used by an outer template",
         {{"Level", WithChild(Based("A"))}, {"A", Based("B")}, {"B", Based("A")}},
         "Level",
         "template cycle: A -> B -> A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous case loaded, since the cases reuse names such as A with
        // different documents.
        Templates::Unload();
        documents = c.documents;
        // The first two cases expect the same text, so each case needs a capture of its own.
        engine::Log::StartCapture();
        EXPECT_EQ(Templates::Load(c.load), nullptr);
        // The streamed TakeCapture runs only when the expectation fails, so a passing case leaves
        // the capture in place.
        EXPECT_TRUE(engine::Log::CaptureContains(c.chain)) << engine::Log::TakeCapture();
        // Nothing half-built stays behind, and the failure does not outlive the load.
        EXPECT_EQ(engine::World::Templates().rootCount(), 0u);
        // A default json value would be null, so an empty object is stored explicitly.
        documents["Plain"] = json::object();
        EXPECT_NE(Templates::Load("Plain"), nullptr);
    }
}

TEST_F(TemplatesTest, CycleThroughACodeBuilderIsRefused) {
    Templates::Register("Code/Turret", [](Object& root) {
        // This load runs while Code/Turret is still being built, and the child in Doc/Mount asks
        // for Code/Turret again. The inner load may give null, hence the check before Instantiate.
        const Object* base = Templates::Load("Doc/Mount");
        if (base) Object::Instantiate(*base, &root, false);
    });
    documents["Doc/Mount"] = WithChild(Based("Code/Turret"));
    EXPECT_EQ(Templates::Load("Code/Turret"), nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("template cycle: Code/Turret -> Doc/Mount -> Code/Turret"));
}

TEST_F(TemplatesTest, SceneObjectNamingACyclicTemplateStillBuilds) {
    documents["A"] = Based("A");
    // Unlike a template load, building a scene object survives the bad reference: the cycle is
    // logged and the object keeps the name from its own document.
    Object* o = engine::ObjectDocument::Build({{"name", "Door"}, {"template", "A"}});
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "Door");
    EXPECT_TRUE(engine::Log::CaptureContains("template cycle: A -> A"));
}

TEST_F(TemplatesTest, RepeatedUseWithoutACycleLoads) {
    // Three soldiers of one template, each with the gun template, and the gun once more on its own.
    documents["Gun"] = {{"name", "Gun"}};
    documents["Soldier"] = WithChild(Based("Gun"));
    // Gun is reached four times, three times through Soldier and once directly, so a check that
    // merely remembered names already seen would report a false cycle.
    documents["Squad"] = {{"children", {Based("Soldier"), Based("Soldier"), Based("Soldier"), Based("Gun")}}};
    const Object* squad = Templates::Load("Squad");
    ASSERT_NE(squad, nullptr);
    ASSERT_EQ(squad->childCount(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Object* soldier = squad->GetChild(i);
        ASSERT_EQ(soldier->childCount(), 1u);
        // The child entry in Soldier has no name of its own, so the name can only come from the
        // Gun template.
        EXPECT_EQ(soldier->GetChild(0)->name(), "Gun");
    }
    // Equal pointers show that a second load returns the template already built.
    EXPECT_EQ(Templates::Load("Soldier"), Templates::Load("Soldier"));
    EXPECT_FALSE(engine::Log::CaptureContains("template cycle"));
}

}  // namespace
