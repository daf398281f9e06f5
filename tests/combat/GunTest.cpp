/*
 * Checks the arithmetic and slot rules of guns on objects built by hand, with no battle around
 * them. MakeGun and MakePart supply a gun and parts with chosen modifiers; the tests fit them with
 * AttachPart and read the sums, floors, tints and card texts back from the gun. Hit scores and
 * equipment bonuses are worked out by static functions, so those tests pass plain values in.
 * Expected numbers are written out by hand, so a changed formula shows up here as a wrong number.
 */
#include <gtest/gtest.h>

#include "combat/equipment/EquipmentPiece.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/GunAttachment.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

using engine::Object;
using Type = EquipmentPiece::EquipmentType;

// The gun's own rules on hand-built guns and parts: the sums, the slots, the card texts and the hit score.
namespace {

class GunTest : public EngineTest {
protected:
    // The grip gets a mount object of its own, which lets a test check where a fitted grip ends up
    // in the hierarchy.
    Gun* MakeGun(float power = 60.f, float delay = 0.35f) {
        Object* o = Object::Create("Gun");
        Gun* g = o->AddComponent<Gun>();
        g->power = power;
        g->timeBetweenShots = delay;
        g->gripParent = engine::Ref<Object>(Object::Create("GripMount", o));
        return g;
    }
    // Built on a cube primitive because the colour test needs a Renderer on the part's object.
    static GunAttachment* MakePart(Type type, int acc, float noise, float power, float delay) {
        Object* o = engine::Primitives::Create(engine::PrimitiveType::Cube, "Part");
        auto* p = o->AddComponent<GunAttachment>();
        p->equipmentType = type;
        p->accuracyModifier = acc;
        p->noiseModifier = noise;
        p->powerModifier = power;
        p->timeBetweenShotsModifier = delay;
        return p;
    }
};

}  // namespace

// Accuracy is 30 + 3 - 5 = 28, power 60 - 4 = 56 and weight 0.5 + 0.05 = 0.55. The plain noise
// comes to 0.5 and ModifiedNoise to 6, twelve times as much; the card text shows the multiplied
// value.
TEST_F(GunTest, ModifiedStatisticsSumTheSlottedParts) {
    Gun* gun = MakeGun();
    gun->accuracy = 30;
    gun->speedImpact = 0.5f;
    GunAttachment* grip = MakePart(Type::Grip, 3, 0.f, 0.f, 0.f);
    grip->speedImpact = 0.05f;
    gun->AttachPart(grip, -1);
    gun->AttachPart(MakePart(Type::Muzzle, -5, -0.5f, -4.f, 0.f), -1);
    EXPECT_EQ(gun->ModifiedAccuracy(), 28);
    EXPECT_FLOAT_EQ(gun->ModifiedNoiseUnmultiplied(), 0.5f);
    EXPECT_EQ(gun->ModifiedNoise(), 6.f);
    EXPECT_EQ(gun->GetStatDesc(1), "+6");
    EXPECT_FLOAT_EQ(gun->ModifiedPower(), 56.f);
    EXPECT_FLOAT_EQ(gun->ModifiedWeight(), 0.55f);
    EXPECT_EQ(grip->gameObject()->transform().parent(), &gun->gripParent->transform());

    // A part fitted with the model but not in a slot counts for nothing.
    gun->attachments[Gun::GripSlot] = {};
    // Without the grip's 3 the sum is 30 - 5 = 25, although the grip's object still hangs under
    // the gun.
    EXPECT_EQ(gun->ModifiedAccuracy(), 25);
}

// Power 3 - 4 = -1 is raised to 1, and the time 0.05 - 0.1 = -0.05 to 0.01. The scripted cooldown
// is half of the time after the floor, 0.005, so it may lie below the floor itself.
TEST_F(GunTest, PowerAndTimeBetweenShotsHaveFloors) {
    Gun* gun = MakeGun(3.f, 0.05f);
    gun->AttachPart(MakePart(Type::Muzzle, 0, 0.f, -4.f, 0.f), -1);
    gun->AttachPart(MakePart(Type::Trigger, 0, 0.f, 0.f, -0.1f), -1);
    EXPECT_EQ(gun->ModifiedPower(), 1.f);
    EXPECT_EQ(gun->ModifiedTimeBetweenShots(), 0.01f);
    gun->StartCooldown();
    EXPECT_FALSE(gun->ReadyToFire());
    EXPECT_FLOAT_EQ(gun->timeToNextShot, 0.01f);
    gun->StartScriptedCooldown();
    EXPECT_FLOAT_EQ(gun->timeToNextShot, 0.005f);
}

