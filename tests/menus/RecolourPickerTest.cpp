/*
 * Checks recolouring from the equipment picker, where a piece is chosen, to the colour picker,
 * where its colour is set. Colours are stored in the gun's record as packed 0xRRGGBB numbers, with
 * 0 for the default. The colour picker writes each choice to the record at once and keeps the
 * colour it started from, so confirming leaves the record alone and cancelling writes the old
 * colour back. While a picker is open the menu's sliding is off, and the tests check that closing
 * gives it back.
 */
#include "menus/WorkbenchFixture.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/squad/RurozColorpicker.h"
#include "menus/touch/workbench/RurozEquipmentpicker.h"
#include "menus/touch/workbench/RurozFullscreenView.h"
#include "shell/LocStrings.h"

using Type = EquipmentPiece::EquipmentType;

namespace {

class RecolourPickerTest : public WorkbenchTest {};

TEST_F(RecolourPickerTest, AMissingGripAnswersNoAttachmentAndThePickerStaysOpen) {
    // No sight and no grip are given, so the gun has no part for the grip button to recolour.
    AddGun(5, "Prefab_SOPMOD");
    RurozUISlider* root = OpenBench(5);
    ASSERT_TRUE(Tap("ColorButton"));
    EXPECT_TRUE(RurozEquipmentpicker::IsActive());
    ASSERT_NE(RurozFullscreenView::ActiveInstance(), nullptr)
        << "the workbench picker opens with the full view";
    EXPECT_FALSE(root->enableSliding);
    EXPECT_FALSE(Shown("PickUniform")) << "clothing is a soldier's";

    ASSERT_TRUE(Tap("PickGrip"));
    ASSERT_TRUE(RurozMessageBox::IsOpen());
    EXPECT_EQ(Text("Header"), LocStrings::strings["noAttachment"]);
    EXPECT_EQ(Text("Label"), LocStrings::strings["youHaveNoGrip"]);
    EXPECT_TRUE(RurozEquipmentpicker::IsActive());
    EXPECT_FALSE(RurozColorpicker::IsActive());
    // The message is closed and given two frames to go before the next tap, which is meant for the
    // picker beneath it.
    RurozMessageBox::instance()->ClickOK();
    RunFrames(2);

    // The gun body never asks for a part.
    ASSERT_TRUE(Tap("PickGun"));
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    EXPECT_FALSE(RurozEquipmentpicker::IsActive());
    EXPECT_TRUE(RurozColorpicker::IsActive());
    EXPECT_EQ(Bench()->selectedEquipment, Type::Gun);
}

// The colour picker opens on the piece's stored colour (0 starts at black).
TEST_F(RecolourPickerTest, ThePickerOpensOnTheStoredColourOfTheChosenPiece) {
    // The colours are set before the bench opens. The optic gets none, so its case expects 0.
    RurozGunSaveInfo& gun = AddGun(5, "Prefab_SOPMOD", "opticRedDot", "gripVertical");
    gun.gripColor = 0x336699;
    gun.baseGunColor = 0x804020;
    OpenBench(5);
    struct Case {
        Type piece;
        int packed;
    };
    for (Case c : {Case{Type::Grip, 0x336699}, Case{Type::SightsOptics, 0}, Case{Type::Gun, 0x804020}}) {
        SCOPED_TRACE(int(c.piece));
        // This test does not tap "ColorButton", so it makes the picker the active instance itself
        // before showing it.
        RurozEquipmentpicker::Instance()->SetActiveInstance();
        RurozEquipmentpicker::Show(true, Bench(), nullptr);
        ASSERT_TRUE(RurozEquipmentpicker::Instance()->SetType(c.piece));
        RurozColorpicker* picker = RurozColorpicker::Instance();
        // Two values are compared: `startColor` is what a cancel restores, `CurrentColor` is what
        // the player sees. Both must pack back to exactly the stored number.
        EXPECT_EQ(RurozColorpicker::ColorToInt(picker->startColor), c.packed);
        EXPECT_EQ(RurozColorpicker::ColorToInt(picker->CurrentColor()), c.packed) << "the star shows it";
        // Hiding without a confirm counts as a cancel. The frames let the picker finish closing
        // before the next piece opens it again.
        RurozColorpicker::Hide();
        RunFrames(30);
    }
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(5)->gripColor, 0x336699) << "cancelling restores each piece";
}

