/*
 * Drives the recruit wizard through the running menu by widget name, and checks three places: the
 * static creation data, the widgets on screen and the saved squad records. For a new squad the
 * taps change only the static data, and the saved soldiers follow when the squad is created;
 * replacing a fallen soldier works on his saved record. Tests about saving write the settings
 * store, reset the registries, set the fixture up again and reopen the same file, so the last
 * checks read what was stored. Two groups need no menu and test the name rules and the face
 * pictures directly.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/CharacterInfo.h"
#include "combat/PlayerCharacter.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/math/Numbers.h"
#include "engine/random/Random.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/squad/RurozPortraitAtlas.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSquadConfirmationManager.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "menus/touch/squad/RurozSquadCreationManager.h"
#include "menus/touch/squad/RurozSquadCreationPortrait.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "support/TempDir.h"

namespace {

using Data = RurozSquadCreationData;

class RecruitWizardTest : public MenuTest {
protected:
    // Opens a name entry with the button, types `text`, runs the frames and ends the entry as asked.
    static void Type(const std::string& button, const std::string& text, bool cancel = false,
                     int frames = 2) {
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // test records the failure and goes on.
        ASSERT_TRUE(Tap(button));
        engine::TouchKeyboard* keyboard = engine::TouchKeyboard::Current();
        ASSERT_NE(keyboard, nullptr) << button;
        // Replaces the whole entry, so a name already standing there does not mix with the typed
        // one.
        keyboard->text = text;
        // The name rules take one step a frame, so the count decides how far the text is cleaned
        // before the entry ends.
        RunFrames(frames);
        // Looked up again after the frames: the entry has to be still open before it can be ended.
        keyboard = engine::TouchKeyboard::Current();
        ASSERT_NE(keyboard, nullptr);
        (cancel ? keyboard->wasCanceled : keyboard->done) = true;
        // The flag takes effect when the menu next runs a frame; after it no keyboard is current
        // and the menu may slide again.
        RunFrames(1);
        EXPECT_EQ(engine::TouchKeyboard::Current(), nullptr);
        EXPECT_TRUE(RurozUISlider::Instance()->enableSliding);
    }
};

// A plain TEST is enough because both rules are static functions from string to string. Passing
// the first result back in stands for the next frame.
TEST(RecruitNames, TheNameRulesRunOnceAFrame) {
    struct Case {
        const char* typed;
        const char* firstFrame;
        const char* secondFrame;
    };
    // The first name is raised and cut to 12 characters. The accented letter is two bytes in UTF-8
    // and both go. "3rd" loses its digit in the first step, but the r now in front is raised only
    // in the second, which is why two results are listed.
    const Case cases[] = {
        {"o'brien-smith jr", "O'brien-smit", "O'brien-smit"},
        {"Jos\xc3\xa9", "Jos", "Jos"},
        {"3rd", "rd", "Rd"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        std::string once = RurozSquadCreationManager::CleanNameStep(c.typed);
        EXPECT_EQ(once, c.firstFrame) << c.typed;
        EXPECT_EQ(RurozSquadCreationManager::CleanNameStep(once), c.secondFrame) << c.typed;
    }
    // Team names keep digits, spaces and the slash and are cut to 21 characters. The cut comes
    // before the removal: in the last row the 21 signs fill the whole length, so "abc" is lost
    // with the cut and nothing remains.
    const Case teams[] = {
        {"alpha team 2/3", "Alpha team 2/3", "Alpha team 2/3"},
        {"Team #1!", "Team 1", "Team 1"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRSTU"},
        {"#########!!!!!!!!!!!!abc", "", ""},
    };
    for (const Case& c : teams) {
        std::string once = RurozSquadConfirmationManager::CleanTeamNameStep(c.typed);
        EXPECT_EQ(once, c.firstFrame) << c.typed;
        EXPECT_EQ(RurozSquadConfirmationManager::CleanTeamNameStep(once), c.secondFrame) << c.typed;
    }
}

// A new player recruits squad 1 by widget name; a new process finds what he chose.
TEST_F(RecruitWizardTest, RecruitingEndToEnd) {
    // The folder lives for the whole test, because both halves open the same file in it.
    TempDir dir;
    const auto file = dir / "settings.db";
    // The framework has already run SetUp once, so after the reset it is called again by hand, and
    // the store is opened on the test's own file.
    engine::ResetRegistry::ResetAll();
    MenuTest::SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    // A fixed seed lets a failing run be repeated. The checks still compare with the creation data
    // and not with fixed drawn names.
    engine::Random::SeedBoth(3);
    RurozUISlider* root = OpenMenu();
    ASSERT_EQ(root->GetCurrTab(), "SquadSelectTab");
    ASSERT_TRUE(Tap("RecruitSquadButton"));
    ASSERT_EQ(root->GetCurrPanel(), "PortraitPanel1");
    // The recruit has a name before anything is typed. Widgets count recruits from 1 and the data
    // from 0, so FirstNameText1 belongs to soldiers[0].
    EXPECT_EQ(Text("FirstNameText1"), "<color=black>" + Data::soldiers[0].firstName + "</color>");

    Type("FirstNameButton1", "o'brien-smith jr");
    EXPECT_EQ(Data::soldiers[0].firstName, "O'brien-smit");
    Type("LastNameButton1", "Ray", /*cancel=*/true);
    EXPECT_EQ(Data::soldiers[0].lastName, "Ray") << "a cancelled entry is kept";
    std::string kept = Data::soldiers[0].lastName;
    Type("LastNameButton1", "", /*cancel=*/false);
    EXPECT_EQ(Data::soldiers[0].lastName, kept) << "an empty entry is not";
    // Gives a face other than the drawn one and stays within 0 to 15: 13 becomes 18 % 16 = 2.
    // Tapping the same face would prove nothing.
    int face = (Data::soldiers[0].portrait + 5) % 16;
    ASSERT_TRUE(Tap("PortraitButton" + std::to_string(face) + "_1"));
    EXPECT_EQ(Data::soldiers[0].portrait, face);
    // The same trick for the six classes: 5 wraps round to 0.
    int spec = (Data::soldiers[0].specialization + 1) % 6;
    ASSERT_TRUE(Tap("ClassChoice" + std::to_string(spec) + "_1"));
    EXPECT_EQ(Data::soldiers[0].specialization, spec);
    ASSERT_TRUE(Tap("NextButton1"));
    ASSERT_EQ(root->GetCurrPanel(), "PortraitPanel2");
    Type("FirstNameButton2", "Jos\xc3\xa9");
    // With one frame here and the one that ends the entry, the text gets exactly two steps: "3rd",
    // "rd", "Rd".
    Type("LastNameButton2", "3rd", false, 1);
    EXPECT_EQ(Data::soldiers[1].lastName, "Rd") << "raised the frame after the digit went";
    for (const char* next : {"NextButton2", "NextButton3", "NextButton4"}) ASSERT_TRUE(Tap(next));
    ASSERT_EQ(root->GetCurrPanel(), "ConfirmationPanel");
    // The confirmation puts the two names on separate lines, while the saved name joins them with
    // a space.
    EXPECT_EQ(Text("SoldierName2"), "Jos\nRd");
    EXPECT_EQ(engine::Object::Find("SoldierPortrait1")->GetComponent<engine::Sprite>()->spriteName,
              "Mug" + std::to_string(face));
    // Squad 1 has a team name of its own before one is typed; the typed one then passes through
    // the team name rules.
    EXPECT_EQ(Text("SquadNameText"), "Navy SEALs Bravo Team");
    Type("TeamNameButton", "Team #1!");
    EXPECT_EQ(Data::squadName, "Team 1");
    // Back to the second recruit and on again: straight back to the confirmation.
    ASSERT_TRUE(Tap("JumpToSoldier2"));
    ASSERT_EQ(root->GetCurrPanel(), "PortraitPanel2");
    ASSERT_TRUE(Tap("NextButton2"));
    ASSERT_EQ(root->GetCurrPanel(), "ConfirmationPanel");
    // A copy, taken before the squad is created, so the comparison after the reset does not depend
    // on the static data still holding these recruits.
    std::vector<Data::soldierInfo> recruits(Data::soldiers.begin(), Data::soldiers.end());
    ASSERT_TRUE(Tap("CreateSquadButton"));
    EXPECT_EQ(root->GetCurrPanel(), "SquadPanel");
    ASSERT_TRUE(engine::SettingsStore::Save());

    // From here on the test plays a new process: what it finds has to come from the file saved
    // above.
    engine::ResetRegistry::ResetAll();
    MenuTest::SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    RurozData* hub = RurozData::Instance();
    auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad1"));
    EXPECT_TRUE(squad->isCreated);
    EXPECT_EQ(squad->teamName, "Team 1");
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 1);
    // Squads and soldiers are numbered from 1 in the saves, the copied recruits from 0.
    for (int k = 1; k <= 4; ++k) {
        RurozSaveDataSquaddie* s = hub->GetSquaddie(1, k);
        const auto& r = recruits[size_t(k - 1)];
        EXPECT_EQ(s->name, r.firstName + " " + r.lastName);
        EXPECT_EQ(s->specID, r.specialization);
        EXPECT_EQ(s->portrait, r.portrait);
    }
    // The first name is stored by itself as well as inside the joined name, so both are checked.
    EXPECT_EQ(hub->GetSquaddie(1, 1)->firstName, "O'brien-smit");
    EXPECT_EQ(hub->GetSquaddie(1, 2)->name, "Jos Rd");
}