TEST_F(GunTest, FittingReplacesDetachingClearsAndSlotlessPartsGo) {
    Gun* gun = MakeGun();
    GunAttachment* first = MakePart(Type::Grip, 3, 0.f, 0.f, 0.f);
    // The Ref turns false once its object is destroyed, so it can be tested where the raw pointer
    // must no longer be used.
    engine::Ref<Object> firstObject(first->gameObject());
    gun->AttachPart(first, -1);
    gun->AttachPart(MakePart(Type::Grip, 4, 0.f, 0.f, 0.f), -1);
    EXPECT_FALSE(firstObject) << "the replaced grip is destroyed";
    // The sum is 4 and not 7, so the replaced grip no longer counts. The rejected stock below
    // would have made it 13.
    EXPECT_EQ(gun->ModifiedAccuracy(), 4);

    GunAttachment* stock = MakePart(Type::Stock, 9, 0.f, 0.f, 0.f);
    engine::Ref<Object> stockObject(stock->gameObject());
    gun->AttachPart(stock, -1);
    EXPECT_FALSE(stockObject) << "a part without a slot is not fitted";
    EXPECT_EQ(gun->ModifiedAccuracy(), 4);

    gun->DetachPart(Type::Grip);
    EXPECT_FALSE(gun->gripAttachment);
    EXPECT_EQ(gun->ModifiedAccuracy(), 0);
    gun->DetachPart(Type::Grip);  // nothing fitted: nothing happens
    gun->DetachPart(Type::SideRail);
    // Asked for the Gun type, the gun answers itself; a type with nothing fitted gives null.
    EXPECT_EQ(gun->GetSpecificPiece(Type::Gun), gun);
    EXPECT_EQ(gun->GetSpecificPiece(Type::Stock), nullptr);
}

// Colours are packed as 0xRRGGBB. Both 0 and -1 mean no tint, so black cannot be asked for through
// AttachPart.
TEST_F(GunTest, ColoursTintOnlyWithAPositivePackedColour) {
    Gun* gun = MakeGun();
    GunAttachment* grip = MakePart(Type::Grip, 0, 0.f, 0.f, 0.f);
    gun->AttachPart(grip, 0);
    // Stays valid for the whole test, as the grip is neither replaced nor detached.
    auto* renderer = grip->gameObject()->GetComponent<engine::Renderer>();
    EXPECT_EQ(renderer->material()->color(), engine::Color::white());
    gun->AttachPart(MakePart(Type::Muzzle, 0, 0.f, 0.f, 0.f), 0xFF0000);
    EXPECT_EQ(gun->muzzleAttachment->gameObject()->GetComponent<engine::Renderer>()->material()->color(),
              engine::Color::red());
    gun->SetColor(Type::Grip, -1);
    EXPECT_EQ(renderer->material()->color(), engine::Color::white());
    gun->SetColor(Type::Grip, 0x0000FF);
    EXPECT_EQ(renderer->material()->color(), engine::Color::blue());
    gun->SetColor(Type::Trigger, 0x00FF00);  // no trigger target: nothing
}

// The index picks the statistic: 0 accuracy, 1 noise, 2 power, 3 time between shots, 4 range. An
// index without a statistic gives an empty text and a bar of 0.
TEST_F(GunTest, CardTextsAndBars) {
    Gun* gun = MakeGun(10.f, 0.25f);
    gun->noise = 1.f;
    gun->range = 40.f;
    struct Case {
        int32_t accuracy;
        const char* text;
    };
    // The plus sign is for values above 0, which is why 0 reads "-0".
    for (Case c : {Case{5, "+5"}, Case{1, "+1"}, Case{0, "-0"}, Case{-7, "-7"}}) {
        gun->accuracy = c.accuracy;
        EXPECT_EQ(gun->GetStatDesc(0), c.text) << c.accuracy;
    }
    EXPECT_EQ(gun->GetStatDesc(2), "+10");
    EXPECT_EQ(gun->GetStatDesc(3), "+0.25");
    EXPECT_EQ(gun->GetStatDesc(4), "+40");
    EXPECT_EQ(gun->GetStatDesc(7), "");
    EXPECT_EQ(gun->GetStatValue(7), 0.f);
    gun->accuracy = 10;
    EXPECT_FLOAT_EQ(gun->GetStatValue(0), 1.f);
    EXPECT_FLOAT_EQ(gun->GetStatValue(1), 1.f);
    EXPECT_FLOAT_EQ(gun->GetStatValue(2), 0.8f);
    EXPECT_FLOAT_EQ(gun->GetStatValue(3), 0.f);
    // The range bar is a share of 60, so 40 fills two thirds.
    EXPECT_FLOAT_EQ(gun->GetStatValue(4), 40.f / 60.f);
}

