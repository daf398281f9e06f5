#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ShellTest.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/data/Resources.h"
#include "shell/LocStrings.h"
#include "shell/LocalizedUILabel.h"

using engine::Object;

namespace {

class LocalizedUILabelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const std::string& file : LocStrings::files) engine::Resources::SetOverride(file + "_en", "");
        engine::Resources::SetOverride("stringsMenu_en", "play|Play now\nsoldier|Soldat über\n");
        LocalizedUILabel::textTarget = [this](Object& o, const std::string& text) {
            delivered.emplace_back(o.name(), text);
        };
    }

    // Builds a labelled object the way a scene document does, so initialisation runs on creation.
    LocalizedUILabel* Make(const nlohmann::json& fields) {
        nlohmann::json component = fields;
        component["type"] = "LocalizedUILabel";
        Object* o = engine::ObjectDocument::Build({{"name", "label"}, {"components", {component}}});
        return o ? o->GetComponent<LocalizedUILabel>() : nullptr;
    }

    std::vector<std::pair<std::string, std::string>> delivered;
};

TEST_F(LocalizedUILabelTest, FillsTheLabelWhenCreated) {
    LocalizedUILabel* label = Make({{"stringId", "play"}});
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(LocStrings::initialized);
    EXPECT_EQ(label->text, "Play now");
    EXPECT_EQ(delivered, (std::vector<std::pair<std::string, std::string>>{{"label", "Play now"}}));
}

TEST_F(LocalizedUILabelTest, CapitalisedAndColouredText) {
    LocalizedUILabel* label =
        Make({{"stringId", "play"}, {"toUpper", true}, {"useColor", true}, {"htmlColor", {1, 0, 0, 1}}});
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "<color=#ff0000ff>PLAY NOW</color>");

    label = Make({{"stringId", "soldier"}, {"toUpper", true}});
    EXPECT_EQ(label->text, "SOLDAT ÜBER");
}

TEST_F(LocalizedUILabelTest, KeyWithoutTextLeavesTheLabelAlone) {
    LocalizedUILabel* label = Make({{"stringId", "noSuchKey"}, {"useColor", true}});
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->hasText);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(LocalizedUILabelTest, ColorToHexIsLowerCaseRgba) {
    EXPECT_EQ(LocalizedUILabel::ColorToHex({255, 69, 0, 255}), "ff4500ff");
    EXPECT_EQ(LocalizedUILabel::ColorToHex({0, 10, 171, 0}), "000aab00");
    // Channels outside 0..1 are clamped before the conversion.
    EXPECT_EQ(LocalizedUILabel::ColorToHex(engine::Color(2.0f, -1.0f, 0.5f, 1.0f).ToColor32()), "ff0080ff");
}

}  // namespace
