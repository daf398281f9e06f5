/*
 * The message box of the open menu is tested through its static Show and ShowPanel and the buttons
 * a player would press. It covers where the buttons stand, how a price follows from quantity, cost
 * and multiplier, and when the actions run compared with the closing of the box. Quantity, limit
 * and multiplier are static and shared by all showings, so a test that wants its own values sets
 * them after the box is shown.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "campaign/RurozListDataItem.h"
#include "menus/touch/RurozMessageBox.h"

using engine::Object;

namespace {

// The menu scene's box, priced against an item of cost 60 with 100 silver.
class MessageBoxTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        HaveSquad();
        root = OpenMenu();
        RurozData::Instance()->Silver(100);
        item = Object::Create("Thing")->AddComponent<RurozListDataItem>();
        item->silverCost = 60;
    }
    static float X(const std::string& name) {
        return Object::FindIncludingInactive(name)->transform().localPosition().x;
    }
    // Offers one of the item, with no cancel action and no going back. With pricing false the box
    // opens without its purchase part.
    static void Price(RurozListDataItem* item, bool pricing = true) {
        RurozMessageBox::Show(
            "Buy", "Sure?", RurozMsg::OKCancel, [] { ++oks; }, "BUY", nullptr, "NO", item, 1, false, pricing);
    }
    // Static because the callback in Price captures nothing. It keeps its value from one test to
    // the next, so tests that read it set it to 0 first.
    static inline int oks = 0;
    RurozUISlider* root = nullptr;
    RurozListDataItem* item = nullptr;
};

TEST_F(MessageBoxTest, TheStylePlacesItsButtons) {
    struct Case {
        RurozMsg style;
        bool ok, cancel;
        float okX, cancelX;
    };
    // A single button stands in the centre at 0; a pair is spread evenly to -148 and 148.
    for (const Case& c :
         {Case{RurozMsg::OKOnly, true, false, 0, 0}, Case{RurozMsg::OKCancel, true, true, -148, 148},
          Case{RurozMsg::CancelOnly, false, true, 0, 0}}) {
        RurozMessageBox::ShowPanel("H", "T", c.style, "", "OK", "", "CANCEL");
        EXPECT_EQ(Shown("OKButton"), c.ok);
        EXPECT_EQ(Shown("CancelButton"), c.cancel);
        // Positions are compared only for buttons that are shown, so the zeros given for hidden
        // ones carry no meaning.
        if (c.ok) {
            EXPECT_FLOAT_EQ(X("OKButton"), c.okX);
        }
        if (c.cancel) {
            EXPECT_FLOAT_EQ(X("CancelButton"), c.cancelX);
        }
        EXPECT_FALSE(Shown("PurchaseStuff")) << "no item, no price";
    }
}

TEST_F(MessageBoxTest, OKRefusesWhileThePlayerCannotPay) {
    oks = 0;
    Price(item);
    EXPECT_EQ(Text("OKLabel"), "<color=#f26f21ff>BUY</color>");
    EXPECT_EQ(Text("SilverCost"), "60");
    EXPECT_EQ(Text("Amount"), "1");
    RurozMessageBox* box = RurozMessageBox::instance();
    // Two cost 2 x 60 = 120, more than the 100 silver owned, so the label turns grey and OK
    // refuses until the quantity is back at 1.
    box->ButtonPressed("RightArrow");
    EXPECT_EQ(RurozMessageBox::currQty, 2);
    EXPECT_EQ(Text("SilverCost"), "120");
    EXPECT_EQ(Text("OKLabel"), "<color='grey'>BUY</color>");
    ASSERT_TRUE(Tap("OKButton"));
    EXPECT_TRUE(RurozMessageBox::IsOpen()) << "too little silver: nothing happens";
    EXPECT_EQ(oks, 0);
    box->ButtonPressed("LeftArrow");
    ASSERT_TRUE(Tap("OKButton"));
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    EXPECT_TRUE(root->enableSliding);
    EXPECT_EQ(box->itemToBuy, item) << "kept after the box closed";
}

TEST_F(MessageBoxTest, SellingPricesAtTheMultiplierWithinItsLimits) {
    oks = 0;
    Price(item);
    RurozMessageBox* box = RurozMessageBox::instance();
    // These come after Price because showing a box puts the limit back: the second Price below
    // reaches 98, not 3.
    RurozMessageBox::restrictIfPoor = false;
    RurozMessageBox::maxQty = 3;
    RurozMessageBox::moneyMultiplier = 0.25f;
    // Five steps up from 1 stop at the limit of 3, priced at 3 x 60 x 0.25 = 45. Back at 1 the
    // price is 60 x 0.25 = 15.
    for (int i = 0; i < 5; ++i) box->ChangeQuantity(1);
    EXPECT_EQ(RurozMessageBox::currQty, 3);
    EXPECT_EQ(Text("SilverCost"), "45");
    box->ChangeQuantity(-1);
    box->ChangeQuantity(-1);
    box->ChangeQuantity(-1);
    EXPECT_EQ(RurozMessageBox::currQty, 1) << "never below 1";
    EXPECT_EQ(Text("SilverCost"), "15");
    EXPECT_EQ(Text("OKLabel"), "<color=#f26f21ff>BUY</color>");
    box->ClickOK();
    EXPECT_EQ(oks, 1);

    Price(item);
    for (int i = 0; i < 120; ++i) box->ChangeQuantity(1);
    EXPECT_EQ(RurozMessageBox::currQty, 98) << "98 at most";

    // An item sold singly still shows its price part, but without the arrow and the amount.
    item->multiPurchase = false;
    Price(item);
    EXPECT_TRUE(Shown("PurchaseStuff"));
    EXPECT_FALSE(Shown("LeftArrow"));
    EXPECT_EQ(Text("Amount"), "");
    Price(item, false);
    EXPECT_FALSE(Shown("PurchaseStuff"));
}

TEST_F(MessageBoxTest, CancelRunsItsActionAfterClosingAndOKWithBackGoesOneTabBack) {
    // Leaves the main tab on the stack, so that there is a tab to go back to.
    root->ScrollTo("SettingsPanel");
    Settle();
    bool reopened = false;
    RurozMessageBox::Show(
        "A", "", RurozMsg::OKCancel, nullptr, "OK",
        [&] {
            reopened = true;
            RurozMessageBox::ShowPanel("B", "", RurozMsg::OKOnly, "", "OK", "", "");
        },
        "NO", nullptr, 0, true, true);
    // The box closes first and runs the cancel action second. In the other order the closing would
    // take down box B, which the action has just shown.
    RurozMessageBox::instance()->ClickCancel();
    EXPECT_TRUE(reopened);
    EXPECT_TRUE(RurozMessageBox::IsOpen()) << "a box shown from the cancel action stays open";
    EXPECT_EQ(Text("Header"), "B");
    EXPECT_EQ(root->GetCurrTab(), "SettingsTab") << "cancel never goes back";

    // Both boxes are shown with going back switched on; only OK acts on it, and it returns from
    // the settings to the main tab.
    RurozMessageBox::Show("C", "", RurozMsg::OKOnly, nullptr, "OK", nullptr, "", nullptr, 0, true, true);
    RurozMessageBox::instance()->ClickOK();
    Settle();
    EXPECT_EQ(root->GetCurrTab(), "MainTab");
}

}  // namespace
