#include <gtest/gtest.h>

#include "DetailPanelFixture.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/detail/RurozStatComparison.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"

namespace {

using Cmp = RurozStatComparison;

TEST(StatComparisonNumbers, GunLines) {
    const struct {
        const char* key;
        float n, o;
        int slot;
        std::string text;
        float newBar, oldBar;
    } cases[] = {
        {"rateOfFire", 0.3f, 0.5f, 3, "-0.20 sec/shot", 1.f - 0.3f / 1.9f, 1.f - 0.5f / 1.9f},
        {"noise", 1.123f, 1.f, 1, "+1.48", 1.123f / 3.f, 1.f / 3.f},
        {"noise", 1.f, 1.5f, 1, "-6.00", 1.f / 3.f, 0.5f},
        {"accuracy", 35.f, 30.f, 0, "+5.00", 65.f / 120.f, 60.f / 120.f},
        {"accuracy", 100.f, 30.f, 0, "+70.00", 130.f / 120.f, 60.f / 120.f},  // not clamped
        {"range", 30.f, 40.f, 4, "-10.00 m", 0.5f, 40.f / 60.f},
        {"range", 90.f, 40.f, 4, "+50.00 m", 1.f, 40.f / 60.f},
        {"damage", 30.f, 30.f, -1, "", 0.f, 0.f},  // the damage label, not a line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.n) + " against " + std::to_string(c.o));
        Cmp::Line line = Cmp::GunLine(c.key, c.n, c.o);
        EXPECT_EQ(line.slot, c.slot);
        EXPECT_EQ(line.text, c.text);
        EXPECT_FLOAT_EQ(line.newBar, c.newBar);
        EXPECT_FLOAT_EQ(line.oldBar, c.oldBar);
    }
}

TEST(StatComparisonNumbers, DamageLabels) {
    EXPECT_EQ(Cmp::DamageLabel(30.f, 30.f, true), "DAMAGE: 30.00");
    EXPECT_EQ(Cmp::DamageLabel(32.5f, 30.f, true), "DAMAGE: 32.5 <color=green>(+2.50)</color>");
    EXPECT_EQ(Cmp::DamageLabel(30.f, 32.5f, true), "DAMAGE: 30 <color=red>(-2.50)</color>");
    EXPECT_EQ(Cmp::DamageLabel(32.5f, 0.f, false), "DAMAGE: 32.5");
    EXPECT_EQ(Cmp::DamageLabel(1234.5f, 0.f, true), "DAMAGE: 1234.5 <color=green>(+1,234.50)</color>");
}

TEST(StatComparisonNumbers, SummaryMarks) {
    const struct {
        char kind;  // g gun, p part, e gear
        const char* key;
        float d;
        const char* mark;
    } cases[] = {
        {'g', "noise", 0.5f, "<color=red>NOI+</color>"},  // a noisier gun
        {'g', "noise", -0.5f, "<color=green>NOI-</color>"},
        {'g', "rateOfFire", 0.1f, "<color=red>ROF+</color>"},
        {'g', "accuracy", 3.f, "<color=green>ACC+</color>"},
        {'g', "damage", -2.f, "<color=red>DMG-</color>"},
        {'g', "range", 0.f, "RNG="},
        {'p', "noise", -0.2f, "<color=green>NOI+</color>"},  // a quieter trigger
        {'p', "noise", 0.2f, "<color=red>NOI-</color>"},
        {'p', "rateOfFire", -0.05f, "<color=green>ROF+</color>"},
        {'p', "accuracy", 0.5f, "ACC="},  // less than a whole point counts as none
        {'p', "accuracy", 1.f, "<color=green>ACC+</color>"},
        {'p', "damage", 0.f, "DMG="},
        {'e', "health", 10.f, "<color=green>HEALTH+</color>"},
        {'e', "speed", -1.f, "<color=red>SPEED-</color>"},
        {'e', "speed", 0.f, "SPEED="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + " " + c.key);
        std::string mark = c.kind == 'g'   ? Cmp::GunMark(c.key, c.d)
                           : c.kind == 'p' ? Cmp::PartMark(c.key, c.d)
                                           : Cmp::GearMark(c.key, c.d);
        EXPECT_EQ(mark, c.mark);
    }
}

TEST(StatComparisonNumbers, GearHealthAndSpeed) {
    // A helmet of 20 for a soldier of rating 50 (200 points), a vest of 30, an old helmet of 10, patch 2.
    Cmp::Pair h = Cmp::GearHealth(200, true, 30, true, 10, false, true, 20, true);
    EXPECT_FLOAT_EQ(h.oldValue, 252.f);
    EXPECT_FLOAT_EQ(h.newValue, 262.f);
    Cmp::Pair plain = Cmp::GearHealth(200, true, 30, false, 0, true, false, 40, false);
    EXPECT_FLOAT_EQ(plain.oldValue, 230.f);
    EXPECT_FLOAT_EQ(plain.newValue, 240.f) << "the new vest replaces the old one";
    // A vest for a soldier without one (12 cells of movement): the missing vest counts 2.5.
    Cmp::Pair s = Cmp::GearSpeed(12.f, false, 0.f, false, 0.f, true, false, -1.5f);
    EXPECT_FLOAT_EQ(s.oldValue, 12.f + 2.5f);
    EXPECT_FLOAT_EQ(s.newValue, 12.f - 1.5f);
}

// The stat lines as the panel lays them out: a line per slot, plain in the shop, compared when a soldier
// is chosen.
class StatComparisonTest : public DetailPanelTest {
protected:
    static std::vector<int> ActiveSlots(RurozDetailPanel* p) {
        std::vector<int> slots;
        engine::Object* box = Child(p, "StatItems");
        for (size_t i = 0; i < box->childCount(); ++i)
            if (box->GetChild(i)->activeSelf())
                slots.push_back(std::stoi(box->GetChild(i)->name().substr(4)));
        std::sort(slots.begin(), slots.end());
        return slots;
    }
};

TEST_F(StatComparisonTest, TheLinesOfPartsAndGearSitInTheirSlots) {
    RurozSoldierMeshes::Create(nullptr);
    const struct {
        const char* category;
        const char* name;
        std::vector<int> slots;
    } cases[] = {
        {"Attachments", "Part_Grip", {0}},       {"Attachments", "Part_Trigger", {0, 1, 3}},
        {"Attachments", "Part_Supp", {0, 1, 4}}, {"Attachments", "Part_Gas", {0, 1, 3, 4}},
        {"GearVests", "vestA", {0, 1}},          {"Consumables", "conMed", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RurozDetailPanel* p = ShopPanel(Entry(c.category, c.name));
        EXPECT_EQ(ActiveSlots(p), c.slots);
    }
    EXPECT_EQ(Text(ShopPanel(Entry("Consumables", "conFree")), "CosmeticText"),
              "CONSUMABLES DO NOT HAVE STATS");
    EXPECT_EQ(Text(ShopPanel(Entry("GearHelmets", "heavyPlate")), "CosmeticText"), "");
}

}  // namespace

namespace {

// A gun's panel with its preview against the guns the menu soldiers carry (soldiers 1 and 2: GunA,
// soldier 3: GunB, all without parts).
TEST_F(StatComparisonTest, AGunAgainstTheSoldiersGuns) {
    RurozSoldierMeshes::Create(nullptr);
    RurozDetailPanel* b = ShopPanel(Entry("Guns", "GunB"));
    b->LoadPreviewResource();
    ASSERT_NE(b->PreviewGun(), nullptr);
    EXPECT_EQ(ActiveSlots(b), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(Text(b, "DamageLabel"), "DAMAGE: 32.5");
    // Soldier 3 carries a GunB without the trigger the catalogue's GunB comes with, which is quieter.
    EXPECT_EQ(Text(b, "Soldier3/Comparison"), "DMG= ACC=\nROF= RNG= <color=green>NOI-</color>");
    // GunB is quieter and slower than soldier 1's GunA: "+" and "-" follow the value, the colour the gain.
    EXPECT_EQ(Text(b, "Soldier1/Comparison"),
              "<color=green>DMG+</color> <color=red>ACC-</color>\n<color=red>ROF+</color> "
              "<color=red>RNG-</color> <color=green>NOI-</color>");
    EXPECT_EQ(Text(b, "Soldier1/LastName"), "LAST1");
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Text(b, "ModSlotDiff" + std::to_string(k)), "");
    EXPECT_EQ(Text(b, "SpecialsLabel"), "NONE");

    b->ManClicked(1);
    EXPECT_EQ(Text(b, "DamageLabel"), "DAMAGE: 32.5 <color=green>(+2.50)</color>");
    EXPECT_EQ(Text(b, "Stat3/Description"), "+0.20 sec/shot");

    RurozDetailPanel* a = ShopPanel(Entry("Guns", "GunA"));
    a->LoadPreviewResource();
    a->ManClicked(3);
    EXPECT_EQ(Text(a, "Stat3/Description"), "-0.20 sec/shot");
    EXPECT_EQ(Text(a, "Stat1/Description"), "+6.00");
    a->ManClicked(1);
    EXPECT_EQ(Text(a, "DamageLabel"), "DAMAGE: 30.00");
    // The bonus block: the class's boost text, its share, and the class-only disclaimer.
    EXPECT_EQ(Text(a, "SpecialsLabel"), "First aid <color=green>(+10%)</color>");
    EXPECT_EQ(Text(a, "SpecialsDisclaimer"), "(MEDIC ONLY)");

    // The part-slot row against the compared soldier's gun: a slot only the shown gun has is a gain, one
    // only the soldier's gun has a loss.
    Gun* theirs = RurozSoldierMeshes::Instance()->GetSoldier(3)->gear.myGun.get();
    ASSERT_NE(theirs, nullptr);
    theirs->gripParent = {};
    a->PreviewGun()->sideRailParent = {};
    a->ManClicked(3);
    EXPECT_EQ(Text(a, "ModSlotDiff3"), "<color=green>(+)</color>") << "grip";
    EXPECT_EQ(Text(a, "ModSlotDiff0"), "<color=red>(-)</color>") << "side rail";
    EXPECT_EQ(Text(a, "ModSlotDiff1"), "");
    EXPECT_EQ(a->modSlotIcons[0]->color, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(a->modSlotIcons[3]->color, engine::Color::white());
}

}  // namespace
