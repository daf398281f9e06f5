/*
 * Builds a development scene in which one figure's body parts are merged onto its skeleton, then
 * inspects the renderers that come out. The fixture finds MergedFigure by name and keeps its merge
 * component, whose newSkinnedRenderers has one slot per part, empty where a part was skipped. The
 * first test reads those slots before running a frame, so the merge must be done once the scene is
 * built. The last test uses another figure of the same scene, which receives a hat on a fixed
 * frame.
 */
#include <gtest/gtest.h>

#include "combat/BodyPart.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "shell/ShellTest.h"
#include "shell/components/MergeSkinnedMeshes.h"
#include "shell/components/SwapAttempt.h"
#include "shell/debug/DevScenes.h"

using engine::Object;

namespace {

class SkinnedMergeTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        DevScenes::BuildSkinnedMergeTest();
        merged = Object::Find("MergedFigure");
        merge = merged->GetComponent<MergeSkinnedMeshes>();
    }
    // The lookup is dereferenced at once, so the holder must name an object that exists in the
    // scene.
    static size_t RenderersOn(const char* holder) {
        return Object::Find(holder)->GetComponents<engine::SkinnedMeshRenderer>().size();
    }
    Object* merged = nullptr;
    MergeSkinnedMeshes* merge = nullptr;
};

TEST_F(SkinnedMergeTest, PartsAreBoundByBoneNameAndAMissingBoneLeavesOneEmptySlotWithALine) {
    ASSERT_EQ(merge->newSkinnedRenderers.size(), 3u);
    engine::SkinnedMeshRenderer* legs = merge->newSkinnedRenderers[0].get();
    ASSERT_TRUE(legs);
    ASSERT_EQ(legs->bones.size(), 2u);
    EXPECT_EQ(legs->bones[0].get(), MergeSkinnedMeshes::FindRecursively(merged, "LeftLeg"));
    EXPECT_EQ(legs->bones[1].get(), MergeSkinnedMeshes::FindRecursively(merged, "RightLeg"));
    engine::SkinnedMeshRenderer* helmet = merge->newSkinnedRenderers[2].get();
    ASSERT_EQ(helmet->bones.size(), 2u);
    EXPECT_TRUE(helmet->bones[0]);
    // The slot of the missing bone stays in the array as an empty entry, so later bones would keep
    // their index.
    EXPECT_FALSE(helmet->bones[1]);
    const std::string log = engine::Log::TakeCapture();
    size_t lines = 0;
    // The search resumes one character past the last hit, otherwise it would find the same line
    // for ever.
    for (size_t at = log.find("error!! "); at != std::string::npos; at = log.find("error!! ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;

    // The skinned legs follow their bones: a turned leg carries its vertices, the other leg stays.
    RunFrames(1);
    Object* left = MergeSkinnedMeshes::FindRecursively(merged, "LeftLeg");
    // Both positions are copied by value, because Skin() brings the deformed vertices up to date.
    // Vertex 0 belongs to the turned leg, vertex 24 to the other one.
    const engine::Vector3 before = legs->deformed()->vertices()[0];
    const engine::Vector3 otherBefore = legs->deformed()->vertices()[24];
    left->transform().setLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    legs->Skin();
    EXPECT_GT(engine::Vector3::Distance(legs->deformed()->vertices()[0], before), 0.05f);
    EXPECT_LT(engine::Vector3::Distance(legs->deformed()->vertices()[24], otherBefore), 0.3f);
}

TEST_F(SkinnedMergeTest, ASecondMergeLeavesOneRendererPerPartAndForeignRenderersStay) {
    RunFrames(1);
    merge->MergeEm();
    RunFrames(1);
    for (const char* holder : {"LegsMesh", "HeadMesh", "HelmetMesh"})
        EXPECT_EQ(RenderersOn(holder), 1u) << holder;

    // A renderer that the merge did not make is kept, and its part is skipped; so is a part without its
    // object.
    Object::Find("HeadMesh")->AddComponent<engine::SkinnedMeshRenderer>();
    // Part 0 now names no object and part 1 meets a foreign renderer. The renderers of the earlier
    // merge still go: LegsMesh ends with none, HeadMesh with only the foreign one. The skipped
    // parts keep their slots, so an index still points at its own part.
    merge->bodyParts[0]->meshParent = "NoSuchObject";
    engine::Log::TakeCapture();
    merge->MergeEm();
    RunFrames(1);
    EXPECT_EQ(RenderersOn("HeadMesh"), 1u);
    EXPECT_EQ(RenderersOn("LegsMesh"), 0u);
    EXPECT_EQ(RenderersOn("HelmetMesh"), 1u);
    EXPECT_FALSE(merge->newSkinnedRenderers[0]);
    EXPECT_FALSE(merge->newSkinnedRenderers[1]);
    EXPECT_TRUE(engine::Log::CaptureContains("part 0 skipped: no object NoSuchObject"));
    EXPECT_TRUE(engine::Log::CaptureContains("part 1 skipped: HeadMesh holds a skinned renderer of its own"));
}

TEST_F(SkinnedMergeTest, OnFrameSixtyTheDonorsHatMovesOntoTheTargetsSkeleton) {
    Object* target = Object::Find("TargetFigure");
    RunFrames(59);
    EXPECT_FALSE(target->FindChild("Hat"));
    RunFrames(1);
    Object* hat = target->FindChild("Hat");
    ASSERT_TRUE(hat);
    auto* renderer = hat->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_EQ(renderer->bones.size(), 1u);
    EXPECT_EQ(renderer->bones[0].get(), MergeSkinnedMeshes::FindRecursively(target, "Head"));
    // The path runs from the topmost parent down to the bone, joined by slashes; an object without
    // a parent gives just its name.
    EXPECT_EQ(SwapAttempt::BoneHierarchy(*renderer->bones[0]), "TargetFigure/Root/Hips/Spine/Head");
    EXPECT_EQ(SwapAttempt::BoneHierarchy(*target), "TargetFigure");
}

}  // namespace
