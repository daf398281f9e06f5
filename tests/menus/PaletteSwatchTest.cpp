#include <gtest/gtest.h>

#include <string>

#include "ItemListFixture.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataGuns.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/equip/RurozEquipEvent.h"

namespace {

// A gun's shop panel offers the palette: the swatch chosen reaches the buy button, and the gun bought has
// its body in that colour; bought without a swatch chosen it keeps its own.
class PaletteSwatchTest : public ShopTest {
protected:
    static bool TapIn(engine::Object* panel, const std::string& widget) {
        auto* w = RurozHelper::GetComponent<engine::Widget>(panel, widget);
        auto center = w ? w->ScreenCenter() : std::nullopt;
        if (!center) return false;
        UiDriver::TapAt(*center);
        Settle();
        return true;
    }
    // Buys the first gun of the shop's grid from its panel, tapping swatch `swatch` first (-1: none); the
    // colour of the new gun's body.
    static int BuyGun(int swatch) {
        RurozUISlider* root = RurozUISlider::Instance();
        root->ScrollTo("ShopGunsPanel");
        Settle();
        RunFrames(1);
        EXPECT_TRUE(Tap("ShopGunsCard0"));
        engine::Object* panel = engine::Object::Find(root->GetCurrPanel());
        EXPECT_NE(panel, nullptr);
        if (!panel) return -100;
        if (swatch >= 0) {
            EXPECT_TRUE(TapIn(panel, "ColorSwatch" + std::to_string(swatch)));
            EXPECT_EQ(panel->GetComponent<RurozDetailPanel>()->selectedColor(), swatch);
        }
        const int before = RurozSaveDataGuns::highestGunIndex();
        EXPECT_TRUE(TapIn(panel, "PurchasableButton"));
        EXPECT_TRUE(RurozMessageBox::IsOpen());
        EXPECT_TRUE(Tap("OKButton"));
        const int made = RurozSaveDataGuns::highestGunIndex();
        EXPECT_EQ(made, before + 1);
        RurozGunSaveInfo* gun = RurozSaveDataGuns::GunSave().Find(made);
        return gun ? gun->baseGunColor : -100;
    }
};

TEST_F(PaletteSwatchTest, AGunIsBoughtInThePaletteColourChosen) {
    HaveSquad(1);
    RurozData::Instance()->Silver(100000);
    OpenMenu();
    EXPECT_EQ(BuyGun(-1), 0) << "no swatch chosen: the gun's own colour";
    EXPECT_EQ(BuyGun(3), engine::Color::ToInt(RurozListDataItem::colors[3]));
    // The swatch shows its palette colour.
    engine::Object* swatch = engine::Object::Find("ColorSwatch2");
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(RurozHelper::GetComponent<engine::Sprite>(swatch, "Background")->color,
              RurozListDataItem::colors[2]);
}

}  // namespace
