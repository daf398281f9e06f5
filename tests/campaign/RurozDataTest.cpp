/*
 * Exercises the hub that joins the loaded data tree, its catalogue categories, the save records
 * below it and the player's silver. Balance tests go through two stores: the plain settings key of
 * older saves and the integrity-checked key, with a marker recording that the move is done. The
 * rest look up entries and records, create records on demand, and destroy or corrupt the tree to
 * see it rebuilt.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataMissions.h"
#include "campaign/RurozSaveDataSquad.h"
#include "engine/core/Object.h"

using engine::IntegrityStore;
using engine::Object;

namespace {

// Each part has two names, its object ID and its internal attachment ID, so that lookups by either
// can be told apart.
const char* const kParts = R"({"object": "Attachments", "components": [{"type": "RurozListData"}],
    "childType": "RurozListDataAttachment",
    "children": [{"id": "Part_Grip", "internalAttachmentId": "gripA", "silverCost": 150},
                 {"id": "Part_Light", "internalAttachmentId": "lightA", "attachmentType": "Light"}]})";

class RurozDataTest : public CampaignTest {};

}  // namespace

// The first read finds no older balance, takes 500, stores it under the checked key and sets the
// marker to 1. The marker is what makes the later 9999 irrelevant.
TEST_F(RurozDataTest, FreshSilverIs500AndMovesIntoTheIntegrityStoreOnce) {
    EXPECT_EQ(Hub()->Silver(), 500);
    EXPECT_EQ(ZiruvOrava::GetInt("Quillmarsh"), 1);
    EXPECT_EQ(IntegrityStore::GetInt("fernCastle", -1), 500);
    ZiruvOrava::SetInt("SilverAmount", 9999);  // the old key is never read again
    EXPECT_EQ(Hub()->Silver(), 500);
}

TEST_F(RurozDataTest, OlderBalanceMovesOnceAndNeverOverwritesAWrite) {
    ZiruvOrava::SetInt("SilverAmount", 750);
    EXPECT_EQ(Hub()->Silver(), 750);
    Hub()->Silver(120);
    EXPECT_EQ(Hub()->Silver(), 120);
    EXPECT_EQ(ZiruvOrava::GetInt("SilverAmount"), 750) << "the old key stays in place";
}

TEST_F(RurozDataTest, WritingBeforeAnyReadStoresTheMarkerFirst) {
    ZiruvOrava::SetInt("SilverAmount", 750);
    // If a write left the marker unset, the next read would still move the old balance and replace
    // 42 with 750.
    Hub()->Silver(42);
    EXPECT_EQ(Hub()->Silver(), 42);
}

TEST_F(RurozDataTest, TamperedBalanceIsRejected) {
    Hub()->Silver(300);
    // Writing through the plain store bypasses the hash, so value and hash disagree. The balance
    // then reads as 0, not as the fresh 500.
    engine::SettingsStore::SetInt("fernCastle", 1000000);  // edited by hand, hash not updated
    EXPECT_TRUE(IntegrityStore::IsTampered("fernCastle"));
    EXPECT_EQ(Hub()->Silver(), 0);
}

TEST_F(RurozDataTest, OwnedSquadCountIsReadOnceThenCached) {
    ZiruvOrava::SetInt("NumOwnedSquads", 2);
    EXPECT_EQ(RurozData::numSquadsOwned(), 2);
    // A direct write to the store goes unnoticed once the count is cached; the setter further down
    // updates both the cache and the store.
    ZiruvOrava::SetInt("NumOwnedSquads", 5);
    EXPECT_EQ(RurozData::numSquadsOwned(), 2);
    RurozData::numSquadsOwned(3);
    EXPECT_EQ(RurozData::numSquadsOwned(), 3);
    EXPECT_EQ(ZiruvOrava::GetInt("NumOwnedSquads"), 3);
}

TEST_F(RurozDataTest, CatalogueLookupsByNameAndByInternalPartId) {
    UseData({{"Test/Attachments", kParts}});
    EXPECT_NE(Hub()->Get("Attachments", "Part_Grip", false), nullptr);
    EXPECT_EQ(Hub()->Get("Attachments", "gripA", false), nullptr)
        << "without the flag only object names match";
    // With the flag set, the internal ID leads to the same entry object as the object name.
    EXPECT_EQ(Hub()->Get("Attachments", "gripA", true), Hub()->Get("Attachments", "Part_Grip", false));
    EXPECT_TRUE(engine::Log::CaptureContains("Could not find data item: Attachments\\gripA"));

    EXPECT_EQ(Hub()->Get("Nothing", "x", false), nullptr);
    EXPECT_EQ(Hub()->GetCategory("Nothing"), nullptr);
    EXPECT_EQ(Hub()->GetRurozListData("Nothing"), nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("Couldn't find data category: Nothing"));
    ASSERT_NE(Hub()->GetCategory("Attachments"), nullptr);
    EXPECT_EQ(Hub()->GetCategory("Attachments")->size(), 2u);
}

TEST_F(RurozDataTest, RecordsByObjectNameAndCreatedOnDemand) {
    // Records are passed as a comma-separated run of JSON objects without enclosing brackets.
    UseData({}, R"({"id": "Squad1", "type": "RurozSaveDataSquad", "SquadIndex": 1})");
    EXPECT_EQ(Hub()->GetSave("Inventory"), nullptr);
    RurozSaveDataInventory* inventory = Hub()->CreateInventoryObject();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(Hub()->CreateInventoryObject(), inventory);
    EXPECT_EQ(Hub()->GetSave("Inventory"), inventory);
    EXPECT_EQ(inventory->gameObject()->parent(), Hub()->saveTransform());

    // A record is found by its object name, not by a field inside it.
    auto* squad = dynamic_cast<RurozSaveDataSquad*>(Hub()->GetSave("Squad1"));
    ASSERT_NE(squad, nullptr);
    squad->SquadIndex = 5;
    EXPECT_EQ(Hub()->GetSave("Squad5"), nullptr);
    EXPECT_EQ(Hub()->GetSave("Squad1"), squad);

    // A name held by a record of another kind creates nothing.
    EXPECT_EQ(Hub()->CreateSaveItem<RurozSaveDataMissions>("Squad1"), nullptr);
    EXPECT_EQ(Hub()->saveTransform()->childCount(), 2u);
}

TEST_F(RurozDataTest, MissingSaveRootIsCreatedWhenNeeded) {
    engine::Resources::SetOverride("Data", R"({"name": "Data", "parts": []})");
    EXPECT_EQ(Hub()->saveTransform(), nullptr);
    // The lookup finds nothing, yet it adds the missing save root as a side effect, which the next
    // check relies on.
    EXPECT_EQ(Hub()->GetSave("GunDatabase"), nullptr);
    ASSERT_NE(Hub()->saveTransform(), nullptr);
    EXPECT_NE(Hub()->CreateMissionObject(), nullptr);
}

TEST_F(RurozDataTest, TreeIsKeptAcrossScenesAndReloadedWhenDestroyed) {
    UseData({{"Test/Attachments", kParts}});
    Object* first = Hub()->dataRoot.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(RurozData::IsInstantiated());
    EXPECT_EQ(first->scene(), &engine::World::Persistent());

    // The hub must notice that its root is gone: a plain pointer kept here would dangle. The next
    // use of the tree loads it again from the resource.
    Object::DestroyImmediate(first);
    EXPECT_FALSE(RurozData::IsInstantiated());
    Object* second = Hub()->dataRoot.get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(Hub()->Get("Attachments", "Part_Grip", false), nullptr);
}

TEST_F(RurozDataTest, MissingResourceGivesAnEmptyTreeThatStillHoldsRecords) {
    // Text that does not parse is logged and replaced by an empty tree, so records can still be
    // created while catalogue lookups return null.
    engine::Resources::SetOverride("Data", "not json");
    EXPECT_NE(Hub()->CreateInventoryObject(), nullptr);
    EXPECT_EQ(Hub()->Get("Guns", "Prefab_SOPMOD", false), nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("data tree Data could not be loaded"));
}

TEST_F(RurozDataTest, SaveAllWritesEveryRecord) {
    UseData({}, R"({"id": "GunDatabase", "type": "RurozSaveDataGuns"},
                   {"id": "Squad2", "type": "RurozSaveDataSquad", "SquadIndex": 2})");
    Hub()->CreateInventoryObject()->AddItem("conUAV", "Consumables");
    auto* squad = dynamic_cast<RurozSaveDataSquad*>(Hub()->GetSave("Squad2"));
    squad->teamName = "Wolves";
    // Keys differ by record type: the inventory and guns use "save_" plus the object name, while a
    // squad is stored under plain "Squad2".
    Hub()->SaveAll();
    EXPECT_TRUE(ZiruvOrava::HasKey("save_GunDatabase"));
    EXPECT_NE(ZiruvOrava::GetString("save_Inventory").find("conUAV"), std::string::npos);
    EXPECT_NE(ZiruvOrava::GetString("Squad2").find("Wolves"), std::string::npos);
}
