/*
 * The menu root's navigation is tested on small layouts made in the tests instead of the real menu
 * scene. Root creates the tabs and their panels, and the tests then move through them with
 * ScrollTo, TabBack or injected touches and keys. A move takes frames, so Settle runs until no tab
 * scrolls by itself before a resting position is read. The history lives in tabStack as tab
 * numbers, which are positions in the layout counted from 0; several tests write it and tabCurr
 * directly to start from an exact state.
 */
#include <gtest/gtest.h>

#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquad.h"
#include "engine/core/ObjectDocument.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/store/IntegrityStore.h"
#include "menus/touch/RurozUISlider.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"

using engine::Input;
using engine::InputEvent;
using engine::Object;

namespace {

// A root over tabs of empty panels 2048 apart, on the 1280 x 720 headless screen (0.9375 pixels a unit).
class MenuRootTest : public EngineTest {
protected:
    // The log capture is started last, so what the registrations log is not in it.
    void SetUp() override {
        EngineTest::SetUp();
        engine::IntegrityStore::SetSecret("menu tests");
        RegisterShellServices();
        RegisterCampaign();
        engine::ObjectDocument::SetSource(
            [](const std::string& path) { return engine::Resources::LoadJson(path); });
        engine::Log::StartCapture();
    }
    // Panel i of a tab sits at x = i x 2048, so a third panel is at 4096. The tab objects must all
    // be in tabObjects before BuildTabs turns them into tabs.
    RurozUISlider* Root(const std::vector<std::pair<std::string, std::vector<std::string>>>& layout) {
        root = Object::Create("Root")->AddComponent<RurozUISlider>();
        for (const auto& [tabName, panels] : layout) {
            Object* tab = Object::Create(tabName);
            for (size_t i = 0; i < panels.size(); ++i)
                Object::Create(panels[i], tab)->transform().setLocalPosition({float(i) * 2048, 0, 0});
            root->tabObjects.push_back(tab);
        }
        root->BuildTabs();
        return root;
    }
    // Marks the first squad as created in the save data. It relies on RegisterCampaign having run,
    // since the save is used without a check that it exists.
    static void HaveSquad() {
        dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad1"))->isCreated = true;
    }
    // Runs frames until no tab is scrolling by itself. It gives up after 600 frames, 10 s, without
    // failing; the expectations after it then show that the menu did not arrive. Root must have
    // been called before.
    void Settle() {
        for (int i = 0; i < 600; ++i) {
            bool moving = false;
            for (auto& t : root->tabs) moving = moving || t->autoScroll;
            if (!moving) return;
            RunFrames(1);
        }
    }
    // Positions are in screen pixels, with y fixed at half the height of 720; only movement along
    // x matters in these tests.
    static void Pointer(InputEvent::Type type, float x) { Input::Inject({type, {x, 360}}); }

