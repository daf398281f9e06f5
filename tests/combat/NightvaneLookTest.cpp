/*
 * Checks which of a soldier's renderers NightvaneLook::MakeGoodGuy covers with the green material.
 * The tests build a soldier from bare objects, list renderers in look.myRenderers, make the call
 * and compare the materials afterwards. What a renderer belongs to decides its fate, so where each
 * part hangs in the hierarchy matters.
 */
#include <gtest/gtest.h>

#include "CombatantFixture.h"
#include "combat/NightvaneLook.h"
#include "combat/equipment/Gun.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace {

class NightvaneLookTest : public CombatantTest {
protected:
    // A renderer on a new child of `parent`, listed among the soldier's renderers.
    engine::MeshRenderer* part(PlayerCharacter& s, engine::Object* parent, const std::string& name) {
        engine::Object* o = engine::Object::Create(name);
        o->SetParent(parent);
        auto* r = o->AddComponent<engine::MeshRenderer>();
        s.look.myRenderers.emplace_back(r);
        return r;
    }
};

TEST_F(NightvaneLookTest, GreenGoesOnTheBodyButNotOnGunParticlesOrRing) {
    auto& s = *make<PlayerCharacter>("Soldier");
    s.look.isNightvane = true;
    auto* gun = make<Gun>("Gun");
    // The barrel is recognised as part of the gun through its parent object, so the gun needs its
    // own place under the soldier.
    gun->gameObject()->SetParent(s.gameObject());
    s.gear.myGun = gun;
    engine::Object* model = s.gameObject();
    auto* body = part(s, model, "Body");
    auto* barrel = part(s, gun->gameObject(), "Barrel");
    auto* smoke = part(s, model, "Smoke");
    smoke->gameObject()->AddComponent<engine::ParticleSystem>();
    auto* ring = part(s, model, "Ring");
    s.look.nightvaneCircle = ring->gameObject();
    // The call has to step over this empty reference.
    s.look.myRenderers.emplace_back();  // a renderer destroyed since it was gathered

    NightvaneLook::MakeGoodGuy(s);
    // Compared by pointer, so this relies on Load giving the same shared material as the call
    // used.
    std::shared_ptr<engine::Material> green = engine::Materials::Load(NightvaneLook::kMaterial);
    EXPECT_EQ(s.look.goodNightvaneMat[0], green);
    EXPECT_EQ(s.look.goodNightvaneMat[1], green);
    ASSERT_EQ(body->sharedMaterials().size(), 2u);
    EXPECT_EQ(body->sharedMaterials()[0], green);
    EXPECT_EQ(body->sharedMaterials()[1], green);
    // One renderer for each exception: under the gun, beside a particle system, and the circle
    // itself. An empty list passes too, as these parts were never given a material.
    for (engine::MeshRenderer* kept : {barrel, smoke, ring})
        EXPECT_TRUE(kept->sharedMaterials().empty() || kept->sharedMaterials()[0] != green)
            << kept->gameObject()->name();
}

// The flag is set, so the missing gun alone keeps the materials as they were.
TEST_F(NightvaneLookTest, ASoldierWithoutAGunKeepsHisLook) {
    auto& s = *make<PlayerCharacter>("Soldier");
    s.look.isNightvane = true;
    auto* body = part(s, s.gameObject(), "Body");
    auto before = body->sharedMaterials();
    NightvaneLook::MakeGoodGuy(s);
    EXPECT_EQ(body->sharedMaterials(), before);
}

}  // namespace
