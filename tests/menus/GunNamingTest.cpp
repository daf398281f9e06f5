#include "campaign/RurozSaveDataGuns.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/ui/Label.h"
#include "menus/WorkbenchFixture.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozNameGunEvent.h"
#include "menus/touch/squad/RurozSquadScreens.h"

namespace {

class GunNamingTest : public WorkbenchTest {
protected:
    void SetUp() override {
        WorkbenchTest::SetUp();
        RurozSquadScreens::Register();
    }
    static RurozNameGunEvent* Naming() {
        return RurozHelper::GetComponent<RurozNameGunEvent>(Bench()->gameObject(), "GunName");
    }
    // Gun 11 on the bench, named "Old Name", and the naming opened by a tap on its label.
    static RurozNameGunEvent* OpenNaming() {
        AddGun(11, "Prefab_SOPMOD").customName = "Old Name";
        OpenBench(11);
        EXPECT_TRUE(Tap("GunName"));
        RurozNameGunEvent* naming = Naming();
        EXPECT_TRUE(naming && naming->keyboard());
        return naming;
    }
    static std::string StoredName() { return RurozSaveDataGuns::GunSave().Find(11)->customName; }
};

TEST_F(GunNamingTest, NamesAreCleanedByOneRule) {
    const struct {
        const char* typed;
        const char* cleaned;
    } cases[] = {
        {"my gun", "My gun"},
        {"mY gUN", "MY gUN"},
        {"abcdefghijklmnopqrstuvwxyz1234", "Abcdefghijklmnopqrstuv"},
        // Cut to 22 first: the letters beyond the 22nd do not move up into the space the hashes leave.
        {"#####################abcdefghi", "a"},
        {"Gun #1!", "Gun 1"},
        {"Jos\xc3\xa9's gun", "Jos's gun"},
        {"a,b`c|d", "Abcd"},
        {"o'brien/x-1", "O'brien/x-1"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RurozNameGunEvent::CleanName(c.typed), c.cleaned) << c.typed;
}

TEST_F(GunNamingTest, TypingIsCleanedEveryFrameAndTheNameIsSavedWhenTheKeyboardCloses) {
    RurozNameGunEvent* naming = OpenNaming();
    ASSERT_TRUE(naming);
    EXPECT_EQ(naming->keyboard()->text, "Old Name");
    EXPECT_FALSE(RurozUISlider::Instance()->enableSliding) << "no sliding while typing";
    naming->keyboard()->text = "desert, `fox#";
    RunFrames(1);
    EXPECT_EQ(Text("GunName"), "Desert fox");
    EXPECT_EQ(StoredName(), "Old Name") << "not given to the gun before the keyboard closes";
    naming->keyboard()->done = true;
    RunFrames(1);
    EXPECT_FALSE(naming->keyboard());
    EXPECT_TRUE(RurozUISlider::Instance()->enableSliding);
    EXPECT_EQ(StoredName(), "Desert fox");

    // Saved with the gun records at once: a reload of the records finds it.
    RurozSaveDataGuns::ResetForTests();
    RurozSaveDataGuns::Initialize();
    ASSERT_NE(RurozSaveDataGuns::GunSave().Find(11), nullptr);
    EXPECT_EQ(StoredName(), "Desert fox");
}

TEST_F(GunNamingTest, ClosingKeepsTheTypedNameAndAnEmptyOneRestoresTheOld) {
    const struct {
        const char* typed;
        bool cancel;
        const char* stored;
    } cases[] = {{"", false, "Old Name"}, {"!!!", false, "Old Name"}, {"half typed", true, "Half typed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RurozNameGunEvent* naming = OpenNaming();
        ASSERT_TRUE(naming);
        naming->keyboard()->text = c.typed;
        (c.cancel ? naming->keyboard()->wasCanceled : naming->keyboard()->done) = true;
        RunFrames(1);
        EXPECT_EQ(StoredName(), c.stored);
        EXPECT_EQ(Text("GunName"), c.stored);
        engine::SceneManager::LoadScene("Empty");
        RunFrames(1);
    }
}

TEST_F(GunNamingTest, TheInputFinishingPathKeepsTheSameRules) {
    RurozNameGunEvent* naming = OpenNaming();
    ASSERT_TRUE(naming);
    engine::TouchKeyboard::Close();
    naming->nameLabel->text = "night|hawk, #2`";
    naming->FinishKeyboardInput();
    EXPECT_EQ(StoredName(), "Nighthawk 2");
    EXPECT_EQ(Text("GunName"), "Nighthawk 2");
    EXPECT_TRUE(RurozUISlider::Instance()->enableSliding);
    EXPECT_FALSE(naming->activated);
    EXPECT_NE(naming->finishedTime, -666.f);

    naming->nameLabel->text = "|||";
    naming->FinishKeyboardInput();
    EXPECT_EQ(StoredName(), "Old Name") << "an empty name puts back the name the naming opened on";
}

// The naming types on the engine's one on-screen keyboard; where no platform keyboard types, the typed
// keys do, and the same cleaning runs on them.
TEST_F(GunNamingTest, TheTypedKeysNameTheGunThroughTheSameKeyboard) {
    RurozNameGunEvent* naming = OpenNaming();
    ASSERT_TRUE(naming);
    ASSERT_EQ(engine::TouchKeyboard::Current(), naming->keyboard());
    EXPECT_EQ(naming->keyboard()->placeholder, "Name your gun!");
    naming->keyboard()->text = "";
    auto press = [](engine::KeyCode key) {
        engine::Input::Inject({engine::InputEvent::Type::KeyDown, {}, 0, 0, key});
        RunFrames(1);
        engine::Input::Inject({engine::InputEvent::Type::KeyUp, {}, 0, 0, key});
        RunFrames(1);
    };
    for (engine::KeyCode key : {engine::KeyCode::Z, engine::KeyCode::Space, engine::KeyCode::Alpha9})
        press(key);
    EXPECT_EQ(Text("GunName"), "Z 9") << "the first letter is raised as it is typed";
    EXPECT_FALSE(RurozUISlider::Instance()->enableSliding);
    press(engine::KeyCode::Return);
    EXPECT_EQ(StoredName(), "Z 9");
    EXPECT_TRUE(RurozUISlider::Instance()->enableSliding);
}

// Another screen opening its keyboard ends the naming as typed, and the menu stays still for that screen.
TEST_F(GunNamingTest, AKeyboardTakenOverEndsTheNamingAsTyped) {
    RurozNameGunEvent* naming = OpenNaming();
    ASSERT_TRUE(naming);
    naming->keyboard()->text = "taken";
    RunFrames(1);
    engine::TouchKeyboard::Open("other", "");
    RunFrames(1);
    EXPECT_FALSE(naming->keyboard());
    EXPECT_EQ(StoredName(), "Taken");
    EXPECT_FALSE(RurozUISlider::Instance()->enableSliding);
    EXPECT_EQ(engine::TouchKeyboard::Current()->text, "other") << "the other keyboard is left alone";
}

TEST_F(GunNamingTest, ATapWhileTheMenuIsDraggedOpensNothing) {
    AddGun(11, "Prefab_SOPMOD");
    OpenBench(11);
    RurozUISlider::Instance()->hasScrolled = true;
    ASSERT_TRUE(Naming());
    Naming()->OnClick();
    EXPECT_FALSE(Naming()->keyboard());
    EXPECT_TRUE(RurozUISlider::Instance()->enableSliding);
}

}  // namespace
