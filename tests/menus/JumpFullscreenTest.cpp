#include <gtest/gtest.h>

#include "menus/WorkbenchFixture.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/workbench/RurozFullscreenView.h"

namespace {

class JumpFullscreenTest : public WorkbenchTest {};

// While the full-screen view is open the menu stays still: a jump made to close it (the header's) closes
// the view and jumps, any other jump does nothing.
TEST_F(JumpFullscreenTest, OnlyAJumpThatClosesTheViewGoesOnWhileItIsOpen) {
    AddGun(5, "Prefab_SOPMOD");
    RurozUISlider* root = OpenBench(5);
    auto* plain = engine::Object::Create("PlainJump")->AddComponent<RurozJumpToEvent>();
    plain->panelName = "MarketPanel";
    auto* header = engine::Object::Find("LabelButton3")->GetComponent<RurozJumpToEvent>();
    ASSERT_TRUE(header->disableFullscreenOnJump);
    ASSERT_EQ(header->panelName, "MarketPanel");

    ASSERT_TRUE(Tap("FullscreenOnButton"));
    RunFrames(2);
    RurozFullscreenView* view = RurozFullscreenView::ActiveInstance();
    ASSERT_NE(view, nullptr);
    plain->OnClick();
    Settle();
    EXPECT_TRUE(view->isFullscreen);
    EXPECT_EQ(root->GetCurrPanel(), "WorkbenchDetailsPanel");

    header->OnClick();
    Settle();
    EXPECT_FALSE(view->isFullscreen);
    EXPECT_EQ(RurozFullscreenView::ActiveInstance(), nullptr);
    EXPECT_TRUE(root->enableSliding);
    EXPECT_EQ(root->GetCurrPanel(), "MarketPanel");
}

}  // namespace
