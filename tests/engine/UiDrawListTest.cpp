/*
 * Builds the UI's draw list and checks its vertices, batches and clip rectangles against numbers
 * worked out by hand. Each quad takes four vertices and six indices, and the canvas centre falls
 * on pixel (640, 360). Most tests rebuild the list on demand through Build after changing widgets;
 * the last one uses the per-frame list and checks that its storage is kept.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTexture.h"

using namespace engine;

namespace {

class UiDrawListTest : public UiTest {
protected:
    // Builds on the spot without running a frame, so a change to a widget can be checked straight
    // away.
    const UiDrawList& Build() { return UiSystem::BuildDrawList(); }
};

// The sprites are added out of depth order, so the colours at vertices 0, 4 and 8 show that depth
// decides the order. A 100 x 50 quad about (640, 360) runs from (590, 335) to (690, 385), held by
// vertices 0 and 2.
TEST_F(UiDrawListTest, QuadsLandInScreenPixelsInDepthOrderAndBatchByTexture) {
    AddSprite("Top", 0, 0, 100, 50, 2)->color = Color(0, 0, 1, 1);
    AddSprite("Bottom", 0, 0, 100, 50, 0)->color = Color(1, 0, 0, 1);
    AddSprite("Middle", 0, 0, 100, 50, 1)->color = Color(0, 1, 0, 1);
    const UiDrawList& list = Build();
    ASSERT_EQ(list.commands.size(), 1u);  // one atlas, no clip: one batch
    EXPECT_EQ(list.commands[0].indexCount, 18u);
    EXPECT_EQ(list.commands[0].clipWidth, -1);
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(list.vertices[4].color, Color32(0, 255, 0, 255));
    EXPECT_EQ(list.vertices[8].color, Color32(0, 0, 255, 255));
    EXPECT_EQ(list.vertices[0].position, Vector2(590, 335));
    EXPECT_EQ(list.vertices[2].position, Vector2(690, 385));
    const UiSpriteData& white = UiAtlas::Default().GetSprite("White");
    const Texture* atlas = UiAtlas::Default().texture();
    EXPECT_EQ(list.commands[0].texture, atlas);
    EXPECT_FLOAT_EQ(list.vertices[0].uv.x, float(white.x) / atlas->width());
    EXPECT_FLOAT_EQ(list.vertices[2].uv.y, float(white.y + white.height) / atlas->height());

    // A label between them by depth splits the batch: sprite, glyphs, sprite.
    auto* label = Object::Create("Caption", root)->AddComponent<Label>();
    label->text = "GO";
    // Same depth as Middle, which was added earlier and so is drawn earlier. The glyphs use
    // another texture, which forces a new batch before and after them.
    label->depth = 1;
    const UiDrawList& mixed = Build();
    ASSERT_EQ(mixed.commands.size(), 3u);
    EXPECT_NE(mixed.commands[1].texture, atlas);
    EXPECT_EQ(mixed.commands[0].indexCount, 12u);  // bottom and middle (depth 1 before the label by order)
    EXPECT_EQ(mixed.commands[1].indexCount, 12u);  // two glyphs
}

// The clip of 200 x 100 about (640, 360) starts at pixel (540, 310). Hidden begins at x 350,
// beyond the clip's edge at 100, so the panel's batch holds Row's six indices alone. Backdrop has
// the highest widget depth yet is drawn first, because the panel's depth is compared before it.
TEST_F(UiDrawListTest, PanelsClipFadeAndCull) {
    Object* list = Object::Create("List", root);
    Panel* panel = list->AddComponent<Panel>();
    panel->clipping = true;
    panel->clipCenter = {0, 0};
    panel->clipSize = {200, 100};
    panel->alpha = 0.5f;
    panel->depth = 1;
    AddSprite("Row", 0, 0, 100, 20, 0, list)->setAlpha(0.5f);
    AddSprite("Hidden", 400, 0, 100, 20, 0, list);  // wholly outside the clip: culled
    AddSprite("Clear", 0, 0, 100, 20, 0)->setAlpha(0);
    AddSprite("Backdrop", 0, 0, 300, 300, 5);  // outside the panel, drawn first: panel depth 0
    const UiDrawList& d = Build();
    ASSERT_EQ(d.commands.size(), 2u);
    EXPECT_EQ(d.commands[0].clipWidth, -1);
    EXPECT_EQ(d.commands[1].clipX, 540);
    EXPECT_EQ(d.commands[1].clipY, 310);
    EXPECT_EQ(d.commands[1].clipWidth, 200);
    EXPECT_EQ(d.commands[1].clipHeight, 100);
    EXPECT_EQ(d.commands[1].indexCount, 6u);
    // Panel and widget alpha multiply: 0.25 x 255 = 63.75, rounded to 64.
    EXPECT_EQ(d.vertices.back().color.a, 64);  // 0.5 x 0.5

    // A fully faded panel adds no batch, which leaves only the one outside it.
    panel->alpha = 0;
    EXPECT_EQ(Build().commands.size(), 1u);
}

TEST_F(UiDrawListTest, SlicedFilledAndTextureWidgets) {
    Sprite* button = AddSprite("Button", 0, 0, 200, 60);
    button->spriteName = "QV_Sprites_popOutBtn_orange";  // 48 x 48 with a 16 pixel border
    button->type = Sprite::Type::Sliced;
    EXPECT_EQ(Build().vertices.size(), 36u);  // nine quads
    // The corners keep their 16 units; only the middle stretches.
    EXPECT_EQ(Build().vertices[1].position, Vector2(540 + 16, 330));

    button->type = Sprite::Type::Filled;
    button->fillAmount = 0.25f;
    const UiDrawList& filled = Build();
    ASSERT_EQ(filled.vertices.size(), 4u);
    // A quarter of the 200 width is 50, so the single quad ends at x 590 instead of 740.
    EXPECT_EQ(filled.vertices[1].position.x, 540 + 50);

    // The button has to go first, or its batch would be counted along with the picture's.
    Object::DestroyImmediate(button->gameObject());
    auto picture = std::make_shared<Texture>(256, 256);
    auto* portrait = Object::Create("SquadPortrait", root)->AddComponent<UiTexture>();
    portrait->SetTexture(picture);
    // Shows only part of the 256 x 256 texture. The rectangle starts at 0, so its size is also the
    // uv of the far corner, vertex 2.
    portrait->uvRect = {0, 0, 215.0f / 256, 180.0f / 256};
    const UiDrawList& pictured = Build();
    ASSERT_EQ(pictured.commands.size(), 1u);
    EXPECT_EQ(pictured.commands[0].texture, picture.get());
    EXPECT_FLOAT_EQ(pictured.vertices[2].uv.x, 215.0f / 256);
    EXPECT_FLOAT_EQ(pictured.vertices[2].uv.y, 180.0f / 256);
}

TEST_F(UiDrawListTest, FrameListIsBuiltOncePerFrameAndReusesItsStorage) {
    for (int i = 0; i < 20; ++i) AddSprite("S" + std::to_string(i), float(i * 10), 0, 10, 10, i % 3);
    auto* label = Object::Create("Score", root)->AddComponent<Label>();
    label->text = "[ffcc00]1200[-] silver";
    RunFrames(1);
    const UiDrawList* first = UiSystem::FrameDrawList();
    EXPECT_EQ(UiSystem::FrameDrawList(), first);
    // Keeps the raw buffer addresses: a vector that had to grow would move its data, so equal
    // addresses three frames later show that the storage was reused.
    size_t vertexCount = first->vertices.size();
    const UiVertex* storage = first->vertices.data();
    const UiGlyphQuad* glyphs = label->layout().glyphs.data();
    RunFrames(3);
    const UiDrawList* later = UiSystem::FrameDrawList();
    EXPECT_EQ(later->vertices.size(), vertexCount);
    EXPECT_EQ(later->vertices.data(), storage);        // steady state: same buffers, no reallocation
    EXPECT_EQ(label->layout().glyphs.data(), glyphs);  // and no new text layout
}

}  // namespace
