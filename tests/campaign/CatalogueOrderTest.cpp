/*
 * Checks the order in which a category hands out its entries, using a small made-up data tree.
 * Group writes the JSON of one category, SetUp installs those documents before the hub first
 * exists, and Order reads back the object names in the sequence the hub gives. The children are
 * listed out of their expected order, so a sort that does not run shows up as a wrong sequence.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataItem.h"
#include "engine/core/Object.h"

namespace {

// `children` is a comma-separated run of objects without brackets. `list` is spliced into the
// component object right after its type, so it must start with a comma: `, "dontSort": true` gives
// {"type": "RurozListData", "dontSort": true}.
std::string Group(const std::string& name, const std::string& type, const std::string& children,
                  const std::string& list = "") {
    return R"({"object": ")" + name + R"(", "components": [{"type": "RurozListData")" + list + R"(}],
              "childType": ")" +
           type + R"(", "children": [)" + children + "]}";
}

// The category must exist, as the pointer is dereferenced unchecked.
std::vector<std::string> Order(const std::string& category) {
    std::vector<std::string> names;
    for (RurozListDataItem* item : *RurozData::Instance()->GetCategory(category))
        names.push_back(item->gameObject()->name());
    return names;
}

class CatalogueOrderTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Titles run against their keys: pZulu is titled "Alpha patch" and aTitle "Charlie", so
        // sorting by key instead of title gives a different result.
        engine::Resources::SetOverride("itemStrings_en",
                                       "pZulu|Alpha patch\npAlpha|Zulu patch\nbTitle|Bravo\n"
                                       "aTitle|Charlie\n");
        UseData({
            {"T/Guns", Group("Guns", "RurozListDataWeapon",
                             R"({"id": "Costly", "silverCost": 500}, {"id": "Starred", "starsRequired": 5},
                                {"id": "Cheap", "silverCost": 300}, {"id": "bTitle"}, {"id": "aTitle"})")},
            {"T/Kept", Group("Kept", "RurozListDataItem",
                             R"({"id": "C", "silverCost": 9}, {"id": "A"}, {"id": "B", "starsRequired": 2})",
                             R"(, "dontSort": true)")},
            {"T/Patches", Group("Patches", "RurozListDataItem",
                                R"({"id": "pAlpha", "starsRequired": 0}, {"id": "pZulu", "starsRequired": 9,
                                    "silverCost": 900})")},
            {"T/Parts", Group("Attachments", "RurozListDataAttachment",
                              R"({"id": "Gas", "attachmentType": "GasSystem"},
                                 {"id": "GripB", "attachmentType": "Grip", "silverCost": 50},
                                 {"id": "Optic", "attachmentType": "Optic", "starsRequired": 30},
                                 {"id": "GripA", "attachmentType": "Grip", "silverCost": 50, "starsRequired": 1},
                                 {"id": "GripC", "attachmentType": "Grip", "silverCost": 10, "starsRequired": 1})")},
            {"T/Squads",
             Group("Squads", "RurozListDataSquad",
                   R"({"id": "Squad2", "starsRequired": 0}, {"id": "Squad1", "starsRequired": 50})")},
            {"T/All", Group("AllGear", "RurozListDataItem", R"({"id": "Own", "silverCost": 1})",
                            R"(, "compoundDataList": ["Kept", "Patches"])")},
        });
    }
};

}  // namespace

// In "Guns" the two entries without stars or cost come first and their titles decide; then 300
// precedes 500, and Starred is last for its 5 stars. Among the grips GripB leads with no stars,
// then 10 precedes 50 between the two that need one star. Optic needs 30 stars and still precedes
// Gas, because the slot decides first.
TEST_F(CatalogueOrderTest, CatalogueOrderByKind) {
    // Stars first, then cost, then the localised title (Bravo before Charlie).
    EXPECT_EQ(Order("Guns"), (std::vector<std::string>{"bTitle", "aTitle", "Cheap", "Costly", "Starred"}));
    // Sorted by stars and cost, A would come before C, which costs 9.
    EXPECT_EQ(Order("Kept"), (std::vector<std::string>{"C", "A", "B"})) << "dontSort keeps the child order";
    // Patches by localised title alone, whatever their stars and cost.
    EXPECT_EQ(Order("Patches"), (std::vector<std::string>{"pZulu", "pAlpha"}));
    // Gun parts by slot first, whatever their stars and cost; within a slot by stars, cost, title.
    EXPECT_EQ(Order("Attachments"), (std::vector<std::string>{"GripB", "GripC", "GripA", "Optic", "Gas"}));
    // Squad1 comes first although it needs 50 stars and Squad2 none.
    EXPECT_EQ(Order("Squads"), (std::vector<std::string>{"Squad1", "Squad2"})) << "squads by object name";
}

TEST_F(CatalogueOrderTest, ACompoundCategoryAppendsTheOthersInTheirOrder) {
    // The joined list is not sorted again: Own costs 1 and still stands before A, which has no
    // cost. Each listed category keeps the order it has on its own.
    EXPECT_EQ(Order("AllGear"), (std::vector<std::string>{"Own", "C", "A", "B", "pZulu", "pAlpha"}));
    RurozListData* list = Hub()->GetRurozListData("AllGear");
    EXPECT_TRUE(list->checkedData);
    // A list without gun parts answers with null instead of failing.
    EXPECT_EQ(list->GetAttachmentByInternalId("anything"), nullptr);
}

TEST_F(CatalogueOrderTest, AnEntryReportsItsCategory) {
    RurozListDataItem* own = Hub()->Get("AllGear", "Own", false);
    EXPECT_EQ(own->GetCategory(), "AllGear");
    // Once set, altCategory takes precedence over the name of the group that holds the entry.
    own->altCategory = "Consumables";
    EXPECT_EQ(own->GetCategory(), "Consumables");
}
