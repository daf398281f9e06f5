/*
 * Checks the engine clock, scene loading and the JSON field reader. The clock and scene tests move
 * time only through RunFrames, so expected times are frame counts multiplied by a fixed step. The
 * scene test registers a component reader, a document source and a builder before LoadScene, which
 * has to run both the document and the builder.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "support/EngineFixture.h"

using engine::Time;

namespace {

class TimeAndSceneTest : public EngineTest {};

TEST_F(TimeAndSceneTest, VirtualClockScalesGameTimeOnly) {
    Time::UseVirtualClock(0.1f);
    RunFrames(3);
    Time::setTimeScale(0.0001f);
    RunFrames(2);
    EXPECT_EQ(Time::frameCount(), 5);
    // Five frames of 0.1 s give 0.5 s of real time, whatever the scale. Game time is 3 * 0.1 + 2 *
    // 0.1 * 0.0001 = 0.30002 s.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5f, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.1f, 1e-7f);
    EXPECT_NEAR(Time::deltaTime(), 0.00001f, 1e-9f);
    EXPECT_NEAR(Time::time(), 0.30002f, 1e-6f);
    Time::setTimeScale(-1);  // refused: time does not run backwards
    // The scale reads 0 after the negative value; the earlier 0.0001 is not kept.
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(TimeAndSceneTest, JsonSceneDocumentAndBuilderBothRun) {
    // The defaults differ from the document's values, which shows whether a field was read or left
    // alone.
    struct Marker : engine::Component {
        int32_t rank = 7;
        std::string label = "default";
    };
    engine::ComponentRegistry::Register<Marker>("Marker", [](Marker& m, const engine::FieldReader& f) {
        f.Read("rank", m.rank);
        f.Read("label", m.label);
    });
    engine::ObjectDocument::SetSource([](const std::string& path) -> std::optional<nlohmann::json> {
        if (path != "Scenes/Yard") return std::nullopt;
        return nlohmann::json::parse(R"({"objects": [
            {"name": "Crate", "active": false, "components": [{"type": "Marker", "rank": 3}]},
            {"name": "Junk", "components": [{"type": "NoSuchType"}, {"label": "no type"}]}]})");
    });
    engine::SceneManager::Register("Yard", [] { engine::Object::Create("FromBuilder"); });
    // Lets the clock run first, so the zero expected after LoadScene proves a reset.
    RunFrames(10);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Yard"));
    EXPECT_EQ(Time::timeSinceLevelLoad(), 0.0f);
    engine::Object* crate = engine::Object::FindIncludingInactive("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_FALSE(crate->activeSelf());
    auto* marker = crate->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->rank, 3);
    // The document gives Crate no label, so reading it must leave the default untouched.
    EXPECT_EQ(marker->label, "default");
    EXPECT_NE(engine::Object::Find("Junk"), nullptr);  // bad components are skipped, the object stays
    EXPECT_NE(engine::Object::Find("FromBuilder"), nullptr);
    RunFrames(6);
    // Six frames make 0.1 s, so the fixture's step here is 1/60 s.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.1f, 1e-5f);
    // The source is shared by the whole program and would otherwise still serve this scene to
    // later tests.
    engine::ObjectDocument::SetSource(nullptr);
}

}  // namespace

namespace {

TEST(FieldReader, ListsSkipWrongElementsAndScalarsReportSuccess) {
    auto fields = nlohmann::json::parse(R"({"names": ["a", 3, "b"], "ints": [1, 2.5, 99999999999, -4],
        "flag": "yes", "speed": 2})");
    engine::FieldReader f(fields, "test");
    // The starting element must be gone after the read: a list is replaced, not appended to.
    std::vector<std::string> names{"default"};
    std::vector<int32_t> ints;
    EXPECT_TRUE(f.Read("names", names));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(f.Read("ints", ints));
    // 2.5 is not a whole number and 99999999999 is above the int32_t limit of 2147483647, so both
    // are dropped while their neighbours stay.
    EXPECT_EQ(ints, (std::vector<int32_t>{1, -4}));
    bool flag = true;
    EXPECT_FALSE(f.Read("flag", flag));
    // A failed read leaves the variable as it was, which lets callers set defaults beforehand.
    EXPECT_TRUE(flag);
    float speed = 0;
    // An integer in the JSON is accepted for a float field.
    EXPECT_TRUE(f.Read("speed", speed));
    EXPECT_EQ(speed, 2.0f);
    EXPECT_FALSE(f.Read("missing", speed));
}

}  // namespace
