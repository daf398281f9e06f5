#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldTable.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/render/RenderComponents.h"
#include "support/EngineFixture.h"

using nlohmann::json;

namespace {

class FieldTableTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RenderComponents::Register();
        engine::Log::StartCapture();
    }
};

}  // namespace

TEST_F(FieldTableTest, AComponentReadsItsListedFieldsAndABadOneKeepsItsDefault) {
    auto c = engine::ComponentRegistry::Create(
        "Light", json{{"type", "Light"}, {"intensity", 2.5}, {"range", "far"}, {"color", {1, 0, 0}}},
        "Scenes/Test: Lamp");
    auto* light = dynamic_cast<engine::Light*>(c.get());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->intensity, 2.5f);
    EXPECT_EQ(light->range, engine::Light().range);
    EXPECT_EQ(light->color, engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(
        engine::Log::CaptureContains("Scenes/Test: Lamp: Light: field range is \"far\", not a number"));
}

TEST_F(FieldTableTest, WrittenFieldsReadBackTheSame) {
    engine::Light original;
    original.type = engine::LightType::Point;
    original.intensity = 0.25f;
    original.color = engine::Color(0.5f, 0.25f, 1, 0.75f);
    json written = engine::WriteFields(original);
    engine::Light read;
    engine::ReadFields(read, engine::FieldReader(written, "test"));
    EXPECT_EQ(engine::WriteFields(read), written);
    EXPECT_EQ(read.type, engine::LightType::Point);
    EXPECT_EQ(read.color, original.color);
}