// Each class choice gives the recruit that class and opens its details, both perk icons at their own sizes;
// the way back, and going on to the next recruit or the confirmation, show the main view again.
TEST_F(RecruitWizardTest, AClassChoiceOpensTheClassDetails) {
    RurozUISlider* root = OpenMenu();
    ASSERT_TRUE(Tap("RecruitSquadButton"));
    // One manager for each recruit's panel; index 0 is the panel whose widgets end in 1.
    ASSERT_EQ(root->squadCreationManagers.size(), 4u);
    RurozSquadCreationManager* panel = root->squadCreationManagers[0].get();
    EXPECT_EQ(Text("ClassDisplayText1"), "<color=black>NO CLASS SELECTED</color>");
    // Hidden objects are searched too, since the view not on show is inactive. The view counts as
    // shown only if its parents are active as well, and one that is not found counts as hidden.
    auto shown = [](const std::string& view) {
        engine::Object* o = engine::Object::FindIncludingInactive(view);
        return o && o->activeInHierarchy();
    };
    // The row number is the class number. The two icons of a row differ in size, as 72 by 63 and
    // 22 by 70 for class 1, so a size given to the wrong icon is noticed.
    const struct {
        const char* perk1;
        float w1, h1;
        const char* perk2;
        float w2, h2;
    } icons[6] = {
        {"QV_Icons_drawFire", 72, 32, "QV_Icons_moralBoost", 72, 60},
        {"UI_ICON_suppressingFire", 72, 63, "QV_Icons_surprise", 22, 70},
        {"QV_Icons_throw", 72, 34, "QV_Icons_catch", 38, 70},
        {"QV_Icons_stabilize", 72, 43, "QV_Icons_regeneration", 72, 60},
        {"QV_Icons_sprint", 72, 57, "QV_Icon_firstShot", 72, 39},
        {"QV_Icons_doorWedge", 72, 72, "QV_Icons_ghost", 38, 70},
    };
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        // From the second pass on this also proves that the Classes button of the pass before
        // brought the main view back.
        ASSERT_TRUE(shown("ClassMain1"));
        ASSERT_TRUE(Tap("ClassChoice" + std::to_string(c) + "_1"));
        EXPECT_EQ(Data::getCurrentSpecialization(), c);
        EXPECT_TRUE(shown("ClassDetail1"));
        EXPECT_FALSE(shown("ClassMain1"));
        const auto& want = icons[c];
        ASSERT_TRUE(panel->perk1Sprite && panel->perk2Sprite);
        EXPECT_EQ(panel->perk1Sprite->spriteName, want.perk1);
        EXPECT_EQ(panel->perk1Sprite->width, want.w1);
        EXPECT_EQ(panel->perk1Sprite->height, want.h1);
        EXPECT_EQ(panel->perk2Sprite->spriteName, want.perk2);
        EXPECT_EQ(panel->perk2Sprite->width, want.w2);
        EXPECT_EQ(panel->perk2Sprite->height, want.h2);
        EXPECT_TRUE(panel->perk1Sprite->atlasHoldsSprite() && panel->perk2Sprite->atlasHoldsSprite());
        // The details show the class name as the string table has it; the main view, checked after
        // going back, shows it in capitals.
        EXPECT_EQ(Text("ClassDetailName1"), LocStrings::strings[CharacterInfo::SpecNameFromInt(c)]);
        ASSERT_TRUE(Tap("ClassesButton1"));
        EXPECT_EQ(Text("ClassDisplayText1"), "<color=black>" +
                                                 engine::Numbers::ToUpperInvariant(
                                                     LocStrings::strings[CharacterInfo::SpecNameFromInt(c)]) +
                                                 "</color>");
    }
    // The detail view's arrows step through the classes in place.
    ASSERT_TRUE(Tap("ClassChoice0_1"));
    // Starting from class 0 the arrows lead to 1, 2 and back to 1, so the checks below expect
    // class 1.
    ASSERT_TRUE(Tap("NextClassButton1"));
    ASSERT_TRUE(Tap("NextClassButton1"));
    ASSERT_TRUE(Tap("PrevClassButton1"));
    EXPECT_EQ(Data::getCurrentSpecialization(), 1);
    EXPECT_TRUE(shown("ClassDetail1"));
    EXPECT_EQ(panel->perk2Sprite->spriteName, "QV_Icons_surprise");
    EXPECT_EQ(Text("Perk1Name1"), "Perk 1: Suppressing Fire");
    EXPECT_EQ(Text("AttributeName1"), "Proficiency");
    EXPECT_NE(Text("AttributeDesc1"), "");
    // A class outside the six resets only the headings.
    Data::setCurrentSpecialization(9);
    // Called directly, because the class was set in the data and not by a button. "Perk 1:
    // Suppressing Fire" shrinks to "Perk 1: ", while "Proficiency" stays from class 1.
    panel->setClassDetails();
    EXPECT_EQ(Text("Perk1Name1"), "Perk 1: ");
    EXPECT_EQ(Text("AttributeName1"), "Proficiency");

    // NEXT from the details: the next recruit's main view; the last one's NEXT leaves its own main view
    // shown.
    ASSERT_TRUE(Tap("NextButton1"));
    ASSERT_EQ(root->GetCurrPanel(), "PortraitPanel2");
    EXPECT_TRUE(shown("ClassMain2"));
    for (const char* next : {"NextButton2", "NextButton3"}) ASSERT_TRUE(Tap(next));
    // The first number is the class and the second the recruit's panel: class 5 for recruit 4.
    ASSERT_TRUE(Tap("ClassChoice5_4"));
    ASSERT_TRUE(shown("ClassDetail4"));
    ASSERT_TRUE(Tap("NextButton4"));
    ASSERT_EQ(root->GetCurrPanel(), "ConfirmationPanel");
    // Going back makes the last recruit's panel current again, so its views can be judged; no tap
    // has closed the details in between.
    ASSERT_TRUE(Tap("JumpToSoldier4"));
    EXPECT_TRUE(shown("ClassMain4"));
    EXPECT_FALSE(shown("ClassDetail4"));
}

