/*
 * Checks that the four soldier models shown in the menu wear the right faces, clothing and guns
 * while a second squad is being recruited, after the recruiting is abandoned and after it is
 * completed. `SetUp` stores a first squad with known faces, `RecruitSecondSquad` starts the wizard
 * through the screen's buttons, and `ShowRoster` slides to the roster, which ends a wizard still
 * under way. `currSquad` and `currCreation` on the shared `RurozSoldierMeshes` tell whose looks
 * the models carry.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "SquadMainFixture.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/EquipmentPiece.h"
#include "combat/equipment/Gun.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "shell/PlayerValues.h"

namespace {

using Data = RurozSquadCreationData;

// The four menu models while a second squad is recruited: the wizard's choices go on the wizard's models,
// and the figures of a squad always wear that squad's records.
class RecruitFiguresTest : public SquadMainTest {
protected:
    // Four different faces, none of them picked in the wizard by these tests (12, 7 and 11), so a
    // model dressed from the wrong source shows up.
    static constexpr std::array<int, 4> kFaces{3, 4, 5, 6};

    void SetUp() override {
        SquadMainTest::SetUp();
        HaveSquad(1);
        // Both squads are put in the inventory, though only the first has soldiers; the second is
        // the one the tests activate.
        RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
        inventory->AddItem("Squad1", "Squads");
        inventory->AddItem("Squad2", "Squads");
        for (int k = 1; k <= 4; ++k) {
            // Soldiers and models count from 1, the array from 0: soldier 1 has face 3, soldier 4
            // has face 6.
            Soldier(1, k)->portrait = kFaces[size_t(k - 1)];
            GiveGun(Soldier(1, k), k, "Prefab_SOPMOD", "Gun");
        }
    }
    static RurozSoldierMeshes* Meshes() { return RurozSoldierMeshes::Instance(); }
    static int Face(int model) {
        PlayerCharacter* m = Meshes()->GetSoldier(model);
        // -100 matches no face used here, so a missing model fails the comparison instead of being
        // dereferenced.
        return m ? m->look.portraitNum : -100;
    }
    // Recruits squad 2 from the squad screen's activate button and picks face `face` for the first recruit.
    static void RecruitSecondSquad(int face) {
        RurozUISlider::Instance()->ScrollTo("SquadPanel");
        Settle();
        ASSERT_TRUE(Tap("SquadSelectGuy2"));
        ASSERT_TRUE(Tap("ActivateSquadButton"));
        // An ASSERT in this helper returns from the helper alone, and the calling test goes on.
        ASSERT_EQ(Data::squadIndex, 2);
        ASSERT_TRUE(Tap("PortraitButton" + std::to_string(face) + "_1"));
        RunFrames(2);
    }
    static void ShowRoster() {
        RurozUISlider::Instance()->ScrollTo("RosterPanel");
        Settle();
        RunFrames(2);
    }
};

TEST_F(RecruitFiguresTest, TheWizardsFaceGoesOnTheWizardsModelsAndLeavesWithThem) {
    OpenMenu();
    ShowRoster();
    ASSERT_EQ(Meshes()->currSquad, 1);
    for (int m = 1; m <= 4; ++m) ASSERT_EQ(Face(m), kFaces[size_t(m - 1)]) << m;

    RecruitSecondSquad(12);
    EXPECT_EQ(Meshes()->currSquad, 2);
    EXPECT_TRUE(Meshes()->currCreation);
    // All four models take the face of the recruit being edited, not only the first one.
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(Face(m), 12) << m;
    // The recruit stands on his panel in the squad's default clothing with its default gun.
    PlayerCharacter* recruit = Meshes()->GetSoldier(1);
    ASSERT_NE(recruit, nullptr);
    EXPECT_NE(recruit->gameObject()->parent(), nullptr);
    EXPECT_EQ(recruit->gameObject()->parent()->name(), "RecruitFigure1");
    EXPECT_NE(recruit->gear.myGun.get(), nullptr);
    EXPECT_NE(RurozSoldierMeshes::GearOn(*recruit, EquipmentPiece::EquipmentType::Uniform), nullptr);

    // Abandoned: the first squad's figures wear their own faces again, and no record changed.
    ShowRoster();
    // Sliding away was enough to end the wizard: -1 means no squad is being recruited.
    EXPECT_EQ(Data::squadIndex, -1);
    EXPECT_EQ(Meshes()->currSquad, 1);
    EXPECT_FALSE(Meshes()->currCreation);
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(Face(m), kFaces[size_t(m - 1)]) << m;
        // The stored portraits are checked as well as the models, since a model could look right
        // while the wizard had written to the first squad's records.
        EXPECT_EQ(RurozData::Instance()->GetSquaddie(1, m)->portrait, kFaces[size_t(m - 1)]) << m;
    }
    auto* squad2 = dynamic_cast<RurozListDataSquad*>(RurozData::Instance()->Get("Squads", "Squad2", false));
    EXPECT_FALSE(squad2->SquadExists());
}

TEST_F(RecruitFiguresTest, ARecruitedSecondSquadWearsItsOwnFacesAndTheFirstKeepsTheirs) {
    OpenMenu();
    RecruitSecondSquad(12);
    for (int n = 1; n <= 4; ++n) ASSERT_TRUE(Tap("NextButton" + std::to_string(n)));
    // The faces of recruits 2 to 4 are drawn by the wizard, so they are read from it, and before
    // the squad is created, while the wizard's entries are still the ones on show.
    std::array<int, 4> recruits{};
    for (int k = 0; k < 4; ++k) recruits[size_t(k)] = Data::soldiers[size_t(k)].portrait;
    ASSERT_TRUE(Tap("CreateSquadButton"));
    ASSERT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 2);
    ShowRoster();
    EXPECT_EQ(Meshes()->currSquad, 2);
    EXPECT_FALSE(Meshes()->currCreation);
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(Face(m), recruits[size_t(m - 1)]) << m;
        EXPECT_EQ(RurozData::Instance()->GetSquaddie(2, m)->portrait, recruits[size_t(m - 1)]) << m;
        EXPECT_EQ(RurozData::Instance()->GetSquaddie(1, m)->portrait, kFaces[size_t(m - 1)]) << m;
    }
}

// The arms take the skin of the face chosen: portrait 7 the dark skin, 11 the light one.
TEST_F(RecruitFiguresTest, TheArmsFollowTheFace) {
    OpenMenu();
    for (int face : {7, 11}) {
        SCOPED_TRACE(face);
        RecruitSecondSquad(face);
        PlayerCharacter* recruit = Meshes()->GetSoldier(1);
        ASSERT_NE(recruit, nullptr);
        engine::Object* forearm = recruit->gameObject()->FindDescendant("Forearm");
        ASSERT_NE(forearm, nullptr);
        const engine::Color skin = forearm->GetComponent<engine::Renderer>()->material()->color();
        // Red below 0.6 counts as the dark skin. The comparison works both ways: face 7 must be
        // below the limit and face 11 must not.
        EXPECT_EQ(skin.r < 0.6f, face == 7) << skin.r;
        // Leaves the wizard, so that the next face starts from a fresh activation of squad 2.
        RurozUISlider::Instance()->ScrollTo("MainPanel");
        Settle();
    }
}

}  // namespace
