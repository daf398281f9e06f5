#include <gtest/gtest.h>

#include "SquadMainFixture.h"
#include "campaign/RurozListDataSquad.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "presentation/figures/HeadFaces.h"
#include "shell/VykExtensions.h"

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

// The menu figures wear the head of their portraits and hold guns in colour, as the battle's figures do.
TEST_F(SquadMainTest, TheFiguresWearTheirHeadsAndColouredGuns) {
    HaveSquad(1);
    Soldier(1, 1)->portrait = 5;
    Soldier(1, 1)->gun = "Prefab_SOPMOD";  // no gun record: the catalogue gun
    GiveGun(Soldier(1, 2), 43, "Prefab_M24", "Blue").baseGunColor = 0x2040C0;
    OpenMenu();
    Show("RosterPanel");
    RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance();
    ASSERT_NE(meshes, nullptr);
    PlayerCharacter* first = meshes->GetSoldier(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->look.portraitNum, 5);
    ASSERT_NE(first->newFace.get(), nullptr) << "a head on the figure";
    engine::Object* skin = first->gameObject()->FindDescendant("Head_Skin");
    ASSERT_NE(skin, nullptr);
    ASSERT_NE(first->gear.myGun.get(), nullptr);
    EXPECT_GT(skin->transform().position().y, first->gear.myGun->gameObject()->transform().position().y)
        << "on the shoulders, above the gun";

    auto bodyColour = [&](int k) {
        Gun* gun = meshes->GetSoldier(k)->gear.myGun.get();
        auto* r = gun ? gun->gameObject()->GetComponentInChildren<engine::MeshRenderer>() : nullptr;
        return r ? r->material()->color() : engine::Color::clear();
    };
    EXPECT_NE(bodyColour(1), engine::Color::white()) << "the catalogue gun in its own colour";
    EXPECT_NE(bodyColour(1), engine::Color::clear()) << "a gun held";
    EXPECT_EQ(bodyColour(2), engine::Color::FromInt(0x2040C0)) << "the player's colour";
}

// A member card's portrait is the head of the soldier's portrait, and follows a change of it.
TEST_F(SquadMainTest, AMemberCardShowsTheHeadOfItsSoldiersPortrait) {
    HaveSquad(1);
    Soldier(1, 2)->portrait = 3;
    OpenMenu();
    Show("RosterPanel");
    engine::Object* face = ChildOf("MemberCard2", "Face");
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->childCount(), 1u);
    EXPECT_EQ(face->GetChild(0)->name(), HeadFaces::headBlueprints()[3]);
    auto* painter = face->GetComponent<RurozPreviewPainter>();
    painter->PrepareGeometry();
    EXPECT_GT(painter->triangleCount(), 0u) << "the head is drawn";

    Soldier(1, 2)->portrait = 12;
    Soldier(1, 2)->RefreshLinks();
    ASSERT_EQ(face->childCount(), 1u) << "the old head goes";
    EXPECT_EQ(face->GetChild(0)->name(), HeadFaces::headBlueprints()[12]);
}

}  // namespace

namespace {

class SoldierLayersTest : public SquadMainTest {
protected:
    // Taps the named widget within `holder` (the soldier panels and their layers repeat names).
    static bool TapWithin(engine::Object* holder, const std::string& child) {
        if (!UiDriver::TapWidgetOn(holder ? RurozHelper::GetChild(holder, child) : nullptr)) return false;
        Settle();
        return true;
    }
    // The saved record, as a new process reads it.
    static RurozSaveDataSquaddie* Stored() {
        RurozSaveDataSquaddie* s = Soldier(1, 1);
        s->accuracy = s->skillPoints = -1;
        s->Load();
        return s;
    }
};

// From the squad select screen by taps: a soldier's skill points and perks open over his main panel, a
// point spent is saved once when the player leaves, and the tier buttons browse the perks.
TEST_F(SoldierLayersTest, TheSoldiersSkillsAndPerksAreReachedByTaps) {
    HaveSquad(1);
    Soldier(1, 1)->accuracy = 50;
    Soldier(1, 1)->skillPoints = 5;
    Soldier(1, 1)->level = 7;
    Soldier(1, 1)->Save();
    RurozUISlider* root = OpenMenu();
    Show("SquadPanel");
    ASSERT_TRUE(Tap("RosterButton"));
    ASSERT_TRUE(Tap("MemberCard1"));
    ASSERT_EQ(root->GetCurrPanel(), "SoldierPanel1");
    engine::Object* panel = engine::Object::Find("SoldierPanel1");
    engine::Object* skills = ChildOf("SoldierPanel1", "SkillsLayer");
    engine::Object* perks = ChildOf("SoldierPanel1", "PerksLayer");
    ASSERT_TRUE(skills && perks);
    EXPECT_FALSE(skills->activeSelf());

    ASSERT_TRUE(TapWithin(panel, "SkillsButton"));
    ASSERT_TRUE(skills->activeInHierarchy());
    ASSERT_TRUE(TapWithin(skills, "Plus,1"));
    ASSERT_TRUE(TapWithin(skills, "Plus,1"));
    RunFrames(1);
    EXPECT_EQ(TextIn("SquadStatsPanel1", "SkillAmount1"),
              std::string(VykExtensions::colLime) + "52/</color><color=gray>100</color>");
    EXPECT_EQ(TextIn("SquadStatsPanel1", "SkillPointsRemaining"), "+3");
    EXPECT_EQ(Stored()->accuracy, 50) << "pending until the panel is left";

    // Leaving the soldier's panel closes the layer and saves the points; leaving again adds nothing.
    Show("RosterPanel");
    EXPECT_FALSE(skills->activeSelf());
    EXPECT_EQ(Stored()->accuracy, 52);
    EXPECT_EQ(Soldier(1, 1)->skillPoints, 3);
    ASSERT_TRUE(Tap("MemberCard1"));
    ASSERT_TRUE(TapWithin(panel, "SkillsButton"));
    EXPECT_EQ(TextIn("SquadStatsPanel1", "SkillAmount1"),
              std::string(VykExtensions::colLime) + "52/</color><color=gray>100</color>");
    ASSERT_TRUE(TapWithin(skills, "Plus,0"));
    RunFrames(1);
    ASSERT_TRUE(TapWithin(skills, "ConfirmButton"));
    ASSERT_TRUE(TapWithin(skills, "CloseButton"));
    EXPECT_FALSE(skills->activeSelf());
    Show("RosterPanel");
    EXPECT_EQ(Stored()->accuracy, 52);
    EXPECT_EQ(Soldier(1, 1)->skillPoints, 2) << "confirmed, then closed: written once";

    // The perks: his own tier first, any tier by its button.
    ASSERT_TRUE(Tap("MemberCard1"));
    ASSERT_TRUE(TapWithin(panel, "PerksButton"));
    RunFrames(1);
    ASSERT_TRUE(perks->activeInHierarchy());
    EXPECT_FALSE(skills->activeSelf()) << "one layer at a time";
    EXPECT_EQ(TextIn("SquadPerksPanel1", "PerkLevel"), "5");
    ASSERT_TRUE(TapWithin(perks, "PerkButton,30"));
    EXPECT_EQ(TextIn("SquadPerksPanel1", "PerkLevel"), "30");
    EXPECT_FALSE(TextIn("SquadPerksPanel1", "PerkName").empty());
}

}  // namespace
