// Every page of the desktop front-end as the player meets it, at 1280 x 720 and 1024 x 768: no text past the
// screen's edge or over another, no sprite without a name, no button showing only its plate.
#include <gtest/gtest.h>

#include "../menus/DesktopMenuFixture.h"
#include "engine/ui/UiLayoutCheck.h"
#include "engine/ui/UiRoot.h"

namespace {

struct Size {
    int width, height;
};

class DesktopLayoutCheck : public DesktopMenuTest, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        DesktopMenuTest::SetUp();
        engine::UiRoot::SetScreenSize(GetParam().width, GetParam().height);
    }
    static std::string Check(const std::string& screen) {
        RunFrames(40);  // the page's fade in
        std::vector<std::string> b = engine::UiLayoutCheck::Breaches();
        return b.empty() ? "" : engine::UiLayoutCheck::Report(screen, b) + "\n";
    }
};

TEST_P(DesktopLayoutCheck, EveryPage) {
    HaveSquad();
    PCMenuListManager* list = OpenDesktop();
    ASSERT_TRUE(list);
    std::string report = Check("the first page");
    PCMenuManager* pages = PCMenuManager::instance();
    ASSERT_TRUE(pages);
    for (size_t i = 0; i < pages->pcMenus.size(); ++i) {
        PCMenu* page = pages->PageAt(int(i));
        if (!page) continue;
        PCMenuManager::activateMenu(page, 0, "");
        EXPECT_EQ(ActivePage(), page->gameObject()->name());
        report += Check(page->gameObject()->name());
    }
    EXPECT_TRUE(report.empty()) << report;
}

// The desktop's question box, as the side menu's "New Squad" asks it once a squad is made.
TEST_P(DesktopLayoutCheck, TheQuestionBox) {
    ASSERT_TRUE(OpenDesktop());
    ASSERT_NO_FATAL_FAILURE(CreateSquad(1));
    ASSERT_TRUE(Press("SQUADS"));
    RurozData::Instance()->Silver(500);
    ASSERT_TRUE(Press(PCMenuListManager::kNewSquad));
    ASSERT_TRUE(Shown("PopupBody"));
    const std::string report = Check("the new squad question");
    EXPECT_TRUE(report.empty()) << report;
}

std::string SizeName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopLayoutCheck, ::testing::Values(Size{1280, 720}, Size{1024, 768}),
                         SizeName);

}  // namespace
