/*
 * Checks the mesh that the curved text component builds: one quad per character, standing on a
 * circle around the object's origin, and the turn that centres the string. The text is set, a
 * frame is run so that the component rebuilds, and the vertices are then read and measured.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiFontFace.h"
#include "shell/ShellTest.h"
#include "shell/components/CurvedTextRenderer.h"

using engine::Vector3;

namespace {

class CurvedTextTest : public ShellTest {
protected:
    // The layout fields are set before the first frame; the tests set their text afterwards and
    // run another.
    CurvedTextRenderer* Make(float spiral = 0) {
        auto* t = engine::Object::Create("Curved")->AddComponent<CurvedTextRenderer>();
        t->characterHeight = 100;
        t->innerCircleRadius = 10;
        t->spiralAmount = spiral;
        t->minStepOffset = 5;
        RunFrames(1);
        return t;
    }
    static const engine::Mesh& MeshOf(CurvedTextRenderer* t) { return *t->filter->sharedMesh; }
    // A glyph's four vertices run from the lower left up, across and down, so the first and the
    // last are its lower corners and their mean is the middle of its base. Glyph 1 uses vertices 4
    // and 7.
    static Vector3 Base(const engine::Mesh& m, int glyph) {
        return (m.vertices()[size_t(4 * glyph)] + m.vertices()[size_t(4 * glyph + 3)]) * 0.5f;
    }
};

TEST_F(CurvedTextTest, GlyphRectanglesAreNormalisedFromTheTopOfTheAtlas) {
    CurvedTextRenderer t;
    t.fontImageSize = {100, 200};
    // The atlas counts y from the top, the result from the bottom: 1 - 20/200 - 8/200 = 0.86.
    const engine::Rect r = t.NormalizedGlyph({10, 20, 5, 8, 0});
    EXPECT_FLOAT_EQ(r.x, 0.1f);
    EXPECT_FLOAT_EQ(r.y, 1 - 0.1f - 0.04f);
    EXPECT_FLOAT_EQ(r.width, 0.05f);
    EXPECT_FLOAT_EQ(r.height, 0.04f);
}

TEST_F(CurvedTextTest, OneGlyphStandsUprightAtTheBottomOfTheCircleUnturned) {
    CurvedTextRenderer* t = Make();
    t->text = "W";
    RunFrames(1);
    const engine::Mesh& m = MeshOf(t);
    ASSERT_EQ(m.vertexCount(), 4);
    // Taken from the component's own font and size, so the expected corners hold whatever the
    // glyph measures.
    const auto glyph = CurvedTextRenderer::GlyphOf(engine::UiFont::Get(t->font).Face(t->fontPixels), U'W');
    const engine::Rect r = t->NormalizedGlyph(glyph);
    const float w = r.width * 100, h = r.height * 100;
    // The base lies at y = -10, the inner radius below the centre, and the width and height are
    // scaled by the character height of 100.
    const Vector3 expected[] = {{-w / 2, -10, 0}, {-w / 2, h - 10, 0}, {w / 2, h - 10, 0}, {w / 2, -10, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(m.vertices()[size_t(i)].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(m.vertices()[size_t(i)].y, expected[i].y, 1e-4f) << i;
    }
    EXPECT_EQ(m.uv()[1].y, r.y + r.height);
    EXPECT_EQ(m.triangles(), (std::vector<int32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_NEAR(t->transform().localEulerAngles().z, 0, 1e-4f);
}

// Five glyphs make four steps of 5 degrees, a sweep of 20; half of it turns the object by -10,
// which reads as 350.
TEST_F(CurvedTextTest, BasesKeepToTheCircleAndNarrowGlyphsStepAtLeastTheMinimum) {
    CurvedTextRenderer* t = Make();
    t->offsetStepMultiplier = 0.001f;  // every step falls to minStepOffset
    t->text = "i.l,i";
    RunFrames(1);
    const engine::Mesh& m = MeshOf(t);
    ASSERT_EQ(m.vertexCount(), 20);
    for (int g = 0; g < 5; ++g) {
        const Vector3 base = Base(m, g);
        EXPECT_NEAR(std::hypot(base.x, base.y), 10, 1e-3f) << g;
        // Glyph g stands 5 g degrees counter-clockwise from the bottom, so the text reads left to right.
        const float angle = std::atan2(base.x, -base.y) * 57.29578f;
        // The angle is 0 at (0, -10) and grows towards positive x; 57.29578 turns radians into
        // degrees.
        EXPECT_NEAR(angle, 5.0f * float(g), 1e-2f) << g;
    }
    // The string is centred: turned by half its sweep.
    EXPECT_NEAR(std::fmod(t->transform().localEulerAngles().z + 360, 360), 360 - 10, 1e-3f);

    // With a spiral each glyph stands further out.
    CurvedTextRenderer* spiral = Make(2);
    spiral->text = "ab";
    RunFrames(1);
    const Vector3 second = Base(MeshOf(spiral), 1);
    // One step out from the radius of 10 adds the spiral amount of 2.
    EXPECT_NEAR(std::hypot(second.x, second.y), 12, 1e-3f);
}

TEST_F(CurvedTextTest, TheMeshFollowsOnlyANewTextAndAMissingCharacterTakesTheFallbackGlyph) {
    CurvedTextRenderer* t = Make();
    EXPECT_EQ(MeshOf(t).vertexCount(), 0);
    t->text = "FFFFFFFFF";  // the text a fresh component holds: nothing is drawn
    RunFrames(1);
    EXPECT_EQ(MeshOf(t).vertexCount(), 0);
    t->text = "AB";
    RunFrames(1);
    EXPECT_EQ(MeshOf(t).vertexCount(), 8);
    // An empty text does not clear the mesh: the 8 vertices of "AB" stay.
    t->text = "";
    RunFrames(1);
    EXPECT_EQ(MeshOf(t).vertexCount(), 8);

    // Non-Latin text and broken UTF-8: one fallback quad per character, the size of "?".
    t->text = "?";
    RunFrames(1);
    // Held as a copy, since the mesh is rebuilt for the texts that follow. Equal lists also mean
    // that each text made a single quad.
    const std::vector<Vector3> question = MeshOf(t).vertices();
    for (const char* text : {"兵", "\xff", "\xb8"}) {
        t->text = text;
        RunFrames(1);
        EXPECT_EQ(MeshOf(t).vertices(), question) << text;
    }
}

}  // namespace
