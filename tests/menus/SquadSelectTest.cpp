#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "campaign/RurozSaveDataInventory.h"
#include "menus/desktop/MainMenu_Controller.h"
#include "menus/touch/RurozMessageBox.h"
#include "mission/GameManager.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "menus/touch/squad/RurozSquadSelect.h"
#include "shell/PlayerValues.h"

namespace {

class SquadSelectTest : public MenuTest {
protected:
    static std::string CaptionOf(const std::string& button) {
        engine::Object* o = engine::Object::Find(button);
        engine::Object* caption = o ? o->FindDescendant("Caption") : nullptr;
        return caption ? caption->GetComponent<engine::Label>()->text : "<none>";
    }
    static void Own(int n) { RurozData::Instance()->CreateInventoryObject()->AddItem("Squad" + std::to_string(n), "Squads"); }
    // Which of the action area's parts show: recruit, buy, activate, and the two texts.
    static std::string Actions() {
        std::string a;
        for (const char* b : {"RecruitSquadButton", "BuySquadButton", "ActivateSquadButton"})
            if (Shown(b)) a += std::string(b) + " ";
        return a + "[" + Text("SquadActiveText") + "|" + Text("SquadSilverText") + "]";
    }
};

TEST_F(SquadSelectTest, TheFirstSquadIsRecruitedWithoutAQuestion) {
    RurozUISlider* root = OpenMenu();
    ASSERT_EQ(root->GetCurrPanel(), "SquadPanel");
    EXPECT_EQ(Actions(), "RecruitSquadButton [|]");
    int silver = RurozData::Instance()->Silver();
    ASSERT_TRUE(Tap("RecruitSquadButton"));
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    EXPECT_EQ(RurozData::Instance()->Silver(), silver + 1000);  // squad 1 costs nothing
    EXPECT_EQ(root->GetCurrPanel(), "PortraitPanel1");
    EXPECT_EQ(RurozSquadCreationData::squadIndex, 1);
}

TEST_F(SquadSelectTest, TheActionAreaFollowsTheHighlightedSquadsState) {
    HaveSquad(1);
    HaveSquad(3);
    Own(1);
    Own(3);
    Own(4);
    PlayerValues::CurrentlySelectedSquadIndex(1);
    RurozUISlider* root = OpenMenu();
    root->ScrollTo("SquadPanel");
    Settle();
    RurozSquadSelect* screen = RurozSquadSelect::instance().get();
    ASSERT_NE(screen, nullptr);
    screen->selectCurrentSquad();
    EXPECT_EQ(screen->currentlySelected, 1);
    EXPECT_EQ(Actions(), "[ACTIVE|]");
    EXPECT_EQ(Text("SquadSelectName"), "SQUAD1");
    ASSERT_TRUE(Tap("SquadSelectGuy2"));
    EXPECT_EQ(Actions(), "BuySquadButton [|1500]");
    ASSERT_TRUE(Tap("SquadSelectGuy6"));
    EXPECT_EQ(screen->flagSprite, "GermanFlagSlim");
    EXPECT_FLOAT_EQ(screen->flagAlpha, 0.5f);
    ASSERT_TRUE(Tap("SquadSelectGuy4"));
    EXPECT_EQ(Actions(), "ActivateSquadButton [|]");
    ASSERT_TRUE(Tap("SquadSelectGuy3"));
    EXPECT_EQ(Actions(), "ActivateSquadButton [|]");

    // Activate on another recruited squad selects it and stays on the squad panel.
    ASSERT_TRUE(Tap("ActivateSquadButton"));
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 3);
    EXPECT_EQ(root->GetCurrPanel(), "SquadPanel");
    EXPECT_EQ(Actions(), "[ACTIVE|]");
    // On an owned squad not yet recruited it starts the wizard, and every reader sees that squad.
    ASSERT_TRUE(Tap("SquadSelectGuy4"));
    ASSERT_TRUE(Tap("ActivateSquadButton"));
    EXPECT_EQ(root->GetCurrPanel(), "PortraitPanel1");
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 4);
    screen->selectCurrentSquad();
    EXPECT_EQ(screen->currentlySelected, 4);
    // Selected and owned, not recruited: activate shows, "ACTIVE" does not (the tab itself is hidden now).
    EXPECT_TRUE(engine::Object::FindIncludingInactive("ActivateSquadButton")->activeSelf());
    EXPECT_FALSE(engine::Object::FindIncludingInactive("BuySquadButton")->activeSelf());
    EXPECT_EQ(engine::Object::FindIncludingInactive("SquadActiveText")->GetComponent<engine::Label>()->text, "");
}

// The testers' switches flip their flag and name the new state.
TEST_F(SquadSelectTest, TheTogglesFlipTheirFlagAndNameTheState) {
    OpenMenu();
    GameManager::useUav = false;
    MainMenu_Controller::currDebugMans = false;
    ASSERT_TRUE(Tap("ToggleUavButton"));
    EXPECT_TRUE(GameManager::useUav);
    EXPECT_EQ(CaptionOf("ToggleUavButton"), "HELL YEAH!");
    ASSERT_TRUE(Tap("ToggleUavButton"));
    EXPECT_FALSE(GameManager::useUav);
    EXPECT_EQ(CaptionOf("ToggleUavButton"), "NO WAY!");
    ASSERT_TRUE(Tap("ToggleSquadButton"));
    EXPECT_TRUE(MainMenu_Controller::currDebugMans);
    EXPECT_EQ(CaptionOf("ToggleSquadButton"), "Navy SEALs");
    ASSERT_TRUE(Tap("ToggleSquadButton"));
    EXPECT_EQ(CaptionOf("ToggleSquadButton"), "JTF2");
    EXPECT_FALSE(GameManager::useUav) << "each switch keeps to its own flag";
}

}  // namespace
