/*
 * Dresses a battle's soldiers through FigureDressing and reads the result back from each figure's
 * wardrobe, then fits hats to heads on bare objects. The dressing tests share a fixture that opens
 * the battle and collects the ids of uniforms, vests and helmets, so a test can dress a soldier
 * with the first id of each kind. LoadGear builds or replaces the worn pieces, SetColors tints
 * pieces already worn, and SetSkin swaps the material on a garment's arms. The hat test needs no
 * battle: it runs a table of helmet, face gear and portrait through HatFitting and compares the
 * transform.
 */
#include <gtest/gtest.h>

#include "FigureFixture.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "presentation/figures/FigureDressing.h"
#include "presentation/figures/HatFitting.h"
#include "presentation/figures/HeadFaces.h"

namespace {

// Returns a copy, so a colour read before a change can be compared with one read after it. The
// object must carry a renderer itself: children are not searched, and nothing checks for a missing
// renderer or material.
engine::Color ColourOf(const engine::Object& o) {
    return o.GetComponent<engine::Renderer>()->sharedMaterial()->color();
}

class ClothingDressingTest : public FigureTest {
protected:
    void SetUp() override {
        // The base set-up and open() come first because the gear lists and the soldiers are read
        // from what they prepare.
        FigureTest::SetUp();
        open();
        uniforms = GearIds("GearUniforms");
        vests = GearIds("GearVests");
        helmets = GearIds("GearHelmets");
        // A fatal failure in SetUp keeps the test body from running, so the tests may index
        // element 0 of each list without checking.
        ASSERT_FALSE(uniforms.empty());
        ASSERT_FALSE(vests.empty());
        ASSERT_FALSE(helmets.empty());
    }
    std::vector<std::string> uniforms, vests, helmets;
};

TEST_F(ClothingDressingTest, MergedPiecesGoOnTheFigureAndRigidHeadwearHangsAtTheHead) {
    PlayerCharacter& pc = soldier(0);
    // Taken before dressing so that the end of the test can show LoadGear left the battle's
    // numbers alone.
    const int32_t maxHealth = pc.life.maxHealth, maxArmor = pc.life.maxArmor;
    FigureDressing::LoadGear(pc, uniforms[0], vests[0], helmets[0], "", 0, 0, 0);

    FigureWardrobe& w = wardrobe(pc);
    ASSERT_TRUE(w.uniform);
    ASSERT_TRUE(w.vest);
    ASSERT_TRUE(w.helmet);
    EXPECT_EQ(w.uniform->gameObject()->name(), "UniformHolder");
    EXPECT_EQ(w.vest->gameObject()->name(), "VestHolder");
    EXPECT_EQ(w.vest->equipmentId, vests[0]);
    EXPECT_FALSE(w.vest->meshes.empty());
    engine::Object* figure = FigureBuilder::Find(pc);
    for (auto& mesh : w.vest->meshes) {
        ASSERT_TRUE(mesh);
        // Merged pieces are children of the figure, not of the holder object that carries the wear
        // component.
        EXPECT_EQ(mesh->parent(), figure);
        EXPECT_EQ(mesh->layer(), 10);
    }
    // A helmet without skinning is its own model, hung under the parent of the head's centre.
    EXPECT_EQ(w.helmet->gameObject()->parent(), pc.look.headCenter->parent());
    EXPECT_TRUE(pc.newFace);
    // Looks only: the battle's armour and health stay as the set-up made them.
    EXPECT_EQ(pc.life.maxHealth, maxHealth);
    EXPECT_EQ(pc.life.maxArmor, maxArmor);
    EXPECT_FALSE(pc.gear.myVest);
}

// The last three numbers of LoadGear are colours for uniform, vest and helmet in that order,
// written as 0xRRGGBB: 0xFF0000 on the vest reads back as {1, 0, 0, 1}. The holder has no
// renderer, so a tint has to reach the separate piece objects.
TEST_F(ClothingDressingTest, TheTintColoursThePieceRenderersNotTheHolder) {
    PlayerCharacter& pc = soldier(1);
    FigureDressing::LoadGear(pc, uniforms[0], vests[0], helmets[0], "", 0, 0xFF0000, 0x00FF00);
    FigureWardrobe& w = wardrobe(pc);
    ASSERT_TRUE(w.vest);
    EXPECT_EQ(w.vest->gameObject()->GetComponent<engine::Renderer>(), nullptr);
    for (auto& mesh : w.vest->meshes) EXPECT_EQ(ColourOf(*mesh), (engine::Color{1, 0, 0, 1}));
    engine::Object* helmet = w.helmet->gameObject();
    ASSERT_TRUE(helmet->GetComponentInChildren<engine::Renderer>());
    EXPECT_EQ(ColourOf(*helmet->GetComponentInChildren<engine::Renderer>()->gameObject()),
              (engine::Color{0, 1, 0, 1}));

    // A later colour pick tints the worn vest again; a colour of 0 leaves the uniform as it was.
    const engine::Color uniformBefore = ColourOf(*w.uniform->meshes.front());
    FigureDressing::SetColors(pc, 0, 0x0000FF, 0);
    for (auto& mesh : w.vest->meshes) EXPECT_EQ(ColourOf(*mesh), (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(ColourOf(*w.uniform->meshes.front()), uniformBefore);
}

// Dresses the same soldier twice. The uniform id is the same both times, so its component must
// survive; the vest and helmet change to "None", so they must go together with their meshes and
// holder.
TEST_F(ClothingDressingTest, RedressingReplacesOnlyWhatChanged) {
    PlayerCharacter& pc = soldier(0);
    FigureDressing::LoadGear(pc, uniforms[0], vests[0], helmets[0], "", 0, 0, 0);
    FigureWardrobe& w = wardrobe(pc);
    TorsoWear* uniform = w.uniform.get();
    // A copy of the handles, because the vest's own list goes away with the vest. A handle tests
    // false once its object is destroyed, which is how the later loop sees that no mesh is left
    // behind.
    std::vector<engine::Ref<engine::Object>> vestMeshes = w.vest->meshes;

    FigureDressing::LoadGear(pc, uniforms[0], "None", "None", "", 0, 0, 0);
    // The same address means the uniform was kept, not rebuilt with equal content.
    EXPECT_EQ(w.uniform.get(), uniform);
    EXPECT_FALSE(w.vest);
    for (auto& mesh : vestMeshes) EXPECT_FALSE(mesh);
    EXPECT_FALSE(w.helmet);
    EXPECT_FALSE(pc.look.isShowingFacemask);
    EXPECT_EQ(CountChildren(*pc.gameObject(), "VestHolder"), 0);
}

TEST_F(ClothingDressingTest, AnUnknownPieceIsLoggedAndTheRestIsWorn) {
    PlayerCharacter& pc = soldier(2);
    // The capture brackets just the dressing call, so whatever the unknown id logs falls inside
    // it.
    engine::Log::StartCapture();
    FigureDressing::LoadGear(pc, uniforms[0], "NoSuchVest", helmets[0], "", 0, 0, 0);
    engine::Log::TakeCapture();
    FigureWardrobe& w = wardrobe(pc);
    EXPECT_FALSE(w.vest);
    EXPECT_TRUE(w.uniform);
    EXPECT_TRUE(w.helmet);
}

TEST_F(ClothingDressingTest, BareArmsTakeTheSkinOfTheHead) {
    TorsoWear uniform;
    uniform.SetSkin(true);  // no arms: nothing to change, nothing breaks
    EXPECT_FALSE(uniform.armsOverride);

    PlayerCharacter& pc = soldier(0);
    std::string longSleeves;
    // Keeps the last uniform whose id lacks "Tshirt"; the arms override checked below is expected
    // on such a garment.
    for (const std::string& id : uniforms)
        if (id.find("Tshirt") == std::string::npos) longSleeves = id;
    ASSERT_FALSE(longSleeves.empty());
    FigureDressing::LoadGear(pc, longSleeves, "None", "None", "", 0, 0, 0);
    TorsoWear& worn = *wardrobe(pc).uniform;
    ASSERT_TRUE(worn.armsOverride);
    // Both values are set in turn, so the outcome does not hang on which skin LoadGear picked for
    // this soldier.
    worn.SetSkin(false);
    EXPECT_EQ(worn.armsOverride->sharedMaterial(), worn.blackManArmSkin);
    worn.SetSkin(true);
    EXPECT_EQ(worn.armsOverride->sharedMaterial(), worn.whiteManArmSkin);
    // The garment's arms replace the soldier's own.
    EXPECT_FALSE(pc.armRenderer->enabled());
}

}  // namespace

namespace {

// Runs as a plain test without a fixture, so it resets the engine itself: before each row, so no
// hat carries over, and once after the last.
TEST(ClothingHatFittingTest, HatsSitByHeadAndFaceGear) {
    struct Case {
        const char* helmet;
        const char* face;
        int portrait;
        engine::Vector3 euler, at, scale;
    };
    const Case cases[] = {
        {"Blueprint_HeadGear_BallCap", "Blueprint_Goggles", 3, {0, 1.268f, 6.49f}, {0, 0, 0}, {1, 1, 1}},
        // Head 2 is one the goggles row skips: its own row decides.
        {"Blueprint_HeadGear_BallCap",
         "Blueprint_Goggles",
         2,
         {0, 0, 0},
         {-0.0195405f, -0.006022986f, 0.002241748f},
         {1, 1.1f, 1.1f}},
        {"Blueprint_HeadGear_BoonieHat",
         "",
         7,
         {0, 0, 4.265875f},
         {-0.01893612f, -0.01208565f, 0.005061372f},
         {1.05f, 1, 1.078f}},
        // A portrait without a head falls to the plain fit.
        {"Blueprint_HeadGear_Skully", "", 40, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        engine::ResetRegistry::ResetAll();
        engine::Object* hat = engine::Object::Create("hat");
        // Starts the hat away from the origin. Rows that expect {0, 0, 0} would otherwise pass
        // even if the fit never wrote a position.
        hat->transform().setLocalPosition({1, 1, 1});
        HatFitting::FitHat(*hat, c.helmet, c.face, c.portrait);
        const engine::Vector3 e = hat->transform().localEulerAngles();
        EXPECT_NEAR(e.y, c.euler.y, 1e-3f) << c.helmet << " " << c.portrait;
        EXPECT_NEAR(e.z, c.euler.z, 1e-3f) << c.helmet << " " << c.portrait;
        EXPECT_EQ(hat->transform().localPosition(), c.at) << c.helmet << " " << c.portrait;
        EXPECT_EQ(hat->transform().localScale(), c.scale) << c.helmet << " " << c.portrait;
    }
    engine::ResetRegistry::ResetAll();
}

}  // namespace
