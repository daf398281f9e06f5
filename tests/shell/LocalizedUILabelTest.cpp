/*
 * Checks that a localised label looks up its string id and writes the text into the Label on the
 * same object as soon as that object is created. Objects are built from JSON scene documents,
 * either directly or through a registered template that is then copied. SetUp must register the
 * component types and fill the string table before the first Build, because creating a localised
 * label is what loads the tables. Templates are shared between tests and so are cleared both
 * before and after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShellTest.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/Templates.h"
#include "engine/data/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"
#include "shell/LocStrings.h"
#include "shell/LocalizedUILabel.h"

using engine::Label;
using engine::Object;

namespace {

// The component types registered as the game's start-up registers them, so a scene document builds
// here as it does in the running game.
class LocalizedUILabelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::UiComponents::Register();
        engine::Templates::Unload();
        for (const std::string& file : LocStrings::files) engine::Resources::SetOverride(file + "_en", "");
        // Has to come after the loop, which would otherwise blank these two keys again.
        engine::Resources::SetOverride("stringsMenu_en", "play|Play now\nsoldier|Soldat über\n");
    }
    void TearDown() override {
        engine::Templates::Unload();
        ShellTest::TearDown();
    }

    // A scene document's object with a label reading "from the scene" and a localised label; with
    // `labelFirst` false the localised label comes first in the component list.
    static nlohmann::json Labelled(const nlohmann::json& fields, bool labelFirst = true) {
        // A copy is taken so the type can be added; callers pass only the localised label's own
        // fields.
        nlohmann::json localized = fields;
        localized["type"] = "LocalizedUILabel";
        nlohmann::json label = {{"type", "Label"}, {"text", "from the scene"}};
        // nlohmann::json reads a braced list made up of pairs that begin with a string as an
        // object. The two components are objects themselves, so their list becomes an array and
        // keeps its order.
        return {
            {"name", "label"},
            {"components", labelFirst ? nlohmann::json{label, localized} : nlohmann::json{localized, label}}};
    }

    static Object* Build(const nlohmann::json& fields, bool labelFirst = true) {
        return engine::ObjectDocument::Build(Labelled(fields, labelFirst));
    }
    // A null object or a missing Label gives "?", so a failed build ends in a failed comparison
    // instead of a crash.
    static std::string Shown(Object* o) {
        return o && o->GetComponent<Label>() ? o->GetComponent<Label>()->text : "?";
    }
};

TEST_F(LocalizedUILabelTest, FillsTheLabelWhenCreated) {
    // A scene may list the two components in either order, so filling the label must not depend on
    // the Label coming first.
    for (bool labelFirst : {true, false}) {
        SCOPED_TRACE(labelFirst ? "label first" : "label second");
        Object* o = Build({{"stringId", "play"}}, labelFirst);
        ASSERT_NE(o, nullptr);
        // No test code calls LocStrings::Init here; creating the label has done it.
        EXPECT_TRUE(LocStrings::initialized);
        EXPECT_EQ(o->GetComponent<LocalizedUILabel>()->text, "Play now");
        EXPECT_EQ(Shown(o), "Play now");
    }
}

TEST_F(LocalizedUILabelTest, CopyOfATemplateFillsItsOwnLabel) {
    // Build is given the template's root as parent, so the label becomes a child of it and is
    // reached with FindChild below.
    engine::Templates::Register("Test/PlayButton", [](Object& root) {
        engine::ObjectDocument::Build(Labelled({{"stringId", "play"}}), &root);
    });
    const Object* prototype = engine::Templates::Load("Test/PlayButton");
    ASSERT_NE(prototype, nullptr);
    // If the copied component still wrote to the template's Label, the copy would go on showing
    // the scene text.
    Object* copy = Object::Instantiate(*prototype);
    EXPECT_EQ(Shown(copy->FindChild("label")), "Play now");
    // The template itself never runs.
    EXPECT_EQ(prototype->FindChild("label")->GetComponent<Label>()->text, "from the scene");
}

TEST_F(LocalizedUILabelTest, CapitalisedAndColouredText) {
    // Capitals apply to the text alone, and the tag around it stays in lower case. The colour {1,
    // 0, 0, 1} gives ff, 00, 00 and ff.
    Object* o =
        Build({{"stringId", "play"}, {"toUpper", true}, {"useColor", true}, {"htmlColor", {1, 0, 0, 1}}});
    EXPECT_EQ(Shown(o), "<color=#ff0000ff>PLAY NOW</color>");
    // In UTF-8 the letter ü takes two bytes, so capitalising byte by byte would miss it.
    EXPECT_EQ(Shown(Build({{"stringId", "soldier"}, {"toUpper", true}})), "SOLDAT ÜBER");
}

TEST_F(LocalizedUILabelTest, KeyWithoutTextLeavesTheLabelAlone) {
    // With the colour switched on, a missing text could still produce an empty pair of tags; the
    // scene's text must survive that too.
    Object* o = Build({{"stringId", "noSuchKey"}, {"useColor", true}});
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->GetComponent<LocalizedUILabel>()->hasText);
    EXPECT_EQ(Shown(o), "from the scene");
}

TEST_F(LocalizedUILabelTest, ObjectWithoutALabelKeepsTheText) {
    Object* o = engine::ObjectDocument::Build(
        {{"name", "plain"}, {"components", {{{"type", "LocalizedUILabel"}, {"stringId", "play"}}}}});
    ASSERT_NE(o, nullptr);
    // The looked-up text is kept in the component even though there is no Label to receive it.
    EXPECT_EQ(o->GetComponent<LocalizedUILabel>()->text, "Play now");
}

TEST_F(LocalizedUILabelTest, ColorToHexIsLowerCaseRgba) {
    EXPECT_EQ(LocalizedUILabel::ColorToHex({255, 69, 0, 255}), "ff4500ff");
    // Each channel takes two digits, so 10 becomes "0a"; 171 is 10 * 16 + 11 and becomes "ab".
    EXPECT_EQ(LocalizedUILabel::ColorToHex({0, 10, 171, 0}), "000aab00");
    // Channels outside 0..1 are clamped before the conversion.
    EXPECT_EQ(LocalizedUILabel::ColorToHex(engine::Color(2.0f, -1.0f, 0.5f, 1.0f).ToColor32()), "ff0080ff");
}

}  // namespace