// A face button gives the recruit that face, marks only itself and puts the face on the menu models.
TEST_F(RecruitWizardTest, AFaceButtonPicksThatPortrait) {
    RurozUISlider* root = OpenMenu();
    RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance();
    // The models may not exist yet when the menu opens, and the check on their faces below needs
    // them.
    if (!meshes) meshes = RurozSoldierMeshes::Create(nullptr);
    meshes->ChangeSquad(1, true, true);
    ASSERT_TRUE(Tap("RecruitSquadButton"));
    ASSERT_TRUE(Tap("NextButton1"));
    ASSERT_EQ(root->GetCurrPanel(), "PortraitPanel2");
    // The first recruit's face is kept to show that a tap on the second panel leaves him alone.
    int taken = Data::soldiers[0].portrait;
    int face = (Data::soldiers[1].portrait + 1) % 16;
    ASSERT_TRUE(Tap("PortraitButton" + std::to_string(face) + "_2"));
    EXPECT_EQ(Data::soldiers[1].portrait, face);
    EXPECT_EQ(Data::soldiers[0].portrait, taken) << "only the recruit being edited changes";
    const RurozSquadCreationManager* panel = root->squadCreationManagers[1].get();
    ASSERT_EQ(panel->portraits.size(), 16u);
    // Counting the orange buttons catches both a missing mark and an old one left behind; the
    // others must have the plain red value of 74 / 255.
    int marked = 0;
    for (const auto& button : panel->portraits) {
        engine::Color c = button->background->color;
        bool orange = c.r == RurozSquadCreationPortrait::kChosen[0] && c.g == 0.5f && c.b == 0;
        if (orange) {
            ++marked;
            EXPECT_EQ(button->portraitIndex, face);
        } else {
            EXPECT_FLOAT_EQ(c.r, 74.f / 255.f);
        }
    }
    EXPECT_EQ(marked, 1);
    auto* picture = engine::Object::Find("PortraitImage2")->GetComponent<engine::Sprite>();
    EXPECT_EQ(picture->spriteName, "Mug" + std::to_string(face));
    EXPECT_TRUE(picture->atlasHoldsSprite()) << "the faces are drawn, not placeholders";
    // All four models wear the face just picked, not only the one with the recruit's number.
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(meshes->GetSoldier(m)->look.portraitNum, face) << m;

    // A tap while the menu is dragged picks nothing.
    root->hasScrolled = true;
    // The press goes straight to the button, with the flag set by hand in place of a real drag. It
    // aims at the next face, so a pick would show in the data.
    panel->portraits[size_t((face + 1) % 16)]->OnPress();
    // Cleared again so that the taps below do not run in the dragged state.
    root->hasScrolled = false;
    EXPECT_EQ(Data::soldiers[1].portrait, face);

    // Taken on to the saved soldier when the squad is created.
    for (const char* next : {"NextButton2", "NextButton3", "NextButton4"}) ASSERT_TRUE(Tap(next));
    ASSERT_TRUE(Tap("CreateSquadButton"));
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(1, 2)->portrait, face);
}

