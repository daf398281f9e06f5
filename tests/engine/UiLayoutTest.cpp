/*
 * Builds widgets from JSON layout documents and from a cloned template, then works them with taps
 * as a player would. The first test follows a click from a button through a named message to a
 * component, and a tap on a slider through to the width of its fill. The second checks that a
 * cloned checkbox drives its own mark and leaves the template's alone. A frame runs between
 * building and checking, so that the widgets have set themselves up.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiComponents.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

// Receives the button's message and counts it, so a test can tell one click from none or two.
struct SettingsScreen : Component {
    int opened = 0;
    void OpenAudio() { ++opened; }
};

class UiLayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UiComponents::Register();
        // SetUp runs before each test, but this static lasts for the whole process, so the two
        // names below are registered only once.
        static bool registered = false;
        if (!registered) {
            ComponentRegistry::Register<SettingsScreen>("SettingsScreen");
            // The layout refers to the handler by this string, so it must match the "function" of
            // the button's message.
            Messages::Register<SettingsScreen>("OpenAudio", &SettingsScreen::OpenAudio);
            registered = true;
        }
    }
};

// A settings screen written as a layout document, driven by name.
const char* kLayout = R"({
  "name": "UI Root",
  "components": [{"type": "UiRoot", "manualHeight": 720}],
  "children": [
    {"name": "Screen", "components": [{"type": "SettingsScreen"}]},
    {"name": "AudioButton", "position": [0, 100, 0],
     "components": [{"type": "Sprite", "spriteName": "QV_Sprites_popOutBtn_orange", "spriteType": "Sliced",
                     "width": 200, "height": 60},
                    {"type": "Button", "messages": [{"trigger": "OnClick", "target": "Screen", "function": "OpenAudio"}]}],
     "children": [{"name": "Caption", "components": [{"type": "Label", "text": "AUDIO", "alignment": "Center",
                                                      "fontSize": 24, "depth": 1}]}]},
    {"name": "MusicSlider", "position": [0, -100, 0],
     "components": [{"type": "Sprite", "spriteName": "White", "width": 200, "height": 20},
                    {"type": "Slider", "value": 0.5, "foregroundPath": "Fill"}],
     "children": [{"name": "Fill", "position": [-100, 0, 0],
                   "components": [{"type": "Sprite", "spriteName": "White", "pivot": [0, 0.5], "width": 200,
                                   "height": 20, "depth": 1}]}]}
  ]
})";

TEST_F(UiLayoutTest, LayoutDocumentsBuildWorkingWidgets) {
    // Capture starts before the build, so anything logged while building or in the first frame
    // fails the test.
    Log::StartCapture();
    ASSERT_NE(ObjectDocument::Build(nlohmann::json::parse(kLayout)), nullptr);
    RunFrames(1);
    EXPECT_EQ(Log::TakeCapture(), "");

    ASSERT_TRUE(UiDriver::TapWidget("AudioButton"));
    EXPECT_EQ(Object::Find("Screen")->GetComponent<SettingsScreen>()->opened, 1);
    auto* caption = Object::Find("Caption")->GetComponent<Label>();
    EXPECT_EQ(caption->alignment, UiTextAlignment::Center);
    // The document gives the caption no width, so a positive one shows that the text was measured.
    EXPECT_GT(caption->width, 0);

    auto* slider = Object::Find("MusicSlider")->GetComponent<Slider>();
    EXPECT_EQ(slider->value(), 0.5f);
    // The fill is 200 wide in the document, and the value 0.5 shows half of it.
    EXPECT_EQ(UiDriver::FindWidget("Fill")->width, 100);
    // The slider is centred at canvas (0, -100) and spans x from -100 to 100. A tap at +50 is 150
    // of 200 along, so the value becomes 0.75 and the fill 150 wide.
    UiDriver::TapAt({640 + 50, 360 - 100});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(UiDriver::FindWidget("Fill")->width, 150);
}

TEST_F(UiLayoutTest, ClonesDriveTheirOwnPartsNotTheOriginals) {
    ObjectDocument::Build(
        nlohmann::json::parse(R"({"name": "UI Root", "components": [{"type": "UiRoot"}]})"));
    Object* root = Object::Find("UI Root");
    // A row made in code, referring to its mark both by Ref and by path.
    Object* row = Object::CreateIn(World::Templates(), "Row");
    row->AddComponent<Widget>()->receivesInput = true;
    Object* mark = Object::Create("Mark", row);
    // 0.5 is neither the 0 of an unchecked mark nor the 1 of a checked one, so any write from the
    // clone would show.
    mark->AddComponent<Widget>()->setAlpha(0.5f);  // a marker: the template's own mark must keep it
    auto* box = row->AddComponent<Checkbox>();
    box->checkmark = mark->GetComponent<Widget>();
    box->checkmarkPath = "Mark";

    Object* copy = Object::Instantiate(*row, root);
    RunFrames(1);
    EXPECT_EQ(copy->FindChild("Mark")->GetComponent<Widget>()->alpha(), 0);  // unchecked at start
    // The row was given no position, so its copy sits at the middle of the canvas, which is this
    // screen point.
    UiDriver::TapAt({640, 360});
    EXPECT_TRUE(copy->GetComponent<Checkbox>()->value());
    EXPECT_EQ(copy->FindChild("Mark")->GetComponent<Widget>()->alpha(), 1);
    EXPECT_EQ(mark->GetComponent<Widget>()->alpha(), 0.5f);
}

}  // namespace