    RurozUISlider* root = nullptr;
};

TEST_F(MenuRootTest, ATabSwitchStacksTheTabLeftAndGoingBackSkipsTheOneJustLeft) {
    HaveSquad();
    // The tabs are numbered 0 for MainTab, 1 for A and 2 for B.
    Root({{"MainTab", {"MainPanel"}}, {"A", {"PanelA"}}, {"B", {"PanelB"}}});
    EXPECT_EQ(root->GetCurrTab(), "MainTab");
    EXPECT_FALSE(root->ScrollToTab(0)) << "already current";
    EXPECT_TRUE(root->tabStack.empty());
    root->ScrollTo("PanelA");
    root->ScrollTo("PanelB");
    // Each switch stacks the tab being left: 0 on the way to A, 1 on the way to B. The current
    // tab, 2, is not on the stack itself.
    EXPECT_EQ(root->tabStack, (std::vector<int>{0, 1}));
    // Moving to a lower tab drops every entry above the topmost one not greater than the target.
    root->tabStack = {0, 2, 1, 2};
    // Going from 2 to 1, the last entry 2 is dropped and the 1 below it stops the search, giving
    // {0, 2, 1}. Stacking the tab left, 2, restores the same four entries.
    root->tabCurr = 2;
    root->ScrollToTab(1);
    EXPECT_EQ(root->tabStack, (std::vector<int>{0, 2, 1, 2}));
    // Here both entries of 2 are above the target 1, so only {0} is kept, and stacking the tab
    // left gives {0, 2}.
    root->tabStack = {0, 2, 2};
    root->tabCurr = 2;
    root->ScrollToTab(1);
    EXPECT_EQ(root->tabStack, (std::vector<int>{0, 2}));

    // [main, A] with B current: back to A leaves [main, A]; again skips A and lands on main, [main]; then
    // the empty stack leads to the main panel.
    root->tabStack = {0, 1};
    root->tabCurr = 2;
    root->TabBack();
    EXPECT_EQ(root->GetCurrTab(), "A");
    EXPECT_EQ(root->tabStack, (std::vector<int>{0, 1}));
    root->TabBack();
    EXPECT_EQ(root->GetCurrTab(), "MainTab");
    EXPECT_EQ(root->tabStack, (std::vector<int>{0}));
    Settle();
    EXPECT_FALSE(root->CanTabBack()) << "on the main panel with one entry";
    // CanTabBack being false does not block the call: it still empties the stack and stays on the
    // main panel.
    root->TabBack();
    EXPECT_TRUE(root->tabStack.empty());
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel");
    // The tab left slides out and hides once its scroll ends; the new one rests on the centre line.
    EXPECT_FALSE(root->GetTab("B")->active);
    EXPECT_FLOAT_EQ(root->GetTab("MainTab")->offset.y, -5);
}

TEST_F(MenuRootTest, TheSkipRulesKeepOrdinaryTabsOutOfTheRecruitment) {
    // curr is the tab the player is on, prev the one found on the stack, and skip whether going
    // back must pass over prev.
    struct Case {
        const char* curr;
        const char* prev;
        bool skip;
    };
    // A tab is not its own predecessor, and the confirmation tab is passed over in both cases.
    // Creation tabs are passed over from an ordinary tab; among themselves 3 may go back to 2, but
    // 1 may not go back to 2.
    for (const Case& c :
         {Case{"MainTab", "MainTab", true}, Case{"MainTab", "SquadConfirmationTab", true},
          Case{"SquadCreationTab3", "SquadConfirmationTab", true}, Case{"MainTab", "SquadCreationTab2", true},
          Case{"SquadCreationTab3", "SquadCreationTab2", false},
          Case{"SquadCreationTab1", "SquadCreationTab2", true}, Case{"SquadCreationTab1", "MainTab", false},
          Case{"MainTab", "CampaignTab", false}}) {
        EXPECT_EQ(RurozUISlider::shouldSkipPreviousTab(c.curr, c.prev), c.skip) << c.curr << " <- " << c.prev;
    }
    Root({{"MainTab", {"MainPanel"}}});
    // Only equal neighbours are merged: the last 3 stays because a 5 stands between it and the
    // first. The numbers need not belong to real tabs, as the layout has just one.
    root->tabStack = {3, 3, 5, 5, 3};
    root->CleanupTabStack();
    EXPECT_EQ(root->tabStack, (std::vector<int>{3, 5, 3}));
    root->tabStack = {4};
    root->CleanupTabStack();
    EXPECT_EQ(root->tabStack, (std::vector<int>{4}));
    root->tabStack = {2};
    root->TabBackTwice();
    EXPECT_EQ(root->tabStack, (std::vector<int>{2})) << "fewer than two entries: only the main panel";
}

TEST_F(MenuRootTest, AShortTouchLeavesButtonsActiveAndALongDragSlidesAndSnapsToTheNextPanel) {
    Root({{"MainTab", {"P0", "P1", "P2"}}});
    RunFrames(1);
    // 80 units (75 pixels) from the press: not a slide, and the tab does not follow.
    Pointer(InputEvent::Type::PointerDown, 900);
    RunFrames(1);
    Pointer(InputEvent::Type::PointerMove, 825);
    RunFrames(1);
    EXPECT_TRUE(root->NotScrolling());
    EXPECT_FLOAT_EQ(root->CurrTab()->offset.x, 0);
    Pointer(InputEvent::Type::PointerUp, 825);
    RunFrames(1);
    Settle();
    EXPECT_EQ(root->GetCurrPanel(), "P0");

    // Past 100 units it slides; released while still moving left, it goes on to the next panel.
    Pointer(InputEvent::Type::PointerDown, 1200);
    RunFrames(1);
    // The finger moves 50 pixels a frame. At the release it has covered 550 pixels, about 587
    // units and less than half of 2048, so it is the movement and not the nearest panel that leads
    // to P1.
    for (float x = 1150; x >= 700; x -= 50) {
        Pointer(InputEvent::Type::PointerMove, x);
        RunFrames(1);
    }
    EXPECT_FALSE(root->NotScrolling()) << "every button refuses until the next press";
    Pointer(InputEvent::Type::PointerUp, 650);
    RunFrames(1);
    Settle();
    EXPECT_EQ(root->GetCurrPanel(), "P1");
    // A tab is moved against its panels: P1 at x = 2048 is in view when the offset is -2048.
    EXPECT_FLOAT_EQ(root->CurrTab()->offset.x, -2048);

    // A drag never takes the view past either end.
    Pointer(InputEvent::Type::PointerDown, 100);
    RunFrames(1);
    // Offsets are 0 at the first panel and negative beyond it, down to -width, so a drag to the
    // right must stop at 0 at the latest.
    for (float x = 300; x <= 1250; x += 50) {
        Pointer(InputEvent::Type::PointerMove, x);
        RunFrames(1);
        EXPECT_LE(root->CurrTab()->offset.x, 0);
    }
    Pointer(InputEvent::Type::PointerUp, 1250);
    RunFrames(1);
    Settle();
    EXPECT_GE(root->CurrTab()->offset.x, -root->CurrTab()->width);
}

TEST_F(MenuRootTest, WhileSlidingIsOffNothingMovesAndAnAutomaticScrollWaits) {
    Root({{"MainTab", {"P0", "P1"}}});
    RunFrames(1);
    root->ScrollTo("P1");
    RunFrames(5);
    // The scroll is caught halfway, and its position is kept to show that it does not move at all
    // while sliding is off.
    float x = root->CurrTab()->offset.x;
    EXPECT_LT(x, 0);
    root->enableSliding = false;
    // NotScrolling is also false while sliding is off, so buttons that ask it refuse then too.
    EXPECT_FALSE(root->NotScrolling());
    Input::Inject({InputEvent::Type::KeyDown, {}, 0, 0, engine::KeyCode::RightArrow});
    RunFrames(10);
    EXPECT_FLOAT_EQ(root->CurrTab()->offset.x, x);
    // The key is released before sliding comes back, so the rest of the way to P1 is made by the
    // waiting scroll alone.
    Input::Inject({InputEvent::Type::KeyUp, {}, 0, 0, engine::KeyCode::RightArrow});
    root->enableSliding = true;
    RunFrames(1);
    Settle();
    EXPECT_EQ(root->GetCurrPanel(), "P1");
}

TEST_F(MenuRootTest, AJumpToAnUnknownPanelIsLoggedAndChangesNothing) {
    // The layout hands over nothing but names, so whether a tab slides has to follow from them.
    Root({{"MainTab", {"P0"}}, {"WorkbenchAttachmentsTab", {"Grips", "Optics"}}});
    root->ScrollTo("Nowhere");
    EXPECT_TRUE(engine::Log::CaptureContains("Unable to find panel by name of Nowhere"));
    EXPECT_EQ(root->GetCurrTab(), "MainTab");
    EXPECT_TRUE(root->tabStack.empty());
    // A tab that does not slide shows only the panel jumped to.
    root->ScrollTo("Optics");
    EXPECT_FALSE(Object::FindIncludingInactive("Grips")->activeSelf());
    EXPECT_TRUE(Object::FindIncludingInactive("Optics")->activeInHierarchy());
    EXPECT_FALSE(root->GetTab("WorkbenchAttachmentsTab")->allowsSliding);
}

}  // namespace
