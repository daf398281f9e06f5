/*
 * Checks the game's content files for the size and variety the rest of the game can count on. The
 * name lists are read as text and split into lines, while the equipment list is examined through
 * the inventory and a default loadout.
 */
#include <gtest/gtest.h>

#include <set>

#include "combat/RecordsTestFixture.h"
#include "combat/Utf8.h"
#include "combat/equipment/Loadout.h"
#include "engine/data/TextLines.h"

namespace {

// The shipped content files, not the test overrides.
class ContentListsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // This must follow the base set-up, because clearing first would leave any overrides
        // installed there in force.
        engine::Resources::ClearOverrides();
    }
};

}  // namespace

TEST_F(ContentListsTest, NameListsAreLongCleanAndVaried) {
    for (const char* resource : {"maleNames", "lastNames"}) {
        SCOPED_TRACE(resource);
        std::optional<std::string> text = engine::Resources::LoadText(resource);
        ASSERT_TRUE(text);
        std::vector<std::string> lines = engine::TextLines::Split(*text);
        EXPECT_GE(lines.size(), 200u);
        std::set<std::string> initials;
        for (const std::string& line : lines) {
            EXPECT_FALSE(line.empty());
            EXPECT_EQ(line.find_first_of(" \t"), std::string::npos) << line;
            // The limit of 10 is measured with the Utf8 helper and not in bytes. Longer names
            // still have to pass the checks above but add nothing to the variety. The set drops
            // repeats, so Adam and Anna together count as one initial.
            if (Utf8::Length(line) <= 10) initials.insert(std::string(Utf8::Prefix(line, 1)));
        }
        EXPECT_GE(initials.size(), 15u);
    }
}

TEST_F(ContentListsTest, EquipmentListHoldsTheDefaultLoadoutAndTheNamedConsumables) {
    // The object is not used by name again; the checks below go through the static members of
    // Inventory. No skipped entry may have been logged once it is constructed.
    Inventory inventory;
    EXPECT_FALSE(Logged("skipped"));
    Loadout standard(true);
    for (EquipmentPiece* piece :
         {standard.getGun(), standard.getStock(), standard.getTrigger(), standard.getMagazine(),
          standard.getOptics(), standard.getBarrel(), standard.getRailSystem(), standard.getMuzzle()}) {
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->isStock) << piece->equipmentId;
    }
    for (const char* id : {"conLockpick", "conZedezuCharge", "conDefibrillator", "conUAV",
                           "conGenericFragGrenade", "conGenericFlashGrenade", "conGenericMedpack"}) {
        // The assertion comes first because the result of find is dereferenced on the next line.
        ASSERT_TRUE(Inventory::allEquipment.contains(id)) << id;
        EXPECT_EQ(Inventory::allEquipment.find(id)->equipmentType, EquipmentPiece::EquipmentType::Consumable);
    }
    using Type = EquipmentPiece::EquipmentType;
    // Consumable is left out of this list, as the ids above cover it by name. The type is printed
    // as a number on failure.
    for (Type type : {Type::Uniform, Type::BodyArmor, Type::Helmet, Type::Gun, Type::Stock, Type::Barrel,
                      Type::Trigger, Type::Grip, Type::SightsOptics, Type::UpperRail, Type::RailSystem,
                      Type::Magazine, Type::Muzzle, Type::SideRail, Type::KitItem})
        EXPECT_GE(Inventory::AllEquipmentIdsOfType(type).size(), 3u) << static_cast<int>(type);
}
