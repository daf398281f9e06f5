/*
 * Exercises the tip line of the loading screen through a label put together as the scene has it.
 * ShowTip builds the object and hands back its label, whose text the tests then read. The two tip
 * lists are static members of LoadScreenTip and keep what they first loaded, so a test sets its
 * overrides and region before its first ShowTip, while the level is looked at again for each new
 * label.
 */
#include "StartUpTest.h"
#include "engine/data/TextLines.h"
#include "engine/ui/Label.h"

namespace {

class LoadScreenTipTest : public StartUpTest {
protected:
    // A label carrying the tip component, as the loading scene has it.
    static engine::Label* ShowTip(const std::string& sceneText = "scene text") {
        engine::Object* o = engine::Object::Create("Tip");
        // The object stays inactive while it is assembled, so the tip component starts only once
        // the label already holds its scene text.
        o->SetActive(false);
        auto* label = o->AddComponent<engine::Label>();
        label->text = sceneText;
        o->AddComponent<LoadScreenTip>();
        o->SetActive(true);
        return label;
    }
};

TEST_F(LoadScreenTipTest, ReadsBothListsOnceKeepingEmptyLinesAndBreakingAtNl) {
    // The marker inside the first line becomes a line break, the doubled newline leaves an empty
    // tip, and the closing newline adds no fourth entry.
    engine::Resources::SetOverride("loadScreenGameTips_en",
                                   "Cover first.(nl)Then move.\n\nStack on the door.\n");
    engine::Resources::SetOverride("loadScreenMenuTips_en", "Buy a suppressor.");
    ShowTip();
    ASSERT_TRUE(LoadScreenTip::gameTips && LoadScreenTip::menuTips);
    EXPECT_EQ(*LoadScreenTip::gameTips,
              (std::vector<std::string>{"Cover first.\nThen move.", "", "Stack on the door."}));
    EXPECT_EQ(*LoadScreenTip::menuTips, (std::vector<std::string>{"Buy a suppressor."}));

    engine::Resources::SetOverride("loadScreenMenuTips_en", "changed");
    ShowTip();
    EXPECT_EQ(*LoadScreenTip::menuTips, (std::vector<std::string>{"Buy a suppressor."}))
        << "kept for the process";
}

TEST_F(LoadScreenTipTest, MenuTipsOnTheWayToTheMenuGameTipsOtherwise) {
    engine::Resources::SetOverride("loadScreenGameTips_en", "game tip");
    engine::Resources::SetOverride("loadScreenMenuTips_en", "menu tip");
    LoadScreen::levelToLoad = LoadScreen::menuLevel;
    EXPECT_EQ(ShowTip()->text, "menu tip");
    // Both lists are loaded by now; only the level changes, so the choice between them is made per
    // label.
    LoadScreen::levelToLoad = "KillHouse01";
    EXPECT_EQ(ShowTip()->text, "game tip");
}

TEST_F(LoadScreenTipTest, AnEmptyOrMissingListLeavesTheScenesText) {
    engine::Resources::SetOverride("loadScreenGameTips_en", "");
    LocStrings::region = "xx";  // no menu tips in this region
    LoadScreen::levelToLoad = "KillHouse01";
    EXPECT_EQ(ShowTip("keep me")->text, "keep me");
    LoadScreen::levelToLoad = LoadScreen::menuLevel;
    EXPECT_EQ(ShowTip("keep me too")->text, "keep me too");
    EXPECT_TRUE(engine::Log::CaptureContains("no tip resource loadScreenMenuTips_xx"));
}

// The shipped tips: a few dozen of each, none empty, each short enough to read during a load.
TEST_F(LoadScreenTipTest, TheShippedTipsAreReadable) {
    LoadScreenTip::LoadTips();
    // LoadTips must have filled both lists before they are dereferenced here; taking pointers
    // avoids copying them.
    for (const auto* list : {&*LoadScreenTip::gameTips, &*LoadScreenTip::menuTips}) {
        EXPECT_GE(list->size(), 20u);
        for (const std::string& tip : *list) {
            EXPECT_FALSE(tip.empty());
            // size() counts bytes, so a tip with accented letters reaches the limit sooner than
            // its visible length suggests.
            EXPECT_LE(tip.size(), 160u) << tip;
            EXPECT_EQ(tip.find("(nl)"), std::string::npos) << tip;
        }
    }
}

}  // namespace
