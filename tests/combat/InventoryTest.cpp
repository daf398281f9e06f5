/*
 * Covers the equipment catalogue, the record of what is owned and equipped, and the text form of a
 * single item. Building an Inventory reads the catalogue from the itemTypes text and the holdings
 * from the stored string, and puts both into static members. A test therefore sets its text or
 * stored string first, then constructs the Inventory and looks at the statics. Saving writes the
 * holdings back as a JSON object with one short text per id.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/RecordsTestFixture.h"
#include "combat/equipment/InventoryItem.h"

using Type = EquipmentPiece::EquipmentType;
using nlohmann::json;

namespace {

class InventoryTest : public RecordsTest {
protected:
    // Has to come before the Inventory is constructed, since the constructor reads the list.
    static void UseItemTypes(const std::string& text) { engine::Resources::SetOverride("itemTypes", text); }
    // The parse throws on text that is not JSON, so call it after a save has written a good value.
    static json StoredStates() { return json::parse(ZiruvOrava::GetString("InventoryEquipmentStates")); }
};

}  // namespace

// The commented-out and blank lines give no record, leaving five of the seven. A line holds id,
// type word, silver price, gold price and stock flag. The flag is true for an exact "T"; "t" and
// "TRUE" count as false. "Rifle" becomes a Consumable because its type word "Gun" has a capital.
TEST_F(InventoryTest, ReadsTheEquipmentListLineByLine) {
    UseItemTypes(
        "// gunM16|gun|1|1|T\n"
        "\n"
        "gunM4|gun|1200|7|T\n"
        "Rifle|Gun|5|0|T\n"
        "kit|kitItem|1|0|t\n"
        "grip|grip|1|0|TRUE\n"
        "optic|sightsOptics|10|0|F\n");
    Inventory inventory;
    ASSERT_EQ(Inventory::allEquipment.size(), 5u);
    EquipmentPiece* gun = Inventory::allEquipment.find("gunM4");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->equipmentType, Type::Gun);
    EXPECT_EQ(gun->silverPrice, 1200);
    EXPECT_EQ(gun->goldPrice, 7);
    EXPECT_TRUE(gun->isStock);
    EXPECT_FALSE(Inventory::allEquipment.contains("gunM16"));
    EXPECT_EQ(Inventory::allEquipment.find("Rifle")->equipmentType, Type::Consumable);
    EXPECT_EQ(Inventory::allEquipment.find("kit")->equipmentType, Type::KitItem);
    EXPECT_FALSE(Inventory::allEquipment.find("kit")->isStock);
    EXPECT_FALSE(Inventory::allEquipment.find("grip")->isStock);

    std::vector<std::string> order;
    for (const auto& piece : Inventory::allEquipment) order.push_back(piece->equipmentId);
    // Iteration keeps the order of the text; "Rifle" would not stand second in a sorted list.
    EXPECT_EQ(order, (std::vector<std::string>{"gunM4", "Rifle", "kit", "grip", "optic"}));
}

TEST_F(InventoryTest, TypeWordsAreExactAndCaseSensitive) {
    // The last three words match no type, by case, by name or by being empty, and fall back to
    // Consumable.
    const std::pair<const char*, Type> cases[] = {
        {"uniform", Type::Uniform},
        {"bodyArmor", Type::BodyArmor},
        {"helmet", Type::Helmet},
        {"gun", Type::Gun},
        {"stock", Type::Stock},
        {"barrel", Type::Barrel},
        {"trigger", Type::Trigger},
        {"grip", Type::Grip},
        {"sightsOptics", Type::SightsOptics},
        {"upperRail", Type::UpperRail},
        {"railSystem", Type::RailSystem},
        {"magazine", Type::Magazine},
        {"muzzle", Type::Muzzle},
        {"sideRail", Type::SideRail},
        {"kitItem", Type::KitItem},
        {"Gun", Type::Consumable},
        {"gasSystem", Type::Consumable},
        {"", Type::Consumable},
    };
    for (const auto& [word, type] : cases) EXPECT_EQ(Inventory::StringToEquipmentType(word), type) << word;
}

TEST_F(InventoryTest, MalformedAndRepeatedLinesAreSkippedWithAWarning) {
    UseItemTypes(
        "gunM4|gun|0|0|T\n"
        "short|gun|1\n"
        "price|gun|cheap|0|F\n"
        "gunM4|gun|999|0|F\n"
        "|gun|1|1|F\n"
        "refund|kitItem|-50|0|F\n"
        "gift|kitItem|0|-1|F\n");
    Inventory inventory;
    EXPECT_EQ(Inventory::allEquipment.size(), 1u);
    EXPECT_EQ(Inventory::allEquipment.find("gunM4")->silverPrice, 0);
    EXPECT_TRUE(Logged("itemTypes line 2"));
    EXPECT_TRUE(Logged("itemTypes line 3"));
    EXPECT_TRUE(Logged("listed twice"));
    EXPECT_TRUE(Logged("itemTypes line 5"));
    EXPECT_TRUE(Logged("skipped itemTypes line 6: the prices must not be below 0"));
    EXPECT_TRUE(Logged("skipped itemTypes line 7: the prices must not be below 0"));
}

TEST_F(InventoryTest, FirstRunOwnsNothingAndSavesEveryCatalogueId) {
    Inventory inventory;
    // Each catalogue piece gets a holding even with nothing stored, so at() below cannot throw.
    ASSERT_EQ(Inventory::equipmentStatus.size(), Inventory::allEquipment.size());
    for (const auto& piece : Inventory::allEquipment) {
        const auto& holding = Inventory::equipmentStatus.at(piece->equipmentId);
        EXPECT_EQ(holding.owned, 0);
        EXPECT_EQ(holding.equipped, 0);
        EXPECT_EQ(holding.isStock, piece->isStock);
    }
    Inventory::SaveInventoryEquipmentStates();
    json stored = StoredStates();
    EXPECT_EQ(stored.size(), Inventory::allEquipment.size());
    // The stored text is owned, equipped, stock flag.
    EXPECT_EQ(stored["gunM4"], "0,0,1");
    EXPECT_EQ(stored["gunMP5"], "0,0,0");
}

// The stored 1 wins for gunMP5, which the catalogue does not list as stock. An id that has left
// the catalogue keeps its numbers, and gunM4, absent from the stored text, takes its flag from the
// catalogue.
TEST_F(InventoryTest, StoredStatesKeepTheirOwnStockFlagAndUnknownIds) {
    ZiruvOrava::SetString("InventoryEquipmentStates", R"({"gunMP5":"2,1,1","retired":"4,0,0"})");
    Inventory inventory;
    const auto& mp5 = Inventory::equipmentStatus.at("gunMP5");
    EXPECT_EQ(mp5.owned, 2);
    EXPECT_EQ(mp5.equipped, 1);
    EXPECT_TRUE(mp5.isStock);
    EXPECT_EQ(Inventory::equipmentStatus.at("retired").owned, 4);
    const auto& m4 = Inventory::equipmentStatus.at("gunM4");
    EXPECT_EQ(m4.owned, 0);
    EXPECT_TRUE(m4.isStock);
}

TEST_F(InventoryTest, StatesRoundTripThroughTheStore) {
    Inventory inventory;
    // The braces list the stock flag first and the stored text lists it last, so {false, 3, 1} is
    // saved as "3,1,0".
    Inventory::equipmentStatus.at("gripVertical") = {false, 3, 1};
    Inventory::equipmentStatus.at("gunM4") = {true, 1, 1};
    Inventory::SaveInventoryEquipmentStates();
    EXPECT_EQ(StoredStates()["gripVertical"], "3,1,0");

    // The holdings are static and outlive the first Inventory. Clearing them proves that the
    // values below come from the store.
    Inventory::equipmentStatus.clear();
    Inventory reloaded;
    EXPECT_EQ(Inventory::equipmentStatus.at("gripVertical").owned, 3);
    EXPECT_EQ(Inventory::equipmentStatus.at("gripVertical").equipped, 1);
    EXPECT_FALSE(Inventory::equipmentStatus.at("gripVertical").isStock);
    EXPECT_TRUE(Inventory::equipmentStatus.at("gunM4").isStock);
}

// An item counts as available when owned and equipped differ: 2 and 1 do, and so do 0 and 1. The
// number available is the signed difference, 2 - 1 = 1 and 0 - 1 = -1. For gunMP5 both are 0, so
// it is not available.
TEST_F(InventoryTest, AvailabilityComparesOwnedAndEquipped) {
    ZiruvOrava::SetString("InventoryEquipmentStates", R"({"gripVertical":"2,1,0","gripAngled":"0,1,0"})");
    Inventory inventory;
    EXPECT_TRUE(Inventory::isItemAvailable("gripVertical"));
    EXPECT_TRUE(Inventory::isItemAvailable("gripAngled"));
    EXPECT_EQ(Inventory::numAvailableInInventory("gripVertical"), 1);
    EXPECT_EQ(Inventory::numAvailableInInventory("gripAngled"), -1);
    EXPECT_FALSE(Inventory::isItemAvailable(*Inventory::allEquipment.find("gunMP5")));
    EXPECT_FALSE(Inventory::isItemAvailable("noSuchItem"));
    EXPECT_EQ(Inventory::numAvailableInInventory("noSuchItem"), 0);
    EXPECT_TRUE(Logged("holds no item \"noSuchItem\""));

    EXPECT_EQ(Inventory::AllEquipmentIdsOfType(Type::Grip),
              (std::vector<std::string>{"gripVertical", "gripAngled"}));
    auto sights = Inventory::AllEquipmentPiecesOfType(Type::SightsOptics);
    ASSERT_EQ(sights.size(), 2u);
    EXPECT_EQ(sights[1]->equipmentId, "opticsRedDot");
}

TEST_F(InventoryTest, UnreadableStatesStartEmptyAndSurviveUntilSomethingChanges) {
    // Broken in four ways: no JSON, JSON that is not an object, a count that is no number, and a
    // member that is not text.
    const std::string cases[] = {
        "not json at all",
        "[1,2,3]",
        R"({"gunMP5":"two,1,0"})",
        R"({"gunMP5":true})",
    };
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored);
        // Gives each case a fresh store, so what the previous round wrote cannot reach it.
        engine::SettingsStore::ResetForTests();
        ZiruvOrava::SetString("InventoryEquipmentStates", stored);
        Inventory inventory;
        EXPECT_EQ(Inventory::equipmentStatus.at("gunMP5").owned, 0);
        EXPECT_TRUE(Logged("InventoryEquipmentStates"));
        // Nothing has changed since loading, so the save must leave the unreadable text in place
        // and not overwrite it with empty holdings.
        Inventory::SaveInventoryEquipmentStates();
        EXPECT_EQ(ZiruvOrava::GetString("InventoryEquipmentStates"), stored);

        // A real change is written.
        Inventory::equipmentStatus.at("gunMP5").owned = 1;
        Inventory::SaveInventoryEquipmentStates();
        EXPECT_EQ(StoredStates()["gunMP5"], "1,0,0");
    }
}

// Members are read one by one: the bad one falls back to 0 and does not discard its neighbour.
TEST_F(InventoryTest, AGoodMemberNextToABadOneIsKept) {
    ZiruvOrava::SetString("InventoryEquipmentStates", R"({"gunMP5":"3,2,0","gripAngled":"x"})");
    Inventory inventory;
    EXPECT_EQ(Inventory::equipmentStatus.at("gunMP5").owned, 3);
    EXPECT_EQ(Inventory::equipmentStatus.at("gripAngled").owned, 0);
}

TEST(InventoryItem, EncodesAndDecodesItsTextForm) {
    InventoryItem item("Medkit");
    item.unlocked = true;
    item.count = 2;
    item.gunID = {4, 7};
    const std::string text = "name:Medkit:category:default:unlocked:1:count:2:gunIDs:4,7";
    EXPECT_EQ(item.Encode(), text);

    // A comma after the last gun ID must not add an entry, so both forms decode to the same item.
    for (const std::string& form : {text, text + ","}) {
        InventoryItem decoded;
        decoded.Decode(form);
        EXPECT_EQ(decoded.name, "Medkit");
        EXPECT_EQ(decoded.category, "default");
        EXPECT_TRUE(decoded.unlocked);
        EXPECT_EQ(decoded.count, 2);
        EXPECT_EQ(decoded.gunID, (std::vector<int32_t>{4, 7}));
    }
    // An empty ID list still writes its key, so the text ends in a colon.
    EXPECT_EQ(InventoryItem().Encode(), "name:default:category:default:unlocked:0:count:0:gunIDs:");
}

// The text is read as pairs of key and value. A last key with no value leaves its field alone, a
// bad number in the list is dropped while its neighbours stay, and the unknown key "colour" is
// passed over.
TEST(InventoryItem, DecodeIgnoresALoneKeyAndSkipsBadNumbers) {
    InventoryItem item;
    item.Decode("name:X:count");
    EXPECT_EQ(item.name, "X");
    EXPECT_EQ(item.count, 0);

    InventoryItem bad;
    bad.Decode("name:Y:count:lots:gunIDs:1,two,3:colour:red");
    EXPECT_EQ(bad.count, 0);
    EXPECT_EQ(bad.gunID, (std::vector<int32_t>{1, 3}));
}
