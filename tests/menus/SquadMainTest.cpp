#include <gtest/gtest.h>

#include "SquadMainFixture.h"
#include "campaign/RurozListDataSquad.h"
#include "combat/PlayerCharacter.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"

namespace {

// From the squad select screen to the roster, a soldier's main panel and his loadout, by taps.
TEST_F(SquadMainTest, TheRosterLeadsToEachSoldiersPanels) {
    RurozUISlider* first = OpenMenu();
    Show("SquadPanel");
    ASSERT_TRUE(Tap("RosterButton"));
    EXPECT_EQ(first->GetCurrPanel(), "SquadPanel") << "no roster before the first squad is recruited";

    HaveSquad(1);
    Soldier(1, 2)->name = "Ann Marie Cole";
    RurozUISlider* root = OpenMenu();
    Show("SquadPanel");
    ASSERT_TRUE(Tap("RosterButton"));
    ASSERT_EQ(root->GetCurrPanel(), "RosterPanel");
    EXPECT_EQ(TextIn("MemberCard2", "Name"), "Ann\nMarie\nCole");
    ASSERT_TRUE(Tap("MemberCard2"));
    ASSERT_EQ(root->GetCurrPanel(), "SoldierPanel2");
    EXPECT_EQ(TextIn("SoldierPanel2", "Name"), "Ann Marie Cole");
    ASSERT_TRUE(TapIn("SoldierPanel2", "LoadoutButton"));
    EXPECT_EQ(root->GetCurrPanel(), "LoadoutPanel2");
}

// The roster, the main panels and the loadout panels follow a change of the selected squad: names, the
// gun icon (the catalogue gun a custom gun was bought as) and the soldier each panel watches.
TEST_F(SquadMainTest, ThePanelsFollowASquadChange) {
    HaveSquad(1);
    HaveSquad(2);
    Soldier(1, 1)->name = "Abe Ash";
    Soldier(2, 1)->name = "Bo Lind";
    GiveGun(Soldier(1, 1), 41, "Prefab_SOPMOD", "First");
    GiveGun(Soldier(2, 1), 42, "Prefab_M24", "Second");
    RurozUISlider* root = OpenMenu();
    Show("RosterPanel");
    EXPECT_EQ(TextIn("MemberCard1", "Name"), "Abe\nAsh");
    const std::string sopmod = RurozData::Instance()->Get("Guns", "Prefab_SOPMOD", false)->icon;
    const std::string m24 = RurozData::Instance()->Get("Guns", "Prefab_M24", false)->icon;
    ASSERT_NE(sopmod, m24);
    EXPECT_EQ(SpriteIn("SoldierPanel1", "WeaponIcon")->spriteName, sopmod);

    auto* squad2 = dynamic_cast<RurozListDataSquad*>(RurozData::Instance()->Get("Squads", "Squad2", false));
    ASSERT_NE(squad2, nullptr);
    squad2->OnSelect();
    Settle();
    RunFrames(1);
    ASSERT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 2);
    EXPECT_EQ(TextIn("MemberCard1", "Name"), "Bo\nLind");
    EXPECT_EQ(TextIn("SoldierPanel1", "Name"), "Bo Lind");
    EXPECT_EQ(SpriteIn("SoldierPanel1", "WeaponIcon")->spriteName, m24);
    EXPECT_EQ(TextIn("LoadoutPanel1", "WeaponNameLabel"), "Second");

    // Registered with the new squad's soldier, no longer with the old one's.
    Soldier(2, 1)->name = "Bo Lindqvist";
    Soldier(2, 1)->RefreshLinks();
    EXPECT_EQ(TextIn("SoldierPanel1", "Name"), "Bo Lindqvist");
    (void)root;
}

// The four models are shared: the screen shown holds them, the roster all four, a soldier's panel his own.
TEST_F(SquadMainTest, TheScreenShownHoldsTheSoldiersFigures) {
    HaveSquad(1);
    OpenMenu();
    Show("RosterPanel");
    RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance();
    ASSERT_NE(meshes, nullptr);
    for (int k = 1; k <= 4; ++k) {
        PlayerCharacter* model = meshes->GetSoldier(k);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->gameObject()->parent()->name(), "Figure" + std::to_string(k));
        EXPECT_NE(model->gameObject()->FindDescendant("Figure"), nullptr) << "a body to draw";
    }
    Show("SoldierPanel3");
    EXPECT_EQ(meshes->GetSoldier(3)->gameObject()->parent(), ChildOf("SoldierPanel3", "Figure"));
    EXPECT_EQ(meshes->GetSoldier(4)->gameObject()->parent()->name(), "Figure4") << "the others stay";
}

}  // namespace
