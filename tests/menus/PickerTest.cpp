/*
 * Checks the lists a soldier's consumable and patch pickers offer, and what a pick writes to his
 * record. A picker fills two parallel vectors, one of catalogue entries and one of display cards,
 * in which index 0 is the "None" choice with a null entry. The tests read price, description and
 * the reason for refusal from the cards, then pass entries to the picker and look at `patchID` and
 * `patchID2`, where -1 is an empty slot. The last test does the same for the patch card, which has
 * no list.
 */
#include <gtest/gtest.h>

#include "DetailPanelFixture.h"
#include "engine/audio/AudioLog.h"
#include "menus/touch/equip/RurozEventPickConsumable.h"
#include "menus/touch/equip/RurozEventPickPatch.h"
#include "menus/touch/equip/RurozPatchEquipCard.h"
#include "platform_sdk/Hublane.h"
#include "support/HublaneBridge.h"

namespace {

class PickerTest : public DetailPanelTest {
protected:
    // `second` decides which of the soldier's two slots the picker fills; the other slot is the
    // one its refusals are judged against.
    static RurozEventPickPatch* PatchPicker(int soldier, bool second) {
        auto* picker = engine::Object::Create("PatchSlot")->AddComponent<RurozEventPickPatch>();
        picker->soldierID = soldier;
        picker->isPatch2 = second;
        return picker;
    }
    struct Listed {
        std::vector<RurozListDataItem*> data;
        std::vector<RurozCardDisplayData> cards;
        // Looks a card up by its entry's name and skips null entries, so "None" would find the
        // catalogue's own entry and not the one at index 0. Null means the entry is not listed.
        // The pointer leads into `cards` and ends when the list is assigned anew.
        const RurozCardDisplayData* Card(const std::string& entry) const {
            for (size_t i = 0; i < data.size(); ++i)
                if (data[i] && data[i]->name == entry) return &cards[i];
            return nullptr;
        }
    };
    static Listed Patches(RurozEventPickPatch* picker) {
        Listed l;
        picker->GetPatchData(l.data, l.cards);
        return l;
    }
};

TEST_F(PickerTest, EachListStartsWithNoneAndTheSlotPickerOffersOnlySlotConsumables) {
    auto* slot = engine::Object::Create("Slot1")->AddComponent<RurozEventPickConsumable>();
    Listed l;
    slot->GetConsumableData(l.data, l.cards);
    ASSERT_EQ(l.data.size(), l.cards.size());
    ASSERT_FALSE(l.data.empty());
    EXPECT_EQ(l.data[0], nullptr);
    EXPECT_EQ(l.cards[0].name, "None");
    EXPECT_EQ(l.cards[0].iconName, "Blank");
    std::vector<std::string> offered;
    // Starts at 1 because the entry at index 0 is null and has no name to read.
    for (size_t i = 1; i < l.data.size(); ++i) {
        EXPECT_FALSE(l.data[i]->globalConsumable) << l.data[i]->name;
        EXPECT_TRUE(l.cards[i].unavailableString.empty());
        offered.push_back(l.data[i]->name);
    }
    // Sorted so that the catalogue's order does not matter; capitals sort before small letters,
    // which puts "None" first.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<std::string>{"None", "conFrag", "conMed"}))
        << "the catalogue's own None entry is an ordinary card";
    // A short description shows the price; without one the price is 0.
    EXPECT_EQ(l.Card("conMed")->silverCost, 60);
    EXPECT_EQ(l.Card("conMed")->shortDescription, "Heals");
    EXPECT_EQ(l.Card("conFrag")->silverCost, 0);

    Listed p = Patches(PatchPicker(1, false));
    ASSERT_EQ(p.data.size(), p.cards.size());
    EXPECT_EQ(p.data[0], nullptr);
    EXPECT_EQ(p.cards[0].name, "None");
    EXPECT_EQ(p.Card("HiddenPatchIAP"), nullptr) << "a hidden patch is not listed";
}

TEST_F(PickerTest, TheClassPatchRule) {
    Soldier(1)->patchID2 = 5;  // the Medic class patch in the second slot
    RurozEventPickPatch* first = PatchPicker(1, false);
    Listed l = Patches(first);
    EXPECT_EQ(l.Card("ZedezuerPatchIAP")->unavailableString, "ALREADY EQUIPPED\nA CLASS PATCH");
    EXPECT_EQ(l.Card("ZedezuerPatchIAP")->silverCost, 30);
    EXPECT_EQ(l.Card("ZedezuerPatchIAP")->shortDescription, "Reclass to Zedezuer\nor +25% Explosives");
    // This is the very patch worn in the other slot, yet the class rule answers before the plain
    // "EQUIPPED".
    EXPECT_EQ(l.Card("MedicPatchIAP")->unavailableString, "ALREADY EQUIPPED\nA CLASS PATCH");
    EXPECT_EQ(l.Card("CharityPatchIAP")->unavailableString, "");
    EXPECT_EQ(l.Card("CharityPatchIAP")->silverCost, 0) << "no short description, no price";

    // A refused class patch changes nothing, though an expansion patch still reports its use.
    const size_t events = SentEvents().size();
    // The event count rises by one although the call returns false, so the report does not depend
    // on the pick being accepted.
    EXPECT_FALSE(first->ConsumableSelectInternal(*Entry("Patches", "ZedezuerPatchIAP"), *Soldier(1)));
    EXPECT_EQ(Soldier(1)->patchID, -1);
    EXPECT_EQ(Soldier(1)->patchID2, 5);
    ASSERT_EQ(SentEvents().size(), events + 1);
    EXPECT_EQ(SentEvents().back().tag,
              "{hublane:event.equipexpansionpatch:equips any patch that is part of the expansion}");

    // A patch worn in the other slot shows "EQUIPPED" and cannot be taken twice.
    Soldier(1)->patchID2 = 1;
    // The cards hold the state at the time of the call, so the list is fetched again after the
    // record changes. With patch 1 in the second slot no class patch is worn any more, which is
    // why the Medic patch is accepted below.
    l = Patches(first);
    EXPECT_EQ(l.Card("ArmourPatchIAP")->unavailableString, "EQUIPPED");
    EXPECT_FALSE(first->ConsumableSelectInternal(*Entry("Patches", "ArmourPatchIAP"), *Soldier(1)));
    EXPECT_EQ(Soldier(1)->patchID, -1);

    // An allowed pick fills the picker's slot; "None" in the second picker empties the second slot.
    EXPECT_TRUE(first->ConsumableSelectInternal(*Entry("Patches", "MedicPatchIAP"), *Soldier(1)));
    EXPECT_EQ(Soldier(1)->patchID, 5);
    PatchPicker(1, true)->OnConsumableSelect(nullptr);
    EXPECT_EQ(Soldier(1)->patchID2, -1);
}

TEST_F(PickerTest, APatchCardPutsItsPatchInTheFirstSlot) {
    auto* card = engine::Object::Create("PatchCard")->AddComponent<RurozPatchEquipCard>();
    card->soldierID = 2;
    card->patchID = 1;
    card->equipPatch();
    EXPECT_EQ(Soldier(2)->patchID, 1);
    // An id of -7 names no patch and is stored as -1, the empty slot. The first slot held 1 before
    // the click, so the change shows.
    card->patchID = -7;
    card->OnClick();
    EXPECT_EQ(Soldier(2)->patchID, -1);
}

}  // namespace