TEST_F(GunTest, HitScores) {
    using In = Gun::HitScoreInput;
    struct Case {
        const char* what;
        In in;
        float score;
    };
    // In the clear the score is 1 less the last number: 1 - 0.25 = 0.75. Cover multiplies that by
    // the number before it: 0.75 * 0.8 = 0.6. A near sniper with 0 there still loses 0.15 and gets
    // 0.85, while a far one in the clear reaches 1.5, so a score is not capped at 1. The inputs
    // are filled by position, so reordering the fields of HitScoreInput would change these cases
    // without an error where the types match.
    const Case cases[] = {
        {"in the clear", In{10.f, true, false, false, false, false, 0.8f, 0.25f}, 0.75f},
        {"in cover", In{10.f, true, true, false, false, false, 0.8f, 0.25f}, 0.6f},
        {"blind", In{10.f, false, false, false, false, false, 0.8f, 0.25f}, 0.f},
        {"blind, sergeant 25", In{10.f, false, false, false, false, true, 0.8f, 0.5f}, 0.1f},
        {"sniper far in the clear", In{12.f, true, false, true, false, false, 1.f, 0.f}, 1.5f},
        {"sniper near: at least 0.15 missed", In{6.f, true, false, true, false, false, 1.f, 0.f}, 0.85f},
        {"sniper far, unseen", In{12.f, false, false, true, false, false, 1.f, 0.5f}, 0.65f},
        {"sniper far, target in cover", In{12.f, true, true, true, false, false, 1.f, 0.5f}, 0.6f},
        {"sniper moving, in cover", In{12.f, true, true, true, true, false, 0.5f, 0.5f}, 0.25f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Gun::HitScore(c.in), c.score) << c.what;
    EXPECT_EQ(Gun::ShotAccuracyForScore(50, true, true), 80);
    EXPECT_EQ(Gun::ShotAccuracy(50, false), 50);
}

// Bonuses of the same name multiply as 1 + value: 50 * 1.1 * 1.2 = 66. The null entry is skipped,
// and a name that no piece carries gives the neutral 1. Rounding absorbs the small error of the
// float product.
TEST(EquipmentBonuses, ProductsFollowTheListOrderAndTheFilters) {
    EquipmentPiece vest, gun;
    vest.statBonuses = {{"AccuracyBoost", 0.1f}, {"SkillBoost", 0.2f, CharacterInfo::EnumeratedSpec::Medic}};
    gun.statBonuses = {{"AccuracyBoost", 0.2f}, {"GunTypeDamage", 0.5f, {}, GunTypes::sniper}};
    const std::vector<const EquipmentPiece*> pieces{&vest, nullptr, &gun};
    EXPECT_EQ(engine::Mathf::RoundToInt(50.f * EquipmentPiece::StatBonusProduct(pieces, "AccuracyBoost")),
              66);
    EXPECT_FLOAT_EQ(EquipmentPiece::StatBonusProduct(pieces, "EvasionBoost"), 1.f);
    // The vest's SkillBoost is tied to Medic, so another spec gets 1 and the Medic 1.2. The gun
    // type filter works alike, with 1.5 for the sniper type.
    EXPECT_FLOAT_EQ(
        EquipmentPiece::StatBonusProduct(pieces, "SkillBoost",
                                         EquipmentPiece::ForSpec(CharacterInfo::EnumeratedSpec::Zedezuer)),
        1.f);
    EXPECT_FLOAT_EQ(EquipmentPiece::StatBonusProduct(
                        pieces, "SkillBoost", EquipmentPiece::ForSpec(CharacterInfo::EnumeratedSpec::Medic)),
                    1.2f);
    EXPECT_FLOAT_EQ(EquipmentPiece::StatBonusProduct(pieces, "GunTypeDamage",
                                                     EquipmentPiece::ForGunType(GunTypes::sniper)),
                    1.5f);
    EXPECT_FLOAT_EQ(EquipmentPiece::StatBonusProduct(pieces, "GunTypeDamage",
                                                     EquipmentPiece::ForGunType(GunTypes::pistol)),
                    1.f);
}
