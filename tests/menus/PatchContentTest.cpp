#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "campaign/RurozListDataItem.h"
#include "menus/touch/equip/RurozEventPickPatch.h"
#include "menus/touch/items/RurozCardDisplayData.h"
#include "shell/ZiruvOrava.h"

namespace {

class PatchContentTest : public MenuTest {};

// On the game's own catalogue and texts every earned patch the picker lists has its short text and, with
// it, its price: the class patches their fixed texts, every other patch its "ShortDesc" text.
TEST_F(PatchContentTest, EveryPatchCardHasItsTextAndItsCost) {
    HaveSquad(1);
    OpenMenu();
    std::vector<RurozListDataItem*>* patches = RurozData::Instance()->GetCategory("Patches");
    ASSERT_NE(patches, nullptr);
    ASSERT_EQ(patches->size(), 30u);
    // Earned, and priced, so that a card that drops its price shows.
    for (RurozListDataItem* entry : *patches) {
        ZiruvOrava::SetInt(entry->iapLock, 1);
        entry->silverCost = 100 + entry->patchID;
    }
    auto* picker = engine::Object::Create("PatchSlot")->AddComponent<RurozEventPickPatch>();
    picker->soldierID = 1;
    std::vector<RurozListDataItem*> data;
    std::vector<RurozCardDisplayData> cards;
    picker->GetPatchData(data, cards);
    ASSERT_EQ(data.size(), 31u) << "None and every patch";
    for (size_t i = 1; i < data.size(); ++i) {
        SCOPED_TRACE(data[i]->name);
        EXPECT_FALSE(cards[i].shortDescription.empty());
        EXPECT_EQ(cards[i].silverCost, data[i]->silverCost);
        EXPECT_EQ(cards[i].unavailableString, "");
    }
    const RurozListDataItem* leader = RurozData::Instance()->Get("Patches", "FTLPatchIAP", false);
    ASSERT_NE(leader, nullptr) << "the Fireteam Leader patch goes by the picker's name";
    EXPECT_EQ(leader->patchID, 4);
}

}  // namespace
