/*
 * Checks how a soldier gets his head: SetFaceTexture puts a head model on the "Head" mount,
 * replaces an older one, falls back to the first head for a portrait without its own, and picks
 * the face material. The fixture opens a battle and builds soldier 0's figure, and the tests read
 * the result back through newFace, the mount's children and portraitNum. Gear is put straight into
 * the wardrobe, where the head code looks up its hiding flags, so a test either dresses the
 * soldier before setting the face or calls ToggleFacialFeatures afterwards.
 */
#include <gtest/gtest.h>

#include "FigureFixture.h"
#include "engine/log/Log.h"
#include "engine/render/Materials.h"
#include "presentation/figures/FigureDressing.h"
#include "presentation/figures/HeadFaces.h"
#include "presentation/figures/HeadModel.h"

namespace {

class HeadFacesTest : public FigureTest {
protected:
    // The order matters: open() brings the soldiers into being, and mount() needs the figure that
    // Build makes.
    void SetUp() override {
        FigureTest::SetUp();
        open();
        FigureBuilder::Build(soldier(0));
    }
    // Null when no face has been set or when newFace holds another type, so the tests assert on it
    // where that could happen.
    static HeadModel* head(PlayerCharacter& pc) { return dynamic_cast<HeadModel*>(pc.newFace.get()); }
    // Dereferences the slot unchecked. Slot gives null for a soldier without a body, so the figure
    // must exist before this is called.
    static engine::Object& mount(PlayerCharacter& pc) { return *FigureBuilder::Slot(pc, "Head"); }
    // A hand-made piece worn in the wardrobe with the given hiding flags.
    static Helmet* wear(PlayerCharacter& pc, engine::Ref<Helmet>& slot, bool scalp, bool face) {
        // Hanging the piece under the soldier does not dress him; the slot assignment below does.
        // The head is not refreshed here.
        auto* piece = engine::Object::Create("piece", pc.gameObject())->AddComponent<Helmet>();
        piece->disableScalpHair = scalp;
        piece->disableFaceHair = face;
        slot = piece;
        return piece;
    }
};

TEST_F(HeadFacesTest, ASecondFaceReplacesTheFirstHead) {
    PlayerCharacter& pc = soldier(0);
    HeadFaces::SetFaceTexture(pc, 3);
    // Copied, because head(pc) returns the new model after the second call. The copied references
    // read as false once their objects are destroyed.
    std::vector<engine::Ref<engine::Object>> first = head(pc)->allSkinnedObjects;
    ASSERT_FALSE(first.empty());
    HeadFaces::SetFaceTexture(pc, 3);
    for (auto& part : first) EXPECT_FALSE(part);
    EXPECT_EQ(CountChildren(mount(pc), "Head_Skin"), 1);
    EXPECT_EQ(pc.gameObject()->GetComponentsInChildren<HeadModel>(true).size(), 1u);
    EXPECT_EQ(pc.look.portraitNum, 3);
}

TEST_F(HeadFacesTest, APortraitWithoutAHeadWearsTheFirstWithAWarning) {
    PlayerCharacter& pc = soldier(0);
    // None of these has a head of its own: -1 lies below the range, 16 and 1000 above it.
    for (int32_t portrait : {16, -1, 1000}) {
        // A fresh capture for each portrait, so the warning has to come each time and not just
        // once.
        engine::Log::StartCapture();
        HeadFaces::SetFaceTexture(pc, portrait);
        EXPECT_NE(engine::Log::TakeCapture().find("no head model"), std::string::npos) << portrait;
        ASSERT_TRUE(head(pc)) << portrait;
        // rfind from position 0 is a prefix test, which lets the object's name carry a suffix
        // after the blueprint's.
        EXPECT_EQ(head(pc)->gameObject()->name().rfind(HeadFaces::headBlueprints()[0], 0), 0u) << portrait;
        // The number asked for is kept, even though the head shown belongs to another portrait.
        EXPECT_EQ(pc.look.portraitNum, portrait);
    }
}

TEST_F(HeadFacesTest, HeadwearAndFaceGearHideTheirParts) {
    PlayerCharacter& pc = soldier(0);
    FigureWardrobe& w = FigureDressing::WardrobeOf(pc);
    // Worn before the face is set, so SetFaceTexture itself has to apply the hiding flags to the
    // new head.
    wear(pc, w.helmet, /*scalp*/ true, /*face*/ false);
    HeadFaces::SetFaceTexture(pc, 1);  // head 1 has a beard
    HeadModel& face = *head(pc);
    ASSERT_FALSE(face.skinnedBeardObjects.empty());
    for (auto& o : face.skinnedScalpObjects) EXPECT_FALSE(o->activeSelf());
    for (auto& o : face.skinnedBeardObjects) EXPECT_TRUE(o->activeSelf());
    // Accessories never show, whoever asks.
    ASSERT_FALSE(face.skinnedAccessoryObjects.empty());
    for (auto& o : face.skinnedAccessoryObjects) EXPECT_FALSE(o->activeSelf());

    // Face gear that hides the beard wins over a helmet that does not.
    w.helmet->disableFaceHair = false;
    wear(pc, w.facegear, false, /*face*/ true);
    // The parts do not follow the wardrobe by themselves; this call applies the changed flags to
    // the head already worn, so the reference `face` stays good.
    HeadFaces::ToggleFacialFeatures(pc);
    for (auto& o : face.skinnedBeardObjects) EXPECT_FALSE(o->activeSelf());
    for (auto& o : face.skinnedNeckObjects) EXPECT_TRUE(o->activeSelf());
}

TEST_F(HeadFacesTest, FaceMaterialsByOverrideAndSkin) {
    PlayerCharacter& pc = soldier(0);
    FigureWardrobe& w = FigureDressing::WardrobeOf(pc);
    // The override is joined with the portrait number: "Paint" and 12 give Paint_12.
    wear(pc, w.facegear, false, false)->faceMaterialOverride = "Paint";
    HeadFaces::SetFaceTexture(pc, 12);
    ASSERT_FALSE(head(pc)->skinnedSkinMeshes.empty());
    EXPECT_EQ(head(pc)->skinnedSkinMeshes[0]->sharedMaterial(),
              engine::Materials::Load("FaceMaterials/Paint_12"));

    // Without separate head models the face renderer takes the face material, dark skins its "_Black" form.
    HeadFaces::useNewHeads = false;
    // Without this the "Paint" override would still have a say in the material.
    w.facegear.reset();
    pc.faceRenderer = mount(pc).GetComponentInChildren<engine::Renderer>();
    ASSERT_TRUE(pc.faceRenderer);
    // Portrait 7 counts as a dark skin and 3 below does not, so the two calls cover both forms.
    HeadFaces::SetFaceTexture(pc, 7);
    EXPECT_EQ(pc.faceRenderer->sharedMaterial(),
              engine::Materials::Load("FaceMaterials/mat_Body_NewHead_Black"));
    HeadFaces::SetFaceTexture(pc, 3);
    EXPECT_EQ(pc.faceRenderer->sharedMaterial(), engine::Materials::Load("FaceMaterials/mat_Body_NewHead"));
}

TEST_F(HeadFacesTest, TheHeadSitsOnTheNeckWhetherTheBodyIsBuiltBeforeOrAfter) {
    PlayerCharacter& built = soldier(0);
    PlayerCharacter& unbuilt = soldier(1);
    // The battle builds every soldier's body: take this one's away to face it first.
    if (engine::Object* body = FigureBuilder::Find(unbuilt)) engine::Object::DestroyImmediate(body);
    ASSERT_FALSE(FigureBuilder::Slot(unbuilt, "Head"));
    HeadFaces::SetFaceTexture(built, 2);
    // With no body to put the head on, this call has to make the figure first, which is why the
    // slot exists afterwards.
    HeadFaces::SetFaceTexture(unbuilt, 2);
    ASSERT_TRUE(FigureBuilder::Slot(unbuilt, "Head"));
    // Building the body afterwards keeps the one figure the head went on.
    FigureBuilder::Build(unbuilt);
    EXPECT_EQ(unbuilt.gameObject()->GetComponentsInChildren<HeadModel>(true).size(), 1u);
    // Measured from the soldier's own origin, so the two can be compared although they stand in
    // different places.
    auto skinOffset = [](PlayerCharacter& pc) {
        engine::Object* skin = Child(mount(pc), "Head_Skin");
        EXPECT_TRUE(skin);
        return skin ? skin->transform().position() - pc.transform().position() : engine::Vector3::zero();
    };
    const engine::Vector3 a = skinOffset(built), b = skinOffset(unbuilt);
    // Above 1.4 means head height; a head left at the figure's origin would fail here, as would
    // the zero returned for a missing skin.
    EXPECT_GT(a.y, 1.4f);
    EXPECT_NEAR(engine::Vector3::Distance(a, b), 0, 1e-4f) << b.y;
}

}  // namespace
