/*
 * Draws a fraction as a row of blocks, with a second row behind it for comparing two values. The
 * setters reduce their input to a fraction and pass it to Fill, which switches blocks on or off
 * and scales the partly filled one. Create builds both rows and leaves the back one hidden until a
 * change is shown.
 */
#include "menus/touch/squad/RurozStatBlocks.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "shell/ShellSceneKit.h"

using engine::Ref;
using engine::Sprite;

const engine::Color RurozStatBlocks::kLossColor(0.8f, 0.f, 0.2f, 1.f);
const engine::Color RurozStatBlocks::kGainColor(0.3f, 0.9f, 0.2f, 1.f);

// With 4 blocks and perc 0.6, blocks 0 and 1 are full, block 2 starts at 0.5 and gets width 0.1 /
// 0.25 = 0.4, and block 3 is switched off. A perc exactly on an edge, such as 0.5, leaves the next
// block on at width 0.
void RurozStatBlocks::Fill(std::vector<Ref<Sprite>>& row, float perc) {
    if (row.empty()) return;
    const float slice = 1.f / float(row.size());
    float lower = 0.f;
    for (size_t i = 0; i < row.size(); ++i) {
        Sprite* block = row[i].get();
        if (!block) continue;
        engine::Object* o = block->gameObject();
        if (perc < lower) {
            o->SetActive(false);
            continue;
        }
        o->SetActive(true);
        const float upper = float(i + 1) * slice;
        const float width = perc > upper ? 1.f : (perc - lower) / slice;
        o->transform().setLocalScale({width, 1.f, 1.f});
        lower = upper;
    }
}

void RurozStatBlocks::setPercent(float perc) {
    Fill(blocks, perc);
}

void RurozStatBlocks::setPercentBack(float perc) {
    Fill(backBlocks, perc);
}

void RurozStatBlocks::setValue(float value, float min, float max) {
    // An empty or reversed range gives 0 instead of a division by zero; 30 in 20..60 gives 0.25.
    percentSetTo = max > min ? std::clamp((value - min) / (max - min), 0.f, 1.f) : 0.f;
    setPercent(percentSetTo);
}

void RurozStatBlocks::setModifiedPercent(float oldPerc, float newPerc) {
    if (oldPerc == newPerc) {
        setPercent(newPerc);
        return;
    }
    const bool loss = oldPerc > newPerc;
    setBackBlockColor(loss ? kLossColor : kGainColor);
    // The front row takes the smaller value and the back row the larger, so the back shows only
    // between them: 0.6 to 0.4 leaves red from 0.4 to 0.6.
    setPercent(loss ? newPerc : oldPerc);
    setPercentBack(loss ? oldPerc : newPerc);
}

void RurozStatBlocks::setBlockColor(engine::Color color) {
    for (auto& b : blocks)
        if (b) b->color = color;
}

void RurozStatBlocks::setBackBlockColor(engine::Color color) {
    for (auto& b : backBlocks)
        if (b) b->color = color;
}

void RurozStatBlocks::hideBackBlocks() {
    for (auto& b : backBlocks)
        if (b) b->gameObject()->SetActive(false);
}

void RurozStatBlocks::setSpriteIcon(const std::string&) {
    if (icon) icon->gameObject()->SetActive(false);
}

RurozStatBlocks* RurozStatBlocks::Create(engine::Object* parent, int count, float width, float height) {
    engine::Object* bar = ShellSceneKit::AddChild(parent, "StatBlocks");
    auto* blocksOf = bar->AddComponent<RurozStatBlocks>();
    // A count of 0 must not divide by zero. By default the step is 40 and a block 36 wide, which
    // leaves gaps of 4.
    const float step = width / float(std::max(count, 1));
    // Each block is a holder at its left edge with the sprite inside, so that scaling the holder's width
    // grows the block from its left edge.
    auto row = [&](const char* prefix, engine::Color color, int depth, std::vector<Ref<Sprite>>& into) {
        for (int i = 0; i < count; ++i) {
            Sprite* s = ShellSceneKit::AddSprite(bar, prefix + std::to_string(i), "White", step - 4, height,
                                                 color, {float(i) * step, 0, 0});
            s->pivot = {0.f, 0.5f};
            s->depth = depth;
            into.emplace_back(s);
        }
    };
    row("Back", kGainColor, 6, blocksOf->backBlocks);
    row("Block", engine::Color(0.92f, 0.94f, 0.96f, 1), 7, blocksOf->blocks);
    Sprite* icon = ShellSceneKit::AddSprite(bar, "Icon", "White", height, height, engine::Color::white(),
                                            {-height, 0, 0});
    blocksOf->icon = Ref<Sprite>(icon);
    blocksOf->hideBackBlocks();
    return blocksOf;
}
