#include <gtest/gtest.h>

#include <string>

#include "SquadMainFixture.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gear.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"

namespace {

using Type = EquipmentPiece::EquipmentType;

// A soldier's clothing recoloured from his loadout: the colour picker opens on the piece's stored colour,
// every change shows on his figure and is stored, and the default swatch puts the piece back on its own
// colour (stored as 0), which is not the workbench gun's.
class ClothingColourTest : public SquadMainTest {
protected:
    void SetUp() override {
        SquadMainTest::SetUp();
        HaveSquad(1);
        for (int k = 1; k <= 4; ++k) {
            Soldier(1, k)->helmet = "helmetOpsCore";
            GiveGun(Soldier(1, k), k, "Prefab_SOPMOD", "Gun");
        }
        Soldier(1, 2)->helmetColor = 0x3366CC;
    }
    // The colour of the first renderer of the helmet soldier 2's figure wears.
    static engine::Color HelmetColour() {
        Gear* helmet =
            RurozSoldierMeshes::GearOn(*RurozSoldierMeshes::Instance()->GetSoldier(2), Type::Helmet);
        EXPECT_NE(helmet, nullptr);
        if (!helmet) return {};
        for (engine::Renderer* r : helmet->gameObject()->GetComponentsInChildren<engine::Renderer>())
            if (r->material()) return r->material()->color();
        return {};
    }
};

TEST_F(ClothingColourTest, TheHelmetIsRecolouredFromTheLoadout) {
    RurozUISlider* root = OpenMenu();
    Show("LoadoutPanel2");
    ASSERT_TRUE(TapIn("LoadoutPanel2", "ClothingColourButton"));
    ASSERT_TRUE(RurozEquipmentpicker::IsActive());
    EXPECT_FALSE(MenuTest::Shown("PickGrip")) << "a soldier's clothing, not the gun's parts";
    EXPECT_FALSE(root->enableSliding);
    ASSERT_TRUE(Tap("PickHelmet"));
    RurozColorpicker* picker = RurozColorpicker::Instance();
    ASSERT_TRUE(RurozColorpicker::IsActive());
    EXPECT_EQ(RurozColorpicker::ColorToInt(picker->startColor), 0x3366CC) << "it opens on the stored colour";
    EXPECT_EQ(Soldier(1, 2)->helmetColor, 0x3366CC) << "opening changes nothing";

    picker->SetColor(engine::Color(1, 0.5f, 0, 1));
    const int orange = Soldier(1, 2)->helmetColor;
    EXPECT_NE(orange, 0x3366CC);
    EXPECT_EQ(RurozColorpicker::ColorToInt(HelmetColour()), orange) << "the figure shows it at once";
    Soldier(1, 2)->Load();
    EXPECT_EQ(Soldier(1, 2)->helmetColor, orange) << "and it is stored";

    // The default swatch is plain (not the workbench gun's) and puts the helmet on its own colour.
    picker->UpdateSwatchColors();
    ASSERT_FALSE(picker->swatchList.empty());
    auto* defaultSwatch = RurozHelper::GetComponent<engine::Sprite>(picker->swatchList[0].get(), "Color");
    ASSERT_NE(defaultSwatch, nullptr);
    EXPECT_EQ(defaultSwatch->color, engine::Color::white());
    picker->TapSwatch(0);
    EXPECT_EQ(Soldier(1, 2)->helmetColor, 0);
    EXPECT_NE(RurozColorpicker::ColorToInt(HelmetColour()), orange);
}

}  // namespace
