#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gear.h"
#include "menus/WorkbenchFixture.h"
#include "menus/touch/squad/RurozColorSwatch.h"
#include "menus/touch/squad/RurozGearColorOption.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSoldierPreview.h"

using engine::Object;
using Type = EquipmentPiece::EquipmentType;

namespace {

class SoldierMeshesTest : public WorkbenchTest {};

TEST_F(SoldierMeshesTest, TheFourModelsAreBuiltOnceAndDressedFromTheRecords) {
    AddGun(11, "Prefab_SOPMOD", "opticACOG");
    RurozSaveDataSquaddie* soldier = RurozData::Instance()->GetSquaddie(1, 2);
    soldier->gunId = 11;
    soldier->helmet = "helmetBoonie";
    soldier->vest = "vestChestRig";
    OpenBench(11);
    RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance();
    ASSERT_NE(meshes, nullptr);
    meshes->ChangeSquad(1, false, false);
    PlayerCharacter* second = meshes->GetSoldier(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, meshes->characters[1].get());
    EXPECT_EQ(meshes->GetSoldier(0), nullptr);
    EXPECT_EQ(meshes->GetSoldier(5), nullptr);
    ASSERT_TRUE(second->myGun);
    EXPECT_EQ(second->myGun->gunIndex, 11);
    EXPECT_TRUE(second->myGun->sightsAttachment) << "the gun with its parts";
    ASSERT_NE(meshes->GetGear(2, Type::Helmet), nullptr) << engine::Log::TakeCapture();
    EXPECT_EQ(meshes->GetGear(2, Type::Helmet)->equipmentId, "helmetBoonie");
    EXPECT_NE(meshes->GetGear(2, Type::BodyArmor), nullptr);

    meshes->ChangeSquad(1, false, false);
    EXPECT_EQ(meshes->GetSoldier(2), second) << "the same squad is not rebuilt";
    meshes->ChangeSquad(1, false, true);
    EXPECT_NE(meshes->GetSoldier(2), second) << "unless forced";
    meshes->ChangeSquad(2, true, false);
    EXPECT_FALSE(meshes->GetSoldier(1)->myGun) << "creation mode leaves them undressed";
}

TEST_F(SoldierMeshesTest, AGearSwatchSelectsOnItsRowAndAPaletteSwatchTellsItsPanel) {
    struct Row : engine::Component, RurozSwatchRow {
        int selected = -1;
        void selectSwatch(int id) override { selected = id; }
    };
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    Object* holder = Object::Create("Swatches");
    auto* row = holder->AddComponent<Row>();
    RurozGearColorOption* option = RurozGearColorOption::Create(holder, "Option");
    option->myDetailPanelColors = engine::Ref<engine::Component>(row);
    option->colorID = 2;
    root->hasScrolled = true;
    option->OnClick();
    EXPECT_EQ(row->selected, -1) << "refused while the menu slides";
    root->hasScrolled = false;
    option->OnClick();
    EXPECT_EQ(row->selected, 2);
    option->selectMe();
    EXPECT_EQ(option->outline->color, RurozGearColorOption::kSelectedColor);
    EXPECT_EQ(option->outline->gameObject()->transform().localScale().x, 78);

    int told = -1;
    RurozColorSwatch* a = RurozColorSwatch::Create(holder, "A");
    RurozColorSwatch* b = RurozColorSwatch::Create(holder, "B");
    a->panel = [&](int id) { told = id; };
    a->otherSwatches = {engine::Ref<RurozColorSwatch>(b)};
    a->SetColor(2, 0);
    EXPECT_EQ(a->colorCount->text, "");
    a->SetColor(2, 3);
    EXPECT_EQ(a->colorCount->text, "3");
    b->SetOwned();
    a->OnClick();
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(b->outline->gameObject()->activeSelf()) << "an owned swatch keeps its outline";
    EXPECT_EQ(b->outline->color, b->ownedColor);
}

}  // namespace
