/*
 * Drives the four ways to make a soldier, creation and replacement on the touch and the desktop
 * menu, and compares the stored records. Each road starts from a record `Fill` has loaded with old
 * values, presses the widgets of its menu and leaves the result in squad 1. One table says which
 * soldier to look at and where the roads differ: level, kit and lifetime kills. The rest of the
 * record is checked alike for all four.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DesktopMenuFixture.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataGuns.h"
#include "menus/touch/RurozMessageBox.h"
#include "shell/ZiruvOrava.h"

namespace {

// Every road by which a recruit becomes a stored soldier, each driven by widget name on its own menu,
// ends in the same record: his names, class and face, the squad's default ratings, no experience and no
// skill points, at the level of his road. A new soldier gets the squad's kit and his squad its achievement;
// a replacement keeps the fallen man's kit.
class RecruitRoadsTest : public DesktopMenuTest {
protected:
    static RurozSaveDataSquaddie* Soldier(int k) { return RurozData::Instance()->GetSquaddie(1, k); }
    static RurozListDataSquad* Catalogue() {
        return dynamic_cast<RurozListDataSquad*>(RurozData::Instance()->Get("Squads", "Squad1", false));
    }
    // A record full of an earlier soldier's values, so that every value the road writes shows.
    static void Fill(RurozSaveDataSquaddie& s, bool dead) {
        s.firstName = "Old";
        s.lastName = "Hand";
        s.name = "Old Hand";
        s.isDead = dead;
        s.level = 9;
        s.experience = 400;
        s.skillPoints = 7;
        s.accuracy = s.reaction = s.health = s.speed = s.evasion = s.special = 99;
        s.lifetimeKills = 12;
        s.invSlot0 = s.invSlot1 = "conLockpick";
        s.gun = "Prefab_SOPMOD";
        s.gunId = 77;
        s.uniform = "oldUniform";
        s.vest = "oldVest";
        s.helmet = "oldHelmet";
    }
    // The replacement roads need a squad that already exists; the creation roads skip this and
    // make squad 1 themselves.
    static void OwnSquad1() {
        HaveSquad(1);
        Squad(1)->squadType = 1;
        PlayerValues::CurrentlySelectedSquadIndex(1);
    }
    // Each road gives soldier `slot` face 7 and class 4 (direct action).
    static void TouchCreation() {
        // The old record is alive here: with a dead man in it the road would be a replacement.
        Fill(*Soldier(1), false);
        OpenMenu();
        ASSERT_TRUE(Tap("RecruitSquadButton"));
        ASSERT_TRUE(Tap("PortraitButton7_1"));
        ASSERT_TRUE(Tap("ClassChoice4_1"));
        // Only the first recruit is given a face and class; the other three go through with what
        // was drawn for them.
        for (const char* next : {"NextButton1", "NextButton2", "NextButton3", "NextButton4"}) {
            ASSERT_TRUE(Tap(next));
        }
        ASSERT_TRUE(Tap("CreateSquadButton"));
    }
    static void TouchReplacement() {
        OwnSquad1();
        // Filled after the squad is set up and before the menu opens, because the menu finds the
        // dead soldier on opening and greets the player with the message tapped away below.
        Fill(*Soldier(2), true);
        OpenMenu();
        ASSERT_TRUE(RurozMessageBox::IsOpen());
        ASSERT_TRUE(Tap("OKButton"));
        ASSERT_TRUE(Tap("PortraitButton7_2"));
        ASSERT_TRUE(Tap("ClassChoice4_2"));
        ASSERT_TRUE(Tap("NextButton2"));
        // A single "NextButton2" stores the replacement and returns to the main panel; there is no
        // create button on this road.
        ASSERT_EQ(RurozUISlider::Instance()->GetCurrPanel(), "MainPanel");
    }
    static void DesktopCreation() {
        Fill(*Soldier(1), false);
        OpenDesktop();
        ASSERT_TRUE(Press("SquadChoice1"));
        for (int i = 1; i <= 4; ++i) {
            // Choosing the squad already opens the first soldier for editing, so only soldiers 2
            // to 4 need their edit button.
            if (i > 1) {
                ASSERT_TRUE(Press("EditSoldier" + std::to_string(i)));
            }
            ASSERT_TRUE(Press("Portrait7"));
            ASSERT_TRUE(Press("Class4"));
            ASSERT_TRUE(Press("ConfirmClass"));
            ASSERT_TRUE(Press("SaveSoldier"));
        }
        ASSERT_TRUE(Press("CompleteSquad"));
    }
    static void DesktopReplacement() {
        OwnSquad1();
        Fill(*Soldier(2), true);
        OpenDesktop();
        // With a dead soldier in the selected squad the desktop menu opens straight on the
        // replacement page.
        ASSERT_EQ(ActivePage(), "SquadReplacementMenu");
        ASSERT_TRUE(Press("EditSoldier2"));
        ASSERT_TRUE(Press("Portrait7"));
        ASSERT_TRUE(Press("Class4"));
        ASSERT_TRUE(Press("ConfirmClass"));
        ASSERT_TRUE(Press("SaveSoldier"));
        ASSERT_TRUE(Press("CompleteSquad"));
    }
};

TEST_F(RecruitRoadsTest, EveryRoadStoresTheRecruitAlike) {
    struct Road {
        const char* name;
        std::function<void()> drive;
        int slot;
        bool catalogueLevel;  // else level 1
        // True for the creation roads: the squad's default gun, clothing and two consumables
        // replace the old ones. On the replacement roads the old kit must survive.
        bool newKit;
        // Fill sets 12. Touch replacement and desktop creation clear it to 0, the other two roads
        // leave it as it was.
        int lifetimeKills;
    };
    const Road roads[] = {
        {"touch creation", TouchCreation, 1, true, true, 12},
        {"touch replacement", TouchReplacement, 2, false, false, 0},
        {"desktop creation", DesktopCreation, 1, false, true, 0},
        {"desktop replacement", DesktopReplacement, 2, false, false, 12},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // The framework runs `SetUp` once for the whole test, so each road resets the state and
        // repeats it. Otherwise the achievement and guns of one road would count in the next.
        // Pointers taken before the reset are not used again, which is why the catalogue entry is
        // looked up inside the loop.
        engine::ResetRegistry::ResetAll();
        SetUp();
        RurozListDataSquad* squad = Catalogue();
        ASSERT_NE(squad, nullptr);
        // Differs from 1, so the level tells where it came from: touch creation stores 4, the
        // other roads store 1.
        squad->startingLevel = 4;  // shows whose level the road takes
        const size_t gunsBefore = RurozSaveDataGuns::GunSave().size();
        road.drive();
        // A failed ASSERT inside a road returns from that function alone. Without this stop the
        // checks below would run on a half-made record.
        if (HasFatalFailure()) return;

        const RurozSaveDataSquaddie& s = *Soldier(road.slot);
        EXPECT_FALSE(s.isDead);
        // New names are drawn, not fixed, so the checks are that the old one is gone and that the
        // full name is both parts joined by a space.
        EXPECT_NE(s.firstName, "Old");
        EXPECT_FALSE(s.lastName.empty());
        EXPECT_EQ(s.name, s.firstName + " " + s.lastName);
        EXPECT_EQ(s.portrait, 7);
        EXPECT_EQ(s.specID, 4);
        EXPECT_EQ(s.level, road.catalogueLevel ? 4 : 1);
        EXPECT_EQ(s.experience, 0);
        EXPECT_EQ(s.skillPoints, 0);
        EXPECT_EQ(s.accuracy, squad->defaultAccuracy);
        EXPECT_EQ(s.reaction, squad->defaultReaction);
        EXPECT_EQ(s.health, squad->defaultHealth);
        EXPECT_EQ(s.speed, squad->defaultSpeed);
        EXPECT_EQ(s.evasion, squad->defaultEvasion);
        EXPECT_EQ(s.special, squad->defaultSpecial);
        EXPECT_EQ(s.lifetimeKills, road.lifetimeKills);
        EXPECT_EQ(ZiruvOrava::GetInt("Achievement_SEALS", 0), road.newKit ? 1 : 0) << "making squad 1 counts";
        if (road.newKit) {
            // The consumables that go with class 4.
            EXPECT_EQ(s.invSlot0, "conGenericFragGrenade");
            EXPECT_EQ(s.invSlot1, "conGenericMedpack");
            EXPECT_EQ(s.gun, squad->defaultGun);
            // The id must lead to a gun in the store, not just be a new number.
            ASSERT_NE(RurozSaveDataGuns::GunSave().Find(s.gunId), nullptr);
            EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(s.gunId)->baseGunId, squad->defaultGun);
            EXPECT_EQ(RurozSaveDataGuns::GunSave().size(), gunsBefore + 4) << "a gun for each of the four";
            EXPECT_EQ(s.uniform, squad->defaultUniform);
            EXPECT_EQ(s.vest, squad->defaultVest);
            EXPECT_EQ(s.helmet, squad->defaultHelmet);
        } else {
            EXPECT_EQ(s.invSlot0, "conLockpick");
            EXPECT_EQ(s.gun, "Prefab_SOPMOD");
            EXPECT_EQ(s.gunId, 77);
            // A replacement takes over the fallen man's gun, so the store does not grow.
            EXPECT_EQ(RurozSaveDataGuns::GunSave().size(), gunsBefore);
            EXPECT_EQ(s.uniform, "oldUniform");
            EXPECT_EQ(s.vest, "oldVest");
            EXPECT_EQ(s.helmet, "oldHelmet");
        }
    }
}

}  // namespace