TEST_F(RecolourPickerTest, TheDefaultSwatchStoresZeroAndAnotherSwatchItsColourThenConfirmLeavesFullScreen) {
    AddGun(5, "Prefab_SOPMOD", "", "gripVertical");
    RurozUISlider* root = OpenBench(5);
    ASSERT_TRUE(Tap("ColorButton"));
    ASSERT_TRUE(Tap("PickGrip"));
    ASSERT_TRUE(RurozColorpicker::IsActive());
    RunFrames(30);  // the picker grows in
    ASSERT_TRUE(Tap("Swatch3"));
    RunFrames(1);
    // The colour is in the record before any confirm. It is read back rather than written out
    // here, so the test does not depend on the palette.
    const int chosen = RurozSaveDataGuns::GunSave().Find(5)->gripColor;
    EXPECT_GT(chosen, 0);
    ASSERT_TRUE(Tap("Swatch0"));
    RunFrames(1);
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(5)->gripColor, 0) << "the default colour";
    // Picked again so that confirming has a colour other than the default to keep; a cancel would
    // bring back the starting one.
    ASSERT_TRUE(Tap("Swatch3"));
    ASSERT_TRUE(Tap("ConfirmButton"));
    RunFrames(30);
    EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(5)->gripColor, chosen);
    EXPECT_EQ(RurozFullscreenView::ActiveInstance(), nullptr);
    EXPECT_FALSE(RurozColorpicker::IsActive());
    EXPECT_TRUE(root->enableSliding);
}

TEST_F(RecolourPickerTest, OneBackPressClosesThePickerAndTheFullScreenViewAndStaysOnTheWorkbench) {
    AddGun(5, "Prefab_SOPMOD");
    RurozUISlider* root = OpenBench(5);
    ASSERT_TRUE(Tap("ColorButton"));
    ASSERT_TRUE(RurozEquipmentpicker::IsActive());
    RunFrames(1);
    ASSERT_TRUE(Tap("BackButton"));
    EXPECT_FALSE(RurozEquipmentpicker::IsActive());
    EXPECT_EQ(RurozFullscreenView::ActiveInstance(), nullptr);
    EXPECT_TRUE(root->enableSliding);
    // One press closes the picker and the full view together, and is not also taken as leaving the
    // workbench.
    EXPECT_EQ(root->GetCurrPanel(), "WorkbenchDetailsPanel");

    // The colour picker: cancelled, it hands the start colour back.
    Bench()->selectedEquipment = Type::Gun;
    RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(5);
    gun->baseGunColor = 0x204060;
    RurozEquipmentpicker::Show(true, Bench(), nullptr);
    ASSERT_TRUE(RurozEquipmentpicker::Instance()->SetType(Type::Gun));
    RurozColorpicker::Instance()->SetColor(engine::Color::red());
    // Red packs to 0xFF0000 and reaches the record at once, so the Back press below has something
    // to undo.
    EXPECT_EQ(gun->baseGunColor, 0xFF0000);
    RunFrames(1);
    ASSERT_TRUE(Tap("BackButton"));
    EXPECT_EQ(gun->baseGunColor, 0x204060);
    EXPECT_EQ(root->GetCurrPanel(), "WorkbenchDetailsPanel");
}

TEST_F(RecolourPickerTest, ASoldiersPickerKeepsSlidingAsItFoundIt) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    // The picker must put back the value it found and not simply switch sliding on: off before
    // gives off after, and on before gives off while open, then on.
    root->enableSliding = false;
    RurozEquipmentpicker::Show(true, 2, nullptr);
    RurozEquipmentpicker::Show(false, 2, nullptr);
    EXPECT_FALSE(root->enableSliding);
    root->enableSliding = true;
    RurozEquipmentpicker::Show(true, 2, nullptr);
    EXPECT_FALSE(root->enableSliding);
    RurozEquipmentpicker::Show(false, 2, nullptr);
    EXPECT_TRUE(root->enableSliding);
}

}  // namespace