// The face pictures follow the head models: a bearded head's picture has a beard, a shaven one none.
TEST(RecruitFaces, ThePicturesTakeTheirColoursFromTheHeadModels) {
    // No fixture runs here, so the test clears the registries itself, before its checks and again
    // after them for the next test.
    engine::ResetRegistry::ResetAll();
    for (int p = 0; p < 16; ++p) {
        // The alpha tells whether a head has the part: above 0 it does, and 0 means there is no
        // such part. Every head must have skin.
        engine::Color skin = RurozPortraitAtlas::PartColor(p, "Head_Skin");
        EXPECT_GT(skin.a, 0) << p;
        EXPECT_TRUE(RurozPortraitAtlas::Atlas().HasSprite(RurozPortraitAtlas::SpriteName(p))) << p;
    }
    // Two heads with different skin show that the colour is looked up for each head and is not one
    // value for all.
    EXPECT_NE(RurozPortraitAtlas::PartColor(0, "Head_Skin"), RurozPortraitAtlas::PartColor(2, "Head_Skin"));
    EXPECT_EQ(RurozPortraitAtlas::PartColor(0, "Head_Beard").a, 0) << "head 0 is shaven";
    EXPECT_GT(RurozPortraitAtlas::PartColor(1, "Head_Beard").a, 0);
    // A number outside the 16 faces falls back to face 0; it is not wrapped, which would give 99 %
    // 16 = 3.
    EXPECT_EQ(RurozPortraitAtlas::SpriteName(99), "Mug0");
    engine::ResetRegistry::ResetAll();
}

