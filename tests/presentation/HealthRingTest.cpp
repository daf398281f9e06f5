/*
 * Tests the ring of health and armour blocks under a character, first alone and then on everyone
 * in a played battle, and after that the cell markers and the heartbeat lines. The lone ring is
 * made from the pool's template and moved on by hand through Step and Turn, so the tests decide
 * how much time passes. In the battle test the blocks lit are compared with what HealthBlocks
 * works out from each character's shown health. The last two tests look at state shared between
 * users: one particle set for the markers, one material for the lines.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "engine/core/Object.h"
#include "presentation/markers/HealthBlock.h"
#include "presentation/markers/HealthBlocks.h"
#include "presentation/playback/PresentationPools.h"

namespace {
// Gives each test its own ring. A failed assertion in SetUp keeps the test body from running, so
// the bodies use `ring` without checking it.
class HealthRingTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        engine::Object* o = engine::Object::Instantiate(PresentationPools::RingTemplate("HealthBlocks"));
        ASSERT_NE(o, nullptr);
        ring = o->GetComponent<HealthBlocks>();
        ASSERT_NE(ring, nullptr);
        // The expected numbers in the tests below rest on these counts of ten and five.
        ASSERT_EQ(ring->healthBlocks.size(), 10u);
        ASSERT_EQ(ring->armorBlocks.size(), 5u);
    }
    // Counts blocks by their own active flag, so a block that is still fading out counts as lit
    // until it has gone dark.
    static int LitCount(const std::vector<engine::Ref<HealthBlock>>& blocks) {
        int n = 0;
        for (const auto& b : blocks) n += b->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // Dark blocks are skipped, and the flag is read afresh on each call, so a block that finished
    // fading in one step is left alone in the next.
    static void StepAll(std::vector<engine::Ref<HealthBlock>>& blocks, float dt) {
        for (auto& b : blocks)
            if (b->gameObject()->activeSelf()) b->Step(dt);
    }
    HealthBlocks* ring = nullptr;
};
}  // namespace

// The expected counts match a health block standing for 35 points and an armour block for 50, with
// a started part lighting its whole block: 315 / 35 is exactly 9, 316 needs a tenth, and 201 / 50
// is just over 4 and lights 5. Zero and negative values light nothing.
TEST_F(HealthRingTest, BlocksLightForTheHealthAndArmourParts) {
    struct Case {
        float value;
        int health, armor;
    } cases[] = {{1, 1, 1}, {315, 9, 5}, {316, 10, 5}, {0, 0, 0}, {-5, 0, 0}, {100, 3, 2}, {201, 6, 5}};
    // One ring goes through the values up and down, so each call has to darken blocks as well as
    // light them.
    for (const Case& c : cases) {
        ring->setHealthImmediate(c.value);
        ring->setArmorImmediate(c.value);
        EXPECT_EQ(LitCount(ring->healthBlocks), c.health) << "health " << c.value;
        EXPECT_EQ(LitCount(ring->armorBlocks), c.armor) << "armour " << c.value;
        EXPECT_EQ(ring->zadovCircle->activeSelf(), c.value > 0) << c.value;
    }
}

TEST_F(HealthRingTest, TheFirstValueShowsAtOnceAndLaterChangesFlash) {
    // A ring that has shown nothing yet takes its first value without a flash, and the same value
    // set again below starts none either.
    ring->setHealth(350);
    EXPECT_EQ(LitCount(ring->healthBlocks), 10);
    for (auto& b : ring->healthBlocks) EXPECT_FALSE(b->isActivating || b->isDeactivating);
    ring->setHealth(350);
    for (auto& b : ring->healthBlocks) EXPECT_FALSE(b->isActivating || b->isDeactivating);

    ring->setHealth(100);  // blocks 3..9 fade out over 0.2 s
    // 100 points need three blocks, so 3 to 9 are on their way out, but they stay active while
    // they fade and the count is still ten.
    EXPECT_EQ(LitCount(ring->healthBlocks), 10);
    EXPECT_TRUE(ring->healthBlocks[5]->isDeactivating);
    EXPECT_FALSE(ring->healthBlocks[2]->isDeactivating);
    // Raised again mid-fade: the fading blocks finish going dark.
    ring->setHealth(350);
    // The two steps add up to 0.21 s, just past the 0.2 s fade, so the time has to accumulate
    // across calls.
    StepAll(ring->healthBlocks, 0.1f);
    StepAll(ring->healthBlocks, 0.11f);
    // Three blocks show although the value is 350 again: the raise in mid-fade did not relight the
    // others.
    EXPECT_EQ(LitCount(ring->healthBlocks), 3);
    // The next different value lights them again, with the appear flash.
    ring->setHealth(349);
    // 349 still needs all ten blocks, as 349 / 35 is just under 10, so it differs from 350 in
    // value but not in the number of blocks.
    EXPECT_EQ(LitCount(ring->healthBlocks), 10);
    EXPECT_TRUE(ring->healthBlocks[9]->isActivating);
    // Longer than the appear flash, so the block must have settled.
    StepAll(ring->healthBlocks, 0.25f);
    EXPECT_FALSE(ring->healthBlocks[9]->isActivating);
}

TEST_F(HealthRingTest, FlashesBlinkTwiceAndTheDownRingSpins) {
    // `left` runs down from 0.2 to 0 and the value swings between 50 and 0 twice on the way.
    // Between those points it is linear: 0.125 is midway between 0.15 (0) and 0.1 (50), which
    // gives 25.
    struct Case {
        float left, w;
    } cases[] = {{0.2f, 50}, {0.15f, 0}, {0.1f, 50}, {0.05f, 0}, {0.0f, 50}, {0.125f, 25}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(HealthBlock::FlashValue(c.left), c.w) << c.left;

    engine::Object* down = engine::Object::Instantiate(PresentationPools::RingTemplate("DeathRing"));
    auto* spinning = down->GetComponent<HealthBlocks>();
    // The ring from this template has deathBlocks set, and it is the one that spins.
    ASSERT_TRUE(spinning->deathBlocks);
    spinning->Turn(0.5f);
    // 17.5 degrees for a step of 0.5 makes 35 degrees per unit of time.
    EXPECT_NEAR(down->transform().localEulerAngles().y, 17.5f, 0.01f);

    // A still ring stays level and unturned under a turning character.
    engine::Object* body = engine::Object::Create("Body");
    ring->gameObject()->SetParent(body, false);
    // A child turns with its parent, so the ring would now face 90 degrees if Turn did not set it
    // back. The check below therefore reads the world angle, where the spinning ring's was the
    // local one.
    body->transform().setEulerAngles(engine::Vector3(0, 90, 0));
    ring->Turn(0.5f);
    EXPECT_NEAR(ring->transform().eulerAngles().y, 0, 0.01f);
}

TEST_F(HealthRingTest, ASwitchedOffRingHidesItsBlocks) {
    ring->setHealthImmediate(350);
    ring->setEnabled(false);
    // activeInHierarchy also takes the parents into account, so this sees the ring being switched
    // off. Switching it on again brings the block back without a new health value.
    EXPECT_FALSE(ring->healthBlocks[0]->gameObject()->activeInHierarchy());
    ring->setEnabled(true);
    EXPECT_TRUE(ring->healthBlocks[0]->gameObject()->activeInHierarchy());
}

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "engine/time/Time.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "presentation/enemies/EnemyLook.h"
#include "presentation/markers/OverlayElement.h"

namespace {
// Does the counting of LitCount for the battle test below, which is not built on HealthRingTest.
int Lit(const std::vector<engine::Ref<HealthBlock>>& blocks) {
    int n = 0;
    for (const auto& b : blocks) n += b->gameObject()->activeSelf() ? 1 : 0;
    return n;
}
// Asks the ring's own rule about each block, so the battle test checks that the right value
// reached the ring; the rule itself is held to fixed numbers in the table test above.
int Expected(float value, float max, size_t n) {
    int lit = 0;
    for (size_t i = 0; i < n; ++i) lit += HealthBlocks::Lit(value, max, i, n) ? 1 : 0;
    return lit;
}
}  // namespace

TEST_F(KillhouseShowTest, EveryCharacterWearsARingOfHisShownHealthAndSoldiersTheirNames) {
    BattleScript* script = play(2);
    ASSERT_TRUE(script && script->finished);
    // The frames that follow have to run at normal speed for the flashes to be over by the end of
    // them.
    engine::Time::setTimeScale(1);
    RunFrames(30);  // the last flashes end
    GameManager* battle = GameManager::m.get();
    ASSERT_NE(battle, nullptr);
    // Soldiers and enemies together, without the enemies marked as pooled.
    std::vector<Character*> everyone;
    for (auto& pc : battle->playerCharacters) everyone.push_back(pc.get());
    for (auto& e : battle->enemyCharacters)
        if (!e->life.isPooled) everyone.push_back(e.get());
    bool someoneHurt = false;
    for (Character* c : everyone) {
        // The character holds the ring through another type, and the cast gives null if it is
        // missing or is something else.
        auto* ring = dynamic_cast<HealthBlocks*>(c->look.myHealthBlocks.get());
        ASSERT_NE(ring, nullptr) << c->gameObject()->name();
        EXPECT_EQ(ring->gameObject()->parent(), c->gameObject()) << "the ring sits at his feet";
        // The shown figure is split into a health part and an armour part, and each is measured
        // against its own maximum and its own blocks.
        const HealthBlocks::Parts parts = HealthBlocks::SplitOf(*c);
        EXPECT_EQ(Lit(ring->healthBlocks), Expected(parts.health, ring->maxHealth, ring->healthBlocks.size()))
            << c->gameObject()->name() << " shown health " << c->life.visualHealth;
        EXPECT_EQ(Lit(ring->armorBlocks), Expected(parts.armor, ring->maxArmor, ring->armorBlocks.size()))
            << c->gameObject()->name();
        // Guards the test's worth: if nobody had been hurt, rings that never change would pass as
        // well.
        someoneHurt = someoneHurt || c->life.visualHealth < c->life.maxHealth;
        if (c->isEnemy()) {
            EXPECT_NE(c->gameObject()->GetComponent<EnemyLook>(), nullptr);
        } else {
            ASSERT_TRUE(c->look.myName) << "a soldier's name marker";
            EXPECT_EQ(c->look.myName->worldParent.get(), c->gameObject()) << "it follows him";
        }
    }
    EXPECT_TRUE(someoneHurt) << "the ambush leaves wounds to show";

    // The focused soldier's ring alone takes the focused look; none keeps it once the turn is played.
    auto focusedLooks = [&] {
        // One flag per soldier in the battle's order, so a single comparison shows both who has
        // the look and who does not.
        std::vector<bool> looks;
        for (auto& pc : battle->playerCharacters)
            looks.push_back(static_cast<HealthBlocks*>(pc->look.myHealthBlocks.get())->selectedMan);
        return looks;
    };
    BattleView::Get().markFocusedRing(1);
    EXPECT_EQ(focusedLooks(), (std::vector<bool>{false, true, false, false}));
    // -1 stands for no soldier and clears the look from the one who had it.
    BattleView::Get().markFocusedRing(-1);
    EXPECT_EQ(focusedLooks(), (std::vector<bool>{false, false, false, false}));
}

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "presentation/markers/EkgLine.h"
#include "presentation/markers/UIGridParticles.h"
#include "shell/components/ParticlePlacer.h"

TEST_F(PresentationTest, CellMarkersAreParticlesOfOneSetAndAFullSetDrawsNoMore) {
    UIGridParticles* cells = UIGridParticles::Instance();
    ASSERT_EQ(cells, UIGridParticles::mInstance.get()) << "the battle made the one instance";
    RunFrames(1);
    // Set returns the marker's index in the placer's particle array, or -1 when there is no room,
    // so it is checked before it is used as an index.
    const int32_t view = cells->Set(UIGridParticles::AllowedViewCell, engine::Vector3(3, 0, 4));
    const int32_t move = cells->Set(UIGridParticles::AllowedMoveCell, engine::Vector3(4, 0, 4));
    ASSERT_GE(view, 0);
    ASSERT_GE(move, 0);
    ParticlePlacer* placer = cells->placer.get();
    const engine::Particle& v = placer->mParticles[size_t(view)];
    EXPECT_FLOAT_EQ(v.startSize, UIGridParticles::kMarkerSize);
    EXPECT_EQ(v.startColor.r, 255);
    // The colour's alpha does not hold opacity here but the number of the atlas picture, packed
    // with the atlas's picture count: 4 for the view marker, 0 for the move cell.
    EXPECT_EQ(ParticlePlacer::DecodeAtlasIndex(v.startColor.a, placer->mAtlasTextureCount), 4);
    const engine::Color32 m = placer->mParticles[size_t(move)].startColor;
    EXPECT_TRUE(m.r == 128 && m.g == 128 && m.b == 128) << "move cells take the grey tint";
    EXPECT_EQ(ParticlePlacer::DecodeAtlasIndex(m.a, placer->mAtlasTextureCount), 0);
    // The pictures they draw: the move cell's light disc in a dark rim, clear around; the view marker.
    const auto* renderer = cells->gameObject()->GetComponent<engine::ParticleSystemRenderer>();
    ASSERT_TRUE(renderer && renderer->sharedMaterial());
    EXPECT_EQ(renderer->sharedMaterial()->GetInt("_Count"), UIGridParticles::kPictures);
    const std::shared_ptr<engine::Texture> atlas = renderer->sharedMaterial()->mainTexture();
    ASSERT_TRUE(atlas);
    const int n = UIGridParticles::kPicturePixels;
    ASSERT_EQ(atlas->width(), n * UIGridParticles::kPictures);
    // The disc is 0.45 wide, so dividing by the marker's size and halving gives its radius as a
    // fraction of the picture; 0.02 less lands on the rim.
    const float rimAt = 0.45f / UIGridParticles::kMarkerSize / 2 - 0.02f;  // just inside the disc's edge
    const engine::Color32 middle = atlas->GetPixel(n / 2, n / 2),
                          rim = atlas->GetPixel(int(n * (0.5f + rimAt)), n / 2);
    EXPECT_TRUE(middle.a == 255 && middle.r > 200) << "a light, opaque middle";
    EXPECT_TRUE(rim.a > 200 && rim.r < 60) << "a dark rim";
    EXPECT_EQ(atlas->GetPixel(4, 4).a, 0) << "clear around";
    int drawn = 0;
    // The pictures lie side by side in one row, so picture 4 begins at column 4 * n.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) drawn += atlas->GetPixel(4 * n + x, y).a > 0;
    EXPECT_GT(drawn, 50) << "the view marker";
    int32_t last = 0;
    // Two markers are already taken, so asking for a whole set more has to run out before the loop
    // ends.
    for (int i = 0; i < UIGridParticles::kMarkers; ++i)
        last = cells->Set(UIGridParticles::AllowedMoveCell, {});
    EXPECT_EQ(last, -1);
    // Hiding the index of a failed Set must do no harm, so a caller may pass on whatever Set
    // returned.
    cells->Hide(-1);
    cells->Hide(view);
    // A hidden marker is shrunk to size 0 and its particle stays in the array.
    EXPECT_FLOAT_EQ(placer->mParticles[size_t(view)].startSize, 0);
}

TEST_F(PresentationTest, HeartbeatLinesSharingAMaterialScrollItOnceAFrame) {
    engine::Object* a = engine::Primitives::Create(engine::PrimitiveType::Quad, "EkgA");
    engine::Object* b = engine::Primitives::Create(engine::PrimitiveType::Quad, "EkgB");
    auto shared = a->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    // Both quads now draw with one material, so an offset written through either line moves both.
    b->GetComponent<engine::MeshRenderer>()->setSharedMaterial(shared);
    auto* first = a->AddComponent<EkgLine>();
    auto* second = b->AddComponent<EkgLine>();
    second->scrollSpeed = 5;
    first->Scroll(0.5f, 7);
    second->Scroll(0.5f, 7);
    // The second argument is the frame. The first line moved the offset by 0.5 and the second, in
    // the same frame 7, added nothing despite its speed of 5.
    EXPECT_FLOAT_EQ(shared->mainTextureOffset().x, 0.5f);
    second->Scroll(0.5f, 8);
    // In a new frame the second line scrolls at its own speed: 0.5 + 5 * 0.5 = 3.
    EXPECT_FLOAT_EQ(shared->mainTextureOffset().x, 3.0f);
}
