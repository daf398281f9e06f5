/*
 * Checks the arithmetic behind stored colours: packing to 0xRRGGBB and back, conversion between
 * RGB and hue, saturation and brightness, and the tinting of object trees. The first three tests
 * call static functions of the picker and create no picker; the last builds three nested cubes and
 * reads the colours back from their materials.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "menus/touch/squad/RurozColorizer.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "support/EngineFixture.h"

using engine::Color;

namespace {

using ColourPackingTest = EngineTest;

TEST_F(ColourPackingTest, PackingFloorsEachChannelAndUnpackingIgnoresTheTopByte) {
    struct Case {
        Color in;
        int packed;
    };
    // Half of 255 is 127.5, which floors to 127, or 0x7F. The alpha of 0.2 leaves no trace in the
    // integer.
    for (Case c : {Case{Color::white(), 16777215}, Case{Color::black(), 0},
                   Case{{0.5f, 0.5f, 0.5f, 0.2f}, 0x7F7F7F}, Case{{1, 0.5f, 0, 1}, 0xFF7F00}}) {
        EXPECT_EQ(RurozColorpicker::ColorToInt(c.in), c.packed);
    }
    const Color grey = RurozColorpicker::IntToColor(0x7F7F7F);
    EXPECT_FLOAT_EQ(grey.r, 127.f / 255.f);
    EXPECT_FLOAT_EQ(grey.a, 1.f);
    EXPECT_EQ(RurozColorpicker::IntToColor(0), Color::black());
    // The low three bytes of -1 are 0xFF each, which makes white.
    EXPECT_EQ(RurozColorpicker::IntToColor(-1), Color::white());
}

// Every packed colour survives unpacking and packing again, so a stored colour never drifts.
TEST_F(ColourPackingTest, EveryPackedColourRoundTripsExactly) {
    for (int v = 0; v <= 0xFFFFFF; ++v) {
        const int again = RurozColorpicker::ColorToInt(RurozColorpicker::IntToColor(v));
        // FAIL ends the test at the first mismatch, so a drift is not reported over and over
        // across 16,777,216 values.
        if (again != v) FAIL() << std::hex << v << " came back as " << again;
    }
    EXPECT_EQ(RurozColorpicker::ColorToInt(RurozColorpicker::IntToColor(-1)), 16777215);
}

TEST_F(ColourPackingTest, HueSaturationBrightnessFollowTheHexcone) {
    struct Case {
        Color rgb;
        Color hsb;
    };
    // Hue is a fraction of a full turn. For (1, 0, 0.5) red is largest and the spread is 1, so the
    // hue is (0 - 0.5) / 6 = -1/12, which wraps to 11/12.
    for (Case c :
         {Case{Color::black(), {0, 0, 0, 1}}, Case{{0.4f, 0.4f, 0.4f, 1}, {0, 0, 0.4f, 1}},
          Case{Color::red(), {0, 1, 1, 1}}, Case{Color::green(), {1.f / 3.f, 1, 1, 1}},
          Case{Color::blue(), {2.f / 3.f, 1, 1, 1}},
          // Ties between the largest channels: green is tested first, then blue.
          Case{{0, 1, 1, 1}, {0.5f, 1, 1, 1}}, Case{{1, 1, 0, 1}, {1.f / 6.f, 1, 1, 1}},
          Case{{1, 0, 1, 1}, {5.f / 6.f, 1, 1, 1}}, Case{{1, 0, 0.5f, 0.3f}, {11.f / 12.f, 1, 1, 0.3f}}}) {
        const Color hsb = RurozColorpicker::ToHsb(c.rgb);
        EXPECT_NEAR(hsb.r, c.hsb.r, 1e-6);
        EXPECT_NEAR(hsb.g, c.hsb.g, 1e-6);
        EXPECT_NEAR(hsb.b, c.hsb.b, 1e-6);
        EXPECT_EQ(hsb.a, c.hsb.a) << "alpha is carried over";
        // Black and grey have no saturation and so no hue to recover; the way back is checked here
        // for the colours that have one.
        if (c.hsb.g > 0) {
            EXPECT_EQ(RurozColorpicker::ColorToInt(RurozColorpicker::FromHsb(hsb)),
                      RurozColorpicker::ColorToInt(c.rgb));
        }
    }
    EXPECT_EQ(RurozColorpicker::FromHsb({1, 1, 1, 1}), Color::red()) << "a full turn is red again";
    EXPECT_EQ(RurozColorpicker::FromHsb({1.2f, 1, 1, 1}), Color(0, 0, 0, 1)) << "beyond a turn: black";
    EXPECT_EQ(RurozColorpicker::FromHsb({0.3f, 0, 0.4f, 0.5f}), Color(0.4f, 0.4f, 0.4f, 0.5f)) << "grey";
    // At half a turn a saturation of 2 would take red to 1 - 2 = -1, which is held at 0.
    const Color clamped = RurozColorpicker::FromHsb({0.5f, 2, 1, 1});
    EXPECT_EQ(clamped, Color(0, 1, 1, 1)) << "each channel is held within 0..1";
}

TEST_F(ColourPackingTest, TheColorizerTintsTheTreeOrOnlyTheDirectChildren) {
    engine::Object* root = engine::Primitives::Create(engine::PrimitiveType::Cube, "Root");
    engine::Object* child = engine::Primitives::Create(engine::PrimitiveType::Cube, "Child", root);
    engine::Object* grand = engine::Primitives::Create(engine::PrimitiveType::Cube, "Grand", child);
    auto colour = [](engine::Object* o) { return o->GetComponent<engine::Renderer>()->material()->color(); };
    // Reaches one level down: Child turns red, while Grand below it does not.
    RurozColorizer::SetColorImmidiateChildren(root, Color::red());
    EXPECT_EQ(colour(child), Color::red());
    EXPECT_NE(colour(grand), Color::red());
    auto* colorizer = root->AddComponent<RurozColorizer>();
    colorizer->colors[3] = Color::blue();
    // Takes an index into colors, and unlike the call above reaches the grandchild too.
    colorizer->SetColor(3);
    EXPECT_EQ(colour(grand), Color::blue());
    colorizer->SetColor(12);
    EXPECT_EQ(colour(grand), Color::blue()) << "an index outside the list changes nothing";
}

}  // namespace