// Without a platform keyboard the typed keys fill the entry.
TEST_F(RecruitWizardTest, TypedKeysFillTheName) {
    RurozUISlider* root = OpenMenu();
    ASSERT_TRUE(Tap("RecruitSquadButton"));
    // Key down and key up get a frame each, so the next key arrives as a new press.
    auto press = [](engine::KeyCode key) {
        engine::Input::Inject({engine::InputEvent::Type::KeyDown, {}, 0, 0, key});
        RunFrames(1);
        engine::Input::Inject({engine::InputEvent::Type::KeyUp, {}, 0, 0, key});
        RunFrames(1);
    };
    ASSERT_TRUE(Tap("FirstNameButton1"));
    // Empties the entry so that the result comes from the typed keys alone.
    engine::TouchKeyboard::Current()->text = "";
    // The digit is dropped by the name rules and only the first letter is a capital, so the four
    // keys end as "Ray".
    for (engine::KeyCode key :
         {engine::KeyCode::R, engine::KeyCode::A, engine::KeyCode::Y, engine::KeyCode::Alpha3})
        press(key);
    EXPECT_FALSE(root->enableSliding) << "the menu stays still while a name is typed";
    press(engine::KeyCode::Return);
    EXPECT_EQ(Data::soldiers[0].firstName, "Ray");
    EXPECT_TRUE(root->enableSliding);
}

