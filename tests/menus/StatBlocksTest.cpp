/*
 * Checks how a bar of blocks turns a fraction into block widths, and how a second row behind it
 * shows a change of value. Both tests build a ten-block bar, set it through its public calls and
 * read each row back as a list of widths.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/squad/RurozStatBlocks.h"
#include "support/EngineFixture.h"

namespace {

using StatBlocksTest = EngineTest;

// Per block: -1 hidden, else its width.
std::vector<float> Row(const std::vector<engine::Ref<engine::Sprite>>& row) {
    std::vector<float> out;
    for (auto& b : row)
        out.push_back(b->gameObject()->activeSelf() ? b->gameObject()->transform().localScale().x : -1.f);
    return out;
}

TEST_F(StatBlocksTest, AFractionFillsBlocksFromTheLeft) {
    RurozStatBlocks* bar = RurozStatBlocks::Create(engine::Object::Create("Row"), 10);
    struct Case {
        float p;
        std::vector<float> blocks;
    };
    // Block i gets p * 10 - i, capped at 1, and hides when that is negative: 0.25 gives 1, 1, 0.5.
    // A fraction ending exactly on a boundary leaves the next block active at width 0, as 0.2 does
    // with the third.
    const Case cases[] = {
        {0.25f, {1, 1, 0.5f, -1, -1, -1, -1, -1, -1, -1}}, {0.f, {0, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {0.2f, {1, 1, 0, -1, -1, -1, -1, -1, -1, -1}},     {1.5f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {-0.1f, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        bar->setPercent(c.p);
        std::vector<float> got = Row(bar->blocks);
        ASSERT_EQ(got.size(), c.blocks.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.blocks[i], 1e-4) << c.p << " block " << i;
    }
    bar->setValue(600, 50, 600);
    EXPECT_FLOAT_EQ(bar->percentSetTo, 1);
    // 40 lies below the minimum of 50, so the stored fraction stops at 0 instead of going
    // negative, which would hide even the first block.
    bar->setValue(40, 50, 600);
    EXPECT_FLOAT_EQ(bar->percentSetTo, 0);
}

TEST_F(StatBlocksTest, AChangeShowsRedBeyondALossAndGreenBeyondAGain) {
    RurozStatBlocks* bar = RurozStatBlocks::Create(engine::Object::Create("Row"), 10);
    // The old value comes first, the new one second.
    bar->setModifiedPercent(0.6f, 0.3f);
    EXPECT_EQ(bar->backBlocks[0]->color, RurozStatBlocks::kLossColor);
    EXPECT_EQ(Row(bar->blocks)[3], 0.f) << "the front to the new value";
    EXPECT_NEAR(Row(bar->backBlocks)[4], 1.f, 1e-5) << "the back to the old";
    bar->setModifiedPercent(0.3f, 0.6f);
    EXPECT_EQ(bar->backBlocks[0]->color, RurozStatBlocks::kGainColor);
    EXPECT_EQ(Row(bar->blocks)[5], -1.f);
    EXPECT_NEAR(Row(bar->backBlocks)[4], 1.f, 1e-5);
    // Relies on the call before it, which left the back row in the gain colour.
    bar->setModifiedPercent(0.5f, 0.5f);
    EXPECT_EQ(bar->backBlocks[0]->color, RurozStatBlocks::kGainColor) << "equal values leave the back row";
    bar->setSpriteIcon("ACCURACY");
    EXPECT_FALSE(bar->icon->gameObject()->activeSelf());
}

}  // namespace
