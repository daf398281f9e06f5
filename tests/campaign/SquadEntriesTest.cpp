/*
 * Checks the squad entries of the catalogue: the ratings they show, what selecting one does, and
 * what buying one does. An entry answers from its template until the matching save record is
 * marked as created, and from the four soldiers' records afterwards. Selection touches several
 * shared places, namely the stored squad index, the record standing for the active squad, the
 * recruitment data and the slider's current panel, so the tests check these together.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "menus/touch/RurozUISlider.h"

namespace {

// Squad1 gives no ratings and Squad2 gives accuracy alone; the ratings left out take the default,
// which the tests see as 50 for evasion.
const char* const kSquads = R"({"object": "Squads", "components": [{"type": "RurozListData"}],
    "childType": "RurozListDataSquad",
    "children": [{"id": "Squad1", "squadIndex": 1, "silverCost": 0},
                 {"id": "Squad2", "squadIndex": 2, "silverCost": 300, "defaultAccuracy": 62}]})";

// The active squad's record comes first, so each later one can start with a comma. In all there
// are 1 + 2 * (1 + 4) = 11 records.
std::string Records() {
    std::string r = R"({"id": "SelectedSquad", "type": "RurozSaveDataSquad", "representsActiveSquad": true})";
    for (int s = 1; s <= 2; ++s) {
        r += R"(, {"id": "Squad)" + std::to_string(s) + R"(", "type": "RurozSaveDataSquad", "SquadIndex": )" +
             std::to_string(s) + "}";
        for (int k = 1; k <= 4; ++k)
            r += R"(, {"id": "Sq)" + std::to_string(s) + "Squaddie" + std::to_string(k) +
                 R"(", "type": "RurozSaveDataSquaddie", "squadID": )" + std::to_string(s) +
                 ", \"soldierID\": " + std::to_string(k) + "}";
    }
    return r;
}

class Counter : public engine::Component, public IRefreshable {
public:
    void Refresh() override { ++calls; }
    int calls = 0;
};

class SquadEntriesTest : public CampaignTest {
protected:
    // The base set-up has to run first, and the tabs must all be in the list before BuildTabs
    // reads it. The string override supplies the display names that the stat rows look up.
    void SetUp() override {
        CampaignTest::SetUp();
        engine::Resources::SetOverride("itemStrings_en", "accuracy|Accuracy\nevasion|Evasion\n");
        UseData({{"T/Squads", kSquads}}, Records());
        slider = engine::Object::Create("Root")->AddComponent<RurozUISlider>();
        // One panel a tab, so that every jump switches tab and lands at once.
        for (const char* panel : {"SquadPanel", "PortraitPanel1", "Elsewhere"}) {
            engine::Object* tab = engine::Object::Create(std::string(panel) + "Tab");
            engine::Object::Create(panel, tab);
            slider->tabObjects.push_back(tab);
        }
        slider->BuildTabs();
    }
    static RurozListDataSquad* Entry(int n) {
        return dynamic_cast<RurozListDataSquad*>(Hub()->Get("Squads", "Squad" + std::to_string(n), false));
    }
    // Marks the squad as created and hands the accuracies to soldiers 1, 2 and so on. At most four
    // may be given, as no further soldier records exist.
    static void Recruit(int squad, std::initializer_list<int> accuracies) {
        dynamic_cast<RurozSaveDataSquad*>(Hub()->GetSave("Squad" + std::to_string(squad)))->isCreated = true;
        int k = 1;
        for (int a : accuracies) Hub()->GetSquaddie(squad, k++)->accuracy = a;
    }
    RurozUISlider* slider = nullptr;
};

}  // namespace

TEST_F(SquadEntriesTest, RatingsAreTheTemplateUntilTheSquadIsRecruited) {
    RurozListDataSquad* squad = Entry(2);
    EXPECT_FLOAT_EQ(squad->avgAccuracy(), 62.f);
    EXPECT_FLOAT_EQ(squad->avgEvasion(), 50.f);
    EXPECT_EQ(squad->GetStatDesc(0), "62");

    // (40 + 60 + 70 + 50) / 4 = 55, which the value getter returns as the fraction 0.55.
    Recruit(2, {40, 60, 70, 50});
    EXPECT_FLOAT_EQ(squad->avgAccuracy(), 55.f);
    EXPECT_FLOAT_EQ(squad->GetStatValue(0, false), 0.55f);
    EXPECT_EQ(squad->GetStatDesc(0), "55");
    // 221 / 4 = 55.25: the text shows decimals when there are some, while whole averages appear
    // without them.
    Hub()->GetSquaddie(2, 1)->accuracy = 41;
    EXPECT_EQ(squad->GetStatDesc(0), "55.25");
}

TEST_F(SquadEntriesTest, StatRowsAndTheirEdges) {
    RurozListDataSquad* squad = Entry(1);
    EXPECT_EQ(squad->GetStatCount(), 5);
    EXPECT_EQ(squad->GetStatName(0), "Accuracy");
    // The attribute is the lower-case key, and the stat name is its translated text. Both answer
    // "Error" outside the five rows.
    EXPECT_EQ(squad->GetAttribute(4), "evasion");
    EXPECT_EQ(squad->GetStatName(5), "Error");
    EXPECT_EQ(squad->GetAttribute(-1), "Error");
    squad->defaultSpecial = 70;
    EXPECT_FLOAT_EQ(squad->GetStatValue(5, false), 0.7f) << "the sixth rating is reachable by value";
    EXPECT_FLOAT_EQ(squad->GetStatValue(6, true), 0.f);
}

TEST_F(SquadEntriesTest, SelectingARecruitedSquadMakesItActive) {
    Recruit(1, {50, 50, 50, 50});
    Recruit(2, {50, 50, 50, 50});
    PlayerValues::CurrentlySelectedSquadIndex(1);
    // Loading after the index is set makes this record stand for squad 1. The observers are linked
    // afterwards, so their counts come from the selection alone.
    Hub()->GetSave("SelectedSquad")->Load();
    Counter* previous = engine::Object::Create("A")->AddComponent<Counter>();
    Counter* selectedView = engine::Object::Create("B")->AddComponent<Counter>();
    Entry(1)->AddRefreshLink(previous);
    Hub()->GetSave("SelectedSquad")->AddRefreshLink(selectedView);

    EXPECT_TRUE(Entry(1)->IsSelected());
    // Selecting stores index 2, reloads the active record and refreshes the entry that lost the
    // selection, each observer being called once.
    Entry(2)->OnSelect();
    EXPECT_TRUE(Entry(2)->IsSelected());
    EXPECT_FALSE(Entry(1)->IsSelected());
    EXPECT_EQ(ZiruvOrava::GetInt("CurrentlySelectedSquad"), 2);
    EXPECT_EQ(dynamic_cast<RurozSaveDataSquad*>(Hub()->GetSave("SelectedSquad"))->SquadIndex, 2);
    EXPECT_EQ(previous->calls, 1);
    EXPECT_EQ(selectedView->calls, 1);
    EXPECT_EQ(slider->GetCurrPanel(), "SquadPanel");

    // Selecting the selected squad again sets the same number and slides there again.
    slider->ScrollTo("Elsewhere");
    Entry(2)->OnSelect();
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 2);
    EXPECT_EQ(slider->GetCurrPanel(), "SquadPanel");
}

TEST_F(SquadEntriesTest, SelectingASquadNotRecruitedStartsItsRecruitment) {
    PlayerValues::CurrentlySelectedSquadIndex(1);
    // An unrecruited squad goes into the recruitment data instead of the stored index. The index
    // getter then answers 2 while the store still holds 1, so IsSelected cannot rest on that
    // getter alone.
    Entry(2)->OnSelect();
    EXPECT_EQ(slider->GetCurrPanel(), "PortraitPanel1");
    EXPECT_EQ(RurozSquadCreationData::squadIndex, 2);
    EXPECT_EQ(ZiruvOrava::GetInt("CurrentlySelectedSquad"), 1) << "nothing is selected";
    EXPECT_FALSE(Entry(2)->IsSelected());
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 2)
        << "while recruiting, the squad answers as selected";
}

TEST_F(SquadEntriesTest, BuyingASquadRecruitsIt) {
    // No balance was set, so the purchase starts from the fresh 500 and leaves 500 - 300 = 200. It
    // also leads into the same recruitment panel as selecting does.
    EXPECT_TRUE(Entry(2)->OnPurchase());
    EXPECT_EQ(Hub()->CreateInventoryObject()->HasItem("Squad2"), 1);
    EXPECT_EQ(Hub()->Silver(), 200);
    EXPECT_EQ(RurozSquadCreationData::squadIndex, 2);
    EXPECT_EQ(slider->GetCurrPanel(), "PortraitPanel1");
}