// Creation works on static data until the squad is created, so walking away must leave squad 2's
// saved soldiers as they were and select the earlier squad again.
TEST_F(RecruitWizardTest, LeavingHalfWayWritesNothingAndRestartDrawsAgain) {
    HaveSquad(1);
    PlayerValues::CurrentlySelectedSquadIndex(1);
    RurozUISlider* root = OpenMenu();
    std::string before = RurozData::Instance()->GetSquaddie(2, 1)->name;
    // Starts the creation in code, without the recruit button, and selects squad 2 for as long as
    // it lasts.
    Data::startCreation(2);
    root->ScrollTo("PortraitPanel1");
    Settle();
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 2);
    for (const char* next : {"NextButton1", "NextButton2", "NextButton3", "NextButton4"})
        ASSERT_TRUE(Tap(next));
    // Gives the restart something to undo: the name has to go back to the one squad 2 starts with.
    Data::squadName = "Changed";
    // Two first names are joined, so a new draw that happens to repeat one of them still differs.
    std::string firstName = Data::soldiers[0].firstName + Data::soldiers[1].firstName;
    ASSERT_TRUE(Tap("RestartSquadButton"));
    EXPECT_EQ(root->GetCurrPanel(), "PortraitPanel1");
    EXPECT_EQ(Data::squadName, "Army SF Delta Team");
    EXPECT_NE(Data::soldiers[0].firstName + Data::soldiers[1].firstName, firstName);
    // Leaving for the main panel is what ends the creation: the squad index goes to -1 and squad 1
    // is selected again.
    root->ScrollTo("MainPanel");
    Settle();
    EXPECT_EQ(Data::squadIndex, -1);
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 1);
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(2, 1)->name, before);
}

