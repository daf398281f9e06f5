/*
 * Checks what a tap on a colour swatch does: it hands its colour number to the detail panel, tints
 * the previewed object tree and updates the outlines of the swatches linked to it. Each test
 * starts from an open menu with one panel and one holder, which its swatches share, so the panel's
 * selected colour tells which tap was accepted last.
 */
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "menus/MenuFixture.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/squad/RurozColorSwatch.h"
#include "menus/touch/squad/RurozColorizer.h"

using engine::Color;
using engine::Object;

namespace {

class SwatchTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        HaveSquad();
        root_ = OpenMenu();
        panel_ = Object::Create("Panel")->AddComponent<RurozDetailPanel>();
        holder_ = Object::Create("Swatches");
    }
    // The swatch reports its taps to the shared panel; preview and linked swatches are left for
    // each test to set.
    RurozColorSwatch* MakeSwatch(const std::string& name) {
        RurozColorSwatch* swatch = RurozColorSwatch::Create(holder_, name);
        swatch->panel = engine::Ref<RurozDetailPanel>(panel_);
        return swatch;
    }
    // Needs an object with a Renderer, as the primitive cubes have; a bare Object would give a
    // null pointer here.
    static Color Tint(Object* o) { return o->GetComponent<engine::Renderer>()->material()->color(); }

    RurozUISlider* root_ = nullptr;
    RurozDetailPanel* panel_ = nullptr;
    Object* holder_ = nullptr;
};

TEST_F(SwatchTest, ATapTintsThePreviewTreeWithThePaletteColourOfTheSwatch) {
    Object* preview = engine::Primitives::Create(engine::PrimitiveType::Cube, "Preview");
    Object* part = engine::Primitives::Create(engine::PrimitiveType::Cube, "Part", preview);
    Object* deep = engine::Primitives::Create(engine::PrimitiveType::Cube, "Deep", part);
    auto* colorizer = preview->AddComponent<RurozColorizer>();
    // Each palette entry gets its own red value, so the tint tells which index was used: 0.4 for
    // the swatch's 4, 0.1 for colorID 1.
    for (size_t i = 0; i < colorizer->colors.size(); ++i)
        colorizer->colors[i] = Color(float(i) / 10.f, 0, 1, 1);
    colorizer->colorID = 1;

    RurozColorSwatch* swatch = MakeSwatch("S4");
    swatch->previewObj = engine::Ref<Object>(preview);
    swatch->SetColor(4, 0);
    swatch->OnClick();
    EXPECT_EQ(panel_->selectedColor(), 4);
    EXPECT_EQ(Tint(deep), colorizer->colors[4]) << "the whole tree, with the swatch's number, not colorID";
    EXPECT_EQ(Tint(part), colorizer->colors[4]);
}

TEST_F(SwatchTest, WithoutAPreviewOrItsColorizerTheSwatchStillSelects) {
    Object* bare = Object::Create("Bare");
    struct Case {
        Object* preview;
        int colour;
    };
    // The two colours differ, so the second pass cannot succeed on the selection left by the
    // first.
    for (Case c : {Case{nullptr, 3}, Case{bare, 7}}) {
        RurozColorSwatch* swatch = MakeSwatch("S" + std::to_string(c.colour));
        swatch->previewObj = engine::Ref<Object>(c.preview);
        swatch->SetColor(c.colour, 2);
        swatch->OnClick();
        EXPECT_EQ(panel_->selectedColor(), c.colour);
        EXPECT_TRUE(swatch->outline->gameObject()->activeSelf());
        EXPECT_EQ(swatch->outline->color, swatch->outlinedColor);
    }
}

TEST_F(SwatchTest, SelectingOneSwatchKeepsOwnedOutlinesAndDropsTheOthers) {
    RurozColorSwatch* a = MakeSwatch("A");
    RurozColorSwatch* owned = MakeSwatch("Owned");
    RurozColorSwatch* other = MakeSwatch("Other");
    // Links every swatch to the other two but not to itself.
    for (RurozColorSwatch* s : {a, owned, other})
        for (RurozColorSwatch* t : {a, owned, other})
            if (s != t) s->otherSwatches.emplace_back(t);
    a->SetColor(0, 0), owned->SetColor(1, 0), other->SetColor(2, 0);
    owned->SetOwned();
    // Turns the outline of this swatch on first, so that the tap on a has something to switch off.
    other->OnClick();
    a->OnClick();
    EXPECT_EQ(panel_->selectedColor(), 0);
    EXPECT_EQ(a->outline->color, a->outlinedColor);
    EXPECT_TRUE(owned->outline->gameObject()->activeSelf());
    EXPECT_EQ(owned->outline->color, owned->ownedColor);
    EXPECT_FALSE(other->outline->gameObject()->activeSelf());

    // While the menus slide a tap changes nothing.
    root_->hasScrolled = true;
    // Its colour is 2 while 0 is selected, so an accepted tap would show in the panel.
    other->OnClick();
    EXPECT_EQ(panel_->selectedColor(), 0);
    EXPECT_FALSE(other->outline->gameObject()->activeSelf());
    root_->hasScrolled = false;
}

}  // namespace
