/*
 * Checks how materials are loaded, changed, shared and turned into a draw colour. JSON recipes are
 * fed in through Resources::SetOverride, so the tests need no asset files, and Materials::Load
 * either applies a recipe or hands out a logged placeholder. Renderers start out pointing at a
 * shared material and get a copy of their own when material() or materials() is called. The log
 * capture opened by the fixture is part of what is checked, since bad input is reported there and
 * does not stop the load.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
class RenderMaterialTest : public RenderTest {};
}  // namespace

TEST_F(RenderMaterialTest, MissingMaterialIsALoggedPlaceholderLoadedOnce) {
    auto a = Materials::Load("Material/gridCell");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isPlaceholder);
    EXPECT_TRUE(Log::CaptureContains("material not found: Material/gridCell"));
    // Empties the capture, so that the silence checked below belongs to the second load, which
    // must return the same object without reporting again.
    Log::TakeCapture();
    EXPECT_EQ(Materials::Load("Material/gridCell"), a);
    EXPECT_FALSE(Log::CaptureContains("material not found"));
    // Different names get different, fully opaque tints.
    auto b = Materials::Load("Material/NightvaneGreen");
    EXPECT_NE(a->color(), b->color());
    EXPECT_EQ(a->color().a, 1.0f);
    // A recipe that is not an object is a placeholder too.
    Resources::SetOverride("Material/Broken", "[1, 2]");
    EXPECT_TRUE(Materials::Load("Material/Broken")->isPlaceholder);
    EXPECT_TRUE(Log::CaptureContains("not a JSON object"));
}

TEST_F(RenderMaterialTest, RecipeSetsShaderAndProperties) {
    Resources::SetOverride("Material/HealthBlock", R"({
        "shader": "Additive", "renderQueue": 3100,
        "colors": {"_GlowColor": [1, 0.5, 0], "_FalloffColor": "#FF000080"},
        "floats": {"_Intensity": 0.5, "_Count": 4},
        "textureScale": [2, 3], "textureOffset": [0.25, 0]})");
    auto m = Materials::Load("Material/HealthBlock");
    EXPECT_FALSE(m->isPlaceholder);
    EXPECT_EQ(m->name, "HealthBlock");
    EXPECT_EQ(m->blendMode(), BlendMode::Additive);
    EXPECT_FALSE(m->lit());
    EXPECT_EQ(m->renderQueue, 3100);
    // The recipe gave three numbers, so alpha falls back to 1; the hex colour below carries its
    // own alpha, 0x80 = 128 of 255.
    EXPECT_EQ(m->GetColor("_GlowColor"), Color(1, 0.5f, 0, 1));
    EXPECT_NEAR(m->GetColor("_FalloffColor").a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(m->GetInt("_Count"), 4);
    EXPECT_EQ(m->mainTextureScale(), Vector2(2, 3));
    EXPECT_EQ(m->mainTextureOffset(), Vector2(0.25f, 0));
    // Additive glow is scaled by the intensity.
    EXPECT_EQ(m->drawColor(), Color(0.5f, 0.25f, 0, 1));
}

TEST_F(RenderMaterialTest, MalformedRecipeFieldsKeepDefaults) {
    // Each bad field has the wrong type or length, while _TintColor is valid. One bad entry must
    // cost only itself: the rest of the recipe still applies and the material is not a
    // placeholder.
    Resources::SetOverride("Material/Odd", R"({"shader": 7, "renderQueue": "late",
        "colors": {"_Color": "#12", "_TintColor": [0.5, 0.5, 0.5, 1]}, "floats": {"_Intensity": "x"},
        "textureScale": [1]})");
    auto m = Materials::Load("Material/Odd");
    EXPECT_FALSE(m->isPlaceholder);
    EXPECT_EQ(m->shader(), "Standard");
    EXPECT_EQ(m->renderQueue, 2000);
    EXPECT_EQ(m->color(), Color::white());
    // A refused float is not stored at all, so it stays distinguishable from a property set to 0.
    EXPECT_FALSE(m->HasProperty("_Intensity"));
    EXPECT_EQ(m->mainTextureScale(), Vector2(1, 1));
    for (const char* field :
         {"'shader'", "'renderQueue'", "'colors._Color'", "'floats._Intensity'", "'textureScale'"})
        EXPECT_TRUE(Log::CaptureContains(field)) << field;
    // A mid-grey tint is neutral.
    EXPECT_EQ(m->drawColor(), Color(1, 1, 1, 2));
}

TEST_F(RenderMaterialTest, NamedProperties) {
    Material m("Unlit/Transparent");
    EXPECT_EQ(m.blendMode(), BlendMode::Transparent);
    EXPECT_EQ(m.renderQueue, 3000);
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_FALSE(m.HasProperty("_TintColor"));
    // Reading an unset property is allowed and gives clear or 0; HasProperty tells unset from set.
    EXPECT_EQ(m.GetColor("_TintColor"), Color::clear());
    EXPECT_EQ(m.GetFloat("_Intensity"), 0.0f);
    m.SetColor("_TintColor", Color::red());
    m.SetFloat("_Intensity", 2.5f);
    EXPECT_TRUE(m.HasProperty("_TintColor"));
    EXPECT_EQ(m.GetColor("_TintColor"), Color::red());
    EXPECT_EQ(m.GetFloat("_Intensity"), 2.5f);

    auto texture = std::make_shared<Texture>(4, 4);
    m.setMainTexture(texture);
    // The "_MainTex" entry and the mainTexture accessors reach the same slot, so an offset set by
    // name shows up in mainTextureOffset().
    m.SetTextureOffset("_MainTex", {0.5f, 0});
    m.SetTextureScale("_Detail", {3, 3});
    EXPECT_EQ(m.mainTexture(), texture);
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.5f, 0));
    // Setting a scale alone is enough to make the property exist, with no texture in it.
    EXPECT_TRUE(m.HasProperty("_Detail"));
    EXPECT_EQ(m.GetTexture("_Detail"), nullptr);
    EXPECT_EQ(m.GetTextureScale("_Detail"), Vector2(3, 3));

    // An unrecognised shader name is logged and the material falls back to lit and opaque, so it
    // can still be drawn.
    Material unknown("Fancy/Hologram");
    EXPECT_TRUE(Log::CaptureContains("unknown shader 'Fancy/Hologram'"));
    EXPECT_TRUE(unknown.lit());
    EXPECT_EQ(unknown.blendMode(), BlendMode::Opaque);
}

TEST_F(RenderMaterialTest, InstanceMaterialsAreTheRenderersOwn) {
    auto shared = Materials::Load("Material/gridCell");
    Object* a = Primitives::Create(PrimitiveType::Cube, "a");
    a->GetComponent<MeshRenderer>()->setSharedMaterials({shared, shared});
    // The clone is made before either renderer asks for its own material, so both start from the
    // same shared one.
    Object* b = Object::Instantiate(*a);
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    EXPECT_EQ(rb->sharedMaterial(), shared);

    auto own = ra->material();
    EXPECT_NE(own, shared);
    // The copy is made once: later calls return it, and sharedMaterial() now gives it too.
    EXPECT_EQ(ra->material(), own);
    EXPECT_EQ(ra->sharedMaterial(), own);
    own->SetColor("_TintColor", Color::green());
    EXPECT_FALSE(shared->HasProperty("_TintColor"));
    EXPECT_EQ(ra->sharedMaterials()[1], shared);  // only the first slot was copied

    const auto& all = rb->materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(all[0], shared);
    // Both slots held the same material, yet materials() copies per slot, so changing one leaves
    // the other alone.
    EXPECT_NE(all[0], all[1]);
    EXPECT_EQ(rb->materials()[0], all[0]);

    ra->setSharedMaterial(shared);  // back to the asset: the next material() copies afresh
    EXPECT_EQ(ra->sharedMaterial(), shared);
    EXPECT_NE(ra->material(), own);

    // A renderer without materials gets a default one of its own.
    Object* bare = Object::Create("bare");
    auto* rbare = bare->AddComponent<MeshRenderer>();
    // Stays null until material() is called; reading the shared slot does not create the default.
    EXPECT_EQ(rbare->sharedMaterial(), nullptr);
    EXPECT_NE(rbare->material(), nullptr);
}

TEST_F(RenderMaterialTest, TintModulatesTheBaseColourInsteadOfReplacingIt) {
    const Color blue(0.2f, 0.4f, 1, 1);
    struct Case {
        const char* what;
        Color base;
        bool tinted;
        Color tint;
        Color drawn;
    };
    // With a tint, each drawn channel is base * tint * 2. In the third case red is 0.2 * 0.75 * 2
    // = 0.3, blue is 1 * 0.75 * 2 = 1.5 and alpha is 1 * 0.5 * 2 = 1, so results may exceed 1.
    const Case cases[] = {
        {"untinted", blue, false, {}, blue},
        {"mid grey is neutral", blue, true, {0.5f, 0.5f, 0.5f, 1}, Color(0.2f, 0.4f, 1, 2)},
        {"brighter grey brightens the hue",
         blue,
         true,
         {0.75f, 0.75f, 0.75f, 0.5f},
         Color(0.3f, 0.6f, 1.5f, 1)},
        {"a white base takes the tint",
         Color::white(),
         true,
         {0.35f, 0.75f, 1, 0.5f},
         Color(0.7f, 1.5f, 2, 1)},
    };
    for (const Case& c : cases) {
        Material m("Standard");
        m.setColor(c.base);
        // Left unset for the untinted case, where the base must come through without the doubling.
        if (c.tinted) m.SetColor("_TintColor", c.tint);
        const Color d = m.drawColor();
        EXPECT_NEAR(d.r, c.drawn.r, 1e-6f) << c.what;
        EXPECT_NEAR(d.g, c.drawn.g, 1e-6f) << c.what;
        EXPECT_NEAR(d.b, c.drawn.b, 1e-6f) << c.what;
        EXPECT_NEAR(d.a, c.drawn.a, 1e-6f) << c.what;
    }
}