// With dead soldiers in the selected squad, the menu opens on the first one's panel instead of the
// main panel and goes from one fallen soldier to the next.
TEST_F(RecruitWizardTest, ReplacingTheFallen) {
    TempDir dir;
    const auto file = dir / "settings.db";
    engine::ResetRegistry::ResetAll();
    MenuTest::SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    HaveSquad(1);
    PlayerValues::CurrentlySelectedSquadIndex(1);
    RurozData* hub = RurozData::Instance();
    // Soldier 3 stays alive between the two dead, so the way from panel 2 to panel 4 shows that
    // the living are passed over. Level 8 makes the later return to level 1 visible.
    for (int k : {2, 4}) {
        RurozSaveDataSquaddie* s = hub->GetSquaddie(1, k);
        s->firstName = "Dead" + std::to_string(k);
        s->lastName = "Man";
        s->isDead = true;
        s->level = 8;
    }
    hub->SaveAll();
    RurozUISlider* root = OpenMenu();
    EXPECT_EQ(root->GetCurrPanel(), "PortraitPanel2");
    RunFrames(2);
    Settle();
    ASSERT_TRUE(RurozMessageBox::IsOpen());
    ASSERT_TRUE(Tap("OKButton"));
    EXPECT_EQ(Text("SelectSoldierText2"), "RECRUIT NEW SOLDIER");
    // Escape is the back key; the panel must not change, so the replacement cannot be left this
    // way.
    engine::Input::Inject({engine::InputEvent::Type::KeyDown, {}, 0, 0, engine::KeyCode::Escape});
    RunFrames(1);
    engine::Input::Inject({engine::InputEvent::Type::KeyUp, {}, 0, 0, engine::KeyCode::Escape});
    RunFrames(1);
    Settle();
    EXPECT_EQ(root->GetCurrPanel(), "PortraitPanel2") << "back does nothing";
    Type("FirstNameButton2", "Ray");
    // The face is read from the saved soldier and not from the creation data, and moved on within
    // 0 to 15: 14 becomes 1.
    int face = (hub->GetSquaddie(1, 2)->portrait + 3) % 16;
    ASSERT_TRUE(Tap("PortraitButton" + std::to_string(face) + "_2"));
    ASSERT_TRUE(Tap("ClassChoice" + std::to_string((hub->GetSquaddie(1, 2)->specID + 1) % 6) + "_2"));
    // Read after the tap, so this is the chosen class, kept to compare with the one loaded from
    // the file.
    int spec = hub->GetSquaddie(1, 2)->specID;
    ASSERT_TRUE(Tap("NextButton2"));
    EXPECT_EQ(root->GetCurrPanel(), "PortraitPanel4");
    ASSERT_TRUE(RurozMessageBox::IsOpen()) << "the second fallen soldier is named too";
    ASSERT_TRUE(Tap("OKButton"));
    // The second recruit is taken as offered, without any edit, and must be saved as alive all the
    // same.
    ASSERT_TRUE(Tap("NextButton4"));
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel");
    ASSERT_TRUE(engine::SettingsStore::Save());

    engine::ResetRegistry::ResetAll();
    MenuTest::SetUp();
    ASSERT_TRUE(engine::SettingsStore::Open(file));
    hub = RurozData::Instance();
    RurozSaveDataSquaddie* s = hub->GetSquaddie(1, 2);
    EXPECT_FALSE(s->isDead);
    EXPECT_EQ(s->firstName, "Ray");
    EXPECT_EQ(s->specID, spec) << "the class shown is the class saved";
    EXPECT_EQ(s->portrait, face);
    EXPECT_EQ(s->level, 1);
    EXPECT_FALSE(hub->GetSquaddie(1, 4)->isDead);
    // With nobody dead any more, the menu opens on the main panel again.
    root = OpenMenu();
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel");
}

}  // namespace
