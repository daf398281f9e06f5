/*
 * Builds sprite atlases from JSON recipes and reads back the drawn pixels. GetSprite finds a
 * recipe by exact name or by prefix, draws it into the shared texture on first request, and falls
 * back to a logged placeholder. The tests use the returned rectangles to sample that texture, so
 * an entry and its pixels have to stay valid while more sprites are added.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"

using namespace engine;

namespace {

// Counts the tile's opaque and clear pixels, to tell a drawn shape from an empty or solid tile.
struct Coverage {
    int opaque = 0, clear = 0;
};
Coverage Measure(const UiAtlas& atlas, const UiSpriteData& s) {
    Coverage c;
    for (int y = s.y; y < s.y + s.height; ++y)
        for (int x = s.x; x < s.x + s.width; ++x) {
            // Each comparison adds 0 or 1. Half-transparent edge pixels count as neither, so the
            // two totals can be less than the tile's area.
            uint8_t a = atlas.texture()->GetPixel(x, y).a;
            c.opaque += a == 255;
            c.clear += a == 0;
        }
    return c;
}

// Small recipes chosen for their edge cases: one prefix begins with the other, and Broken has an
// unknown shape ahead of a good layer.
nlohmann::json Table() {
    return nlohmann::json::parse(R"({
        "sprites": {
            "Dot": {"size": [16, 16], "layers": [{"shape": "circle", "color": "#ff0000"}]},
            "Panel": {"size": [32, 32], "border": [8, 6, 8, 6], "layers": [{"shape": "roundedRect", "radius": 6}]},
            "Broken": {"size": [12, 12], "layers": [{"shape": "blob"}, {"shape": "rect", "color": "#00ff00"}]}
        },
        "prefixes": {
            "Flag_": {"size": [30, 20], "layers": [{"shape": "stripes", "colors": "fromName"}]},
            "Flag_big_": {"size": [60, 40], "layers": [{"shape": "rect"}]}
        }
    })");
}

TEST(UiAtlasTest, EveryNameResolvesAndUnknownNamesAreLoggedOnce) {
    UiAtlas atlas("Test", Table(), false);
    Log::StartCapture();
    const UiSpriteData& dot = atlas.GetSprite("Dot");
    const UiSpriteData& unknown = atlas.GetSprite("QV_Icons_unheardOf");
    const UiSpriteData& again = atlas.GetSprite("QV_Icons_unheardOf");
    std::string log = Log::TakeCapture();

    EXPECT_EQ(dot.width, 16);
    EXPECT_FALSE(dot.placeholder);
    EXPECT_TRUE(unknown.placeholder);
    // The same address shows that the placeholder is stored under the unknown name, which is also
    // why the second request logs nothing.
    EXPECT_EQ(&unknown, &again);
    EXPECT_GT(Measure(atlas, unknown).opaque, 100);  // a drawn tile, not an empty one
    size_t first = log.find("QV_Icons_unheardOf");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("QV_Icons_unheardOf", first + 1), std::string::npos);

    EXPECT_TRUE(atlas.HasSprite("Dot"));
    EXPECT_TRUE(atlas.HasSprite("White"));  // built in, even without the shared table
    EXPECT_TRUE(atlas.HasSprite("Flag_anything"));
    // Asking for the sprite earlier stored a placeholder, but that does not make the name count as
    // present.
    EXPECT_FALSE(atlas.HasSprite("QV_Icons_unheardOf"));
    EXPECT_FALSE(atlas.HasSprite("Nothing"));
}

TEST(UiAtlasTest, RecipesDrawShapesBordersAndPrefixes) {
    UiAtlas atlas("Test", Table(), false);
    const UiSpriteData& dot = atlas.GetSprite("Dot");
    Coverage c = Measure(atlas, dot);
    EXPECT_GT(c.opaque, 120);  // a disc of radius 8 covers about 200 of 256 pixels
    EXPECT_GT(c.clear, 20);    // and leaves the corners clear
    EXPECT_EQ(atlas.texture()->GetPixel(dot.x + 8, dot.y + 8), Color32(255, 0, 0, 255));

    const UiSpriteData& panel = atlas.GetSprite("Panel");
    EXPECT_EQ(panel.borderLeft, 8);
    EXPECT_EQ(panel.borderBottom, 6);

    EXPECT_EQ(atlas.GetSprite("Flag_big_red").width, 60);  // the longest prefix wins
    const UiSpriteData& a = atlas.GetSprite("Flag_alpha");
    const UiSpriteData& b = atlas.GetSprite("Flag_bravo");
    EXPECT_EQ(a.width, 30);
    // Rows count upwards, so the top sample lies near s.y + height. Both samples are taken 2
    // pixels in from the left edge.
    auto top = [&](const UiSpriteData& s) { return atlas.texture()->GetPixel(s.x + 2, s.y + s.height - 2); };
    auto bottom = [&](const UiSpriteData& s) { return atlas.texture()->GetPixel(s.x + 2, s.y + 1); };
    EXPECT_NE(top(a), bottom(a));                             // stripes
    // Two names may happen to share one stripe colour, so a difference in either stripe is enough.
    EXPECT_TRUE(top(a) != top(b) || bottom(a) != bottom(b));  // different names, different flags

    // A bad layer is skipped with a log line; the rest of the recipe still draws.
    Log::StartCapture();
    // The recipe is drawn by this call and not by the constructor, so a capture started just
    // before it catches the message.
    const UiSpriteData& broken = atlas.GetSprite("Broken");
    EXPECT_TRUE(Log::CaptureContains("blob"));
    EXPECT_EQ(atlas.texture()->GetPixel(broken.x + 6, broken.y + 6), Color32(0, 255, 0, 255));
}

// A polygon fills its corners' outline within its area (corners 0..1 across the area, y up); a malformed
// corner list is refused with a log line and draws nothing.
TEST(UiAtlasTest, APolygonFillsItsOutlineWithinItsArea) {
    // The area covers the right half of the 40 by 20 tile, so the corners fall at (20, 0), (40, 0)
    // and (20, 20). A point is inside while (x - 20) / 20 + y / 20 is at most 1: (22, 2) gives
    // 0.2, but (37, 17) gives 1.7. The second corner of Bad has only one coordinate.
    UiAtlas atlas("Polygons", nlohmann::json::parse(R"({"sprites": {
        "Wedge": {"size": [40, 20], "layers": [{"shape": "polygon", "color": "#0000ff", "area": [0.5, 0, 1, 1],
                  "vertices": [[0, 0], [1, 0], [0, 1]]}]},
        "Bad": {"size": [10, 10], "layers": [{"shape": "polygon", "vertices": [[0, 0], [1]]}]}
    }})"),
                  false);
    const UiSpriteData& w = atlas.GetSprite("Wedge");
    auto at = [&](int x, int y) { return atlas.texture()->GetPixel(w.x + x, w.y + y); };
    EXPECT_EQ(at(22, 2), Color32(0, 0, 255, 255)) << "inside, near the right angle";
    EXPECT_EQ(at(10, 10).a, 0) << "left of the area";
    EXPECT_EQ(at(37, 17).a, 0) << "past the slanted side";
    Log::StartCapture();
    const UiSpriteData& bad = atlas.GetSprite("Bad");
    EXPECT_TRUE(Log::CaptureContains("vertices"));
    EXPECT_EQ(Measure(atlas, bad).opaque, 0);
}

TEST(UiAtlasTest, GrowingTheTextureKeepsEarlierSprites) {
    UiAtlas atlas("Grow", nlohmann::json::parse(R"({"prefixes": {"Big": {"size": [100, 100],
        "layers": [{"shape": "rect", "color": "#123456"}]}}})"),
                  false);
    const UiSpriteData& first = atlas.GetSprite("Big0");
    // Twelve sprites of 100 by 100 need 120000 pixels, more than the 65536 of a 256 by 256
    // texture, so it has to grow.
    for (int i = 1; i < 12; ++i) atlas.GetSprite("Big" + std::to_string(i));
    EXPECT_GT(atlas.texture()->width() * atlas.texture()->height(), 256 * 256);
    // The entry fetched before the growth is used again here, so both the reference and its pixel
    // position must still hold.
    EXPECT_EQ(atlas.texture()->GetPixel(first.x + 50, first.y + 50), Color32(0x12, 0x34, 0x56, 255));
    // Edges are extruded into the padding, so filtering a stretched sprite does not fade its border.
    EXPECT_EQ(atlas.texture()->GetPixel(first.x - 1, first.y - 1), Color32(0x12, 0x34, 0x56, 255));
}

TEST(UiAtlasTest, SharedTableDrawsTheGameIconsAndFlags) {
    UiAtlas& atlas = UiAtlas::Default();
    Log::StartCapture();
    // The list mixes plain names with ones that look like members of a family, and none of them
    // may end as a placeholder.
    for (const char* name : {"IconStar", "White", "Black", "Blank", "QV_Icons_fullSpeed", "QV_Icon_firstShot",
                             "UI_ICON_cover_full", "QV_Sprites_popOutBtn_orange", "QV_Sprites_flag_usa",
                             "QV_Sprites_flag_atlantis", "MugShot_03"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(atlas.HasSprite(name));
        EXPECT_FALSE(atlas.GetSprite(name).placeholder);
    }
    EXPECT_EQ(Log::TakeCapture(), "");
    Coverage star = Measure(atlas, atlas.GetSprite("IconStar"));
    // The two bounds together rule out an empty tile and a solid one.
    EXPECT_GT(star.opaque, 400);
    EXPECT_GT(star.clear, 400);
    EXPECT_EQ(Measure(atlas, atlas.GetSprite("Blank")).opaque, 0);
}

TEST(UiAtlasTest, SpriteWidgetReportsItsAtlasEntry) {
    UiAtlas atlas("Test", Table(), false);
    Sprite sprite;
    // The widget holds a plain pointer, so the atlas is declared first and outlives it.
    sprite.atlas = &atlas;
    sprite.spriteName = "Panel";
    sprite.pixelSize = 2;
    EXPECT_TRUE(sprite.atlasHoldsSprite());
    EXPECT_EQ(sprite.spritePixelSize(), Vector2(32, 32));
    UiRect outer = sprite.outerRect(), inner = sprite.innerRect();
    // The border is 8 here although pixelSize is 2, so these rectangles are in atlas pixels and
    // not in screen size.
    EXPECT_EQ(inner.xMin - outer.xMin, 8);
    EXPECT_EQ(outer.yMax - inner.yMax, 6);
    sprite.MakePixelPerfect();
    // Here pixelSize does count: 32 pixels * 2 = 64.
    EXPECT_EQ(sprite.width, 64);
    sprite.spriteName = "";
    EXPECT_FALSE(sprite.atlasHoldsSprite());
    EXPECT_EQ(sprite.spriteData(), nullptr);
}

}  // namespace
