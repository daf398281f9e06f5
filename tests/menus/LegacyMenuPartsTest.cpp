/*
 * Checks the legacy menu's building blocks one at a time on a bare engine: the option table parsed
 * from text, fuel and heal times read from the store, the logo fade and background scroll, the
 * carousels and the menu button. The option table and the campaign's fuel and times are static, so
 * each test first loads or stores the values it relies on. Parts that move or are destroyed are
 * given frames to run before they are checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/time/Time.h"
#include "engine/ui/DragContents.h"
#include "engine/ui/DraggablePanel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/legacy/CampaignProgression.h"
#include "menus/legacy/Hud_GenericCarousel.h"
#include "menus/legacy/Hud_MainMenuButton.h"
#include "menus/legacy/Hud_SpriteFade.h"
#include "menus/legacy/Hud_VerticalCarousel.h"
#include "menus/legacy/MenuBackgroundScroll.h"
#include "menus/legacy/MenuController.h"
#include "menus/legacy/MenuOptions.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"
#include "support/EngineFixture.h"

namespace {

class LegacyMenuPartsTest : public EngineTest {};

TEST_F(LegacyMenuPartsTest, TheOptionTableLinksChildrenAndAnswersAvailability) {
    MenuOptions::Init();
    const HexMenuOption* tactics = MenuOptions::Find("tactics");
    ASSERT_TRUE(tactics) << "the content's table";
    EXPECT_EQ(tactics->iconPath, HexMenuOption::kDefaultIcon);
    EXPECT_FALSE(tactics->includeParentInCall);
    ASSERT_EQ(tactics->children.size(), 2u);
    EXPECT_EQ(tactics->children[0]->identifier, "move");
    EXPECT_EQ(tactics->children[1]->identifier, "hold");
    // The names of the children are used up once they have been turned into links.
    EXPECT_TRUE(tactics->childrenIndexes.empty());
    EXPECT_TRUE(tactics->HasChildren());
    EXPECT_FALSE(tactics->children[0]->HasChildren());
    EXPECT_EQ(tactics->label, LocStrings::strings["hexTactics"]);
    EXPECT_TRUE(tactics->children[0]->includeParentInCall);
    EXPECT_TRUE(tactics->IsAvailable());
    // Done last because it changes the shared table. The block on hold travels up to tactics but
    // not sideways to move, which the last check confirms.
    MenuOptions::options.at("hold")->accessBlocked = true;
    EXPECT_FALSE(tactics->IsAvailable()) << "a blocked descendant blocks its ancestors";
    EXPECT_TRUE(MenuOptions::Find("move")->IsAvailable());
}

// Hostile option texts: every one parses without a fault, bad lines are skipped, bad child links dropped.
TEST_F(LegacyMenuPartsTest, HostileOptionTextsParseWithoutAFault) {
    struct Case {
        const char* name;
        std::string text;
        size_t options;
        const char* kept;  // an identifier that must be there, or nullptr
        // Counts links, not distinct options, so a child named twice counts twice.
        size_t keptChildren;
    };
    const std::string longLine = "x|" + std::string(100000, 'a') + "|b|c|true";
    // The NUL sits inside the first identifier. The table below passes the array's size less its
    // terminator, as building the string from the bare pointer would stop after the n.
    static const char kNulAndHighBytes[] = "n\0|\xff\xfe|d|i|true\nok|l|d|i|true";
    std::string manyFields = "wide|l|d|i|true";
    // One option linked to itself 5000 times, so both the link count and the availability check
    // are put under load.
    for (int i = 0; i < 5000; ++i) manyFields += "|wide";
    // Five fields come before the child names, so the four-field line is dropped. With a repeated
    // identifier the first line wins: a keeps its one child b, though its second line names none.
    const Case cases[] = {
        {"empty", "", 0, nullptr, 0},
        {"only comments and blanks", "// a\n\n//b\r\n", 0, nullptr, 0},
        {"too few fields", "a|b|c|d\nb|l|d|i|true", 1, "b", 0},
        {"no identifier", "|l|d|i|true", 0, nullptr, 0},
        {"repeated identifier", "a|l|d|i|true|b\na|l|d|i|false\nb|l|d||false", 2, "a", 1},
        {"unknown child", "a|l|d|i|true|nobody|b\nb|l|d|i|true", 2, "a", 1},
        {"a cycle", "a|l|d|i|true|b\nb|l|d|i|true|a", 2, "a", 1},
        {"its own child", "a|l|d|i|true|a|a", 1, "a", 2},
        {"a very long line", longLine, 1, "x", 0},
        {"thousands of fields", manyFields, 1, "wide", 5000},
        {"NUL and high bytes", std::string(kNulAndHighBytes, sizeof kNulAndHighBytes - 1), 2, "ok", 0},
        {"byte order mark and CR",
         "\xef\xbb\xbf"
         "a|l|d|i|true\r\nb|l|d|i|true\r",
         2, "a", 0},
        {"bars only", "||||||||", 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Each parse replaces the whole table; otherwise options from earlier cases would add to
        // the count.
        MenuOptions::Parse(c.text);
        EXPECT_EQ(MenuOptions::options.size(), c.options) << c.name;
        if (!c.kept) continue;
        const HexMenuOption* kept = MenuOptions::Find(c.kept);
        ASSERT_TRUE(kept) << c.name;
        EXPECT_EQ(kept->children.size(), c.keptChildren) << c.name;
        // This must also return for the cycle and the self-links, where a walk that simply
        // followed every child would never end.
        EXPECT_TRUE(kept->IsAvailable()) << c.name;
    }
}

// Stored times that are no date and time count as now; well-formed ones are read.
TEST_F(LegacyMenuPartsTest, StoredFuelAndHealTimesThatAreNoDateCountAsNow) {
    // 29 February passes in 2024, a leap year, and fails in 2023. The negative year and the T
    // separator give texts of the normal 19 characters, so a length check alone would let them
    // through.
    const std::pair<const char*, bool> texts[] = {
        {"2024-02-29 23:59:59", true},
        {"1970-01-01 00:00:00", true},
        {"2023-02-29 10:00:00", false},
        {"2024-13-01 10:00:00", false},
        {"2024-01-01 24:00:00", false},
        {"2024-01-01 10:00:00 extra", false},
        {"", false},
        {"yesterday", false},
        {"-001-01-01 00:00:00", false},
        {"99999999999-01-01 00:00:00", false},
        {"2024-01-01T10:00:00", false},
        {"\xff\xfe", false},
    };
    for (auto [text, valid] : texts)
        EXPECT_EQ(CampaignProgression::ParseTime(text).has_value(), valid) << text;

    // Stored before the component is made, since adding it is what reads them.
    ZiruvOrava::SetString(CampaignProgression::kFuelTimeKey, "not a time");
    ZiruvOrava::SetString(CampaignProgression::kHealTimeKey, "2020-05-06 07:08:09");
    ZiruvOrava::SetInt(CampaignProgression::kFuelKey, 7);
    // Taken before the component exists, so a time that falls back to now cannot be earlier than
    // this.
    const auto before = CampaignProgression::Clock::now();
    engine::Object::Create("Progression")->AddComponent<CampaignProgression>();
    EXPECT_EQ(CampaignProgression::fuel, 7);
    EXPECT_GE(CampaignProgression::lastFuelChange, before);
    EXPECT_EQ(CampaignProgression::lastHealthChange, *CampaignProgression::ParseTime("2020-05-06 07:08:09"));
    // A second one is destroyed and the first one's values stay.
    ZiruvOrava::SetInt(CampaignProgression::kFuelKey, 1);
    // The store now says 1, so a fuel still at 7 shows that the second component did not load over
    // the first.
    engine::Object* second = engine::Object::Create("Progression2");
    second->AddComponent<CampaignProgression>();
    EXPECT_EQ(CampaignProgression::fuel, 7);
    // Taking 4 from one above the minimum would land three below it, which an int32 cannot hold;
    // the result stops at the minimum.
    CampaignProgression::fuel = INT32_MIN + 1;
    CampaignProgression::UseFuel(4);
    EXPECT_EQ(CampaignProgression::fuel, INT32_MIN) << "no wrap";
}

TEST_F(LegacyMenuPartsTest, ALogoFadesInAndABackgroundStepsBackPastItsLimit) {
    engine::Object* logo = engine::Object::Create("Logo");
    auto* sprite = logo->AddComponent<engine::Sprite>();
    sprite->setAlpha(0);
    auto* fade = logo->AddComponent<Hud_SpriteFade>();
    engine::Object::Create("Menu")->AddComponent<MenuController>()->logoFade = fade;
    // About one second of frames, hence alpha near 0.5. The next 70 bring the total to 131, past
    // the roughly 120 needed to reach 1.
    RunFrames(61);
    EXPECT_NEAR(sprite->alpha(), 0.5f, 0.02f) << "half a unit a second";
    RunFrames(70);
    EXPECT_GT(sprite->alpha(), 1.0f);
    EXPECT_FALSE(fade->active) << "it stops once past 1";
    const float ended = sprite->alpha();
    RunFrames(5);
    EXPECT_EQ(sprite->alpha(), ended);

    engine::Object* back = engine::Object::Create("Background");
    // One frame is enough to trigger the step back. Width and height step together: about 257 off
    // the width and 192 off the height, which takes the height below zero.
    back->transform().setLocalScale({4329.5f, 100, 1});
    back->AddComponent<MenuBackgroundScroll>();
    RunFrames(1);
    const float dt = engine::Time::deltaTime();
    EXPECT_NEAR(back->transform().localScale().x, 4329.5f + 80 * dt - 330 * 0.77777f, 0.01f);
    EXPECT_NEAR(back->transform().localScale().y, 100 + 60 * dt - 247.5f * 0.77777f, 0.01f);
}

// A row and a column carousel with their construction values: the third item of a fresh one sits two
// intervals on, the items scroll with the carousel's draggable panel, and after clearing the next item is
// the first again.
TEST_F(LegacyMenuPartsTest, CarouselsPlaceTheirItemsByIntervalAndHandThemTheirPanel) {
    // Each item carries a DragContents, which is where the carousel puts its panel.
    auto item = [](const std::string& name) {
        engine::Object* o = engine::Object::Create(name);
        o->AddComponent<engine::DragContents>();
        return o;
    };
    engine::Object* rowObject = engine::Object::Create("Row");
    auto* rowPanel = rowObject->AddComponent<engine::DraggablePanel>();
    auto* row = rowObject->AddComponent<Hud_GenericCarousel>();
    auto* column = engine::Object::Create("Column")->AddComponent<Hud_VerticalCarousel>();
    for (int i = 0; i < 3; ++i) {
        row->AddToCarousel(item("RowItem" + std::to_string(i)));
        column->AddToCarousel(item("ColumnItem" + std::to_string(i)));
    }
    engine::Object* third = row->carouselObjects[2].get();
    EXPECT_EQ(third->parent(), rowObject);
    // The first place is x -360 and the interval 300, so the third item lands at -360 + 2 * 300 =
    // 240. A column keeps x fixed and moves along y instead.
    EXPECT_EQ(third->transform().localPosition(), engine::Vector3(240, -260, -1));
    EXPECT_EQ(column->carouselObjects[2]->transform().localPosition(), engine::Vector3(-260, 650, -1));
    EXPECT_EQ(third->GetComponent<engine::DragContents>()->panel.get(), rowPanel);
    EXPECT_FALSE(column->uiDraggablePanel) << "a column without a panel hands none out";

    row->ClearCarousel();
    // The cleared items are gone from the scene once a frame has run.
    RunFrames(1);
    EXPECT_FALSE(engine::Object::Find("RowItem0")) << "the carousel owns its items";
    row->AddToCarousel(item("Again"));
    EXPECT_EQ(row->carouselObjects.size(), 1u);
    EXPECT_EQ(row->carouselObjects[0]->transform().localPosition().x, -360);
}

// A menu button collects its widgets when made: their alpha changes together, each keeping its colour.
TEST_F(LegacyMenuPartsTest, AMenuButtonSetsItsWidgetsAlphaAndItsCaption) {
    engine::Object* o = engine::Object::Create("Button");
    auto* plate = o->AddComponent<engine::Sprite>();
    plate->color = engine::Color(0.2f, 0.4f, 0.6f, 1);
    auto* caption = engine::Object::Create("Caption", o)->AddComponent<engine::Label>();
    // Added after the plate and the caption, because widgets made later would not be collected.
    auto* button = o->AddComponent<Hud_MainMenuButton>();
    // With no label assigned yet, the call has to do nothing rather than fail.
    button->SetLabel("no label yet");
    button->label = caption;
    button->SetLabel("SQUAD");
    EXPECT_EQ(caption->text, "SQUAD");
    button->SetAlphaOnWidgets(0.4f);
    EXPECT_EQ(plate->color, engine::Color(0.2f, 0.4f, 0.6f, 0.4f));
    EXPECT_FLOAT_EQ(caption->alpha(), 0.4f);
}

}  // namespace
