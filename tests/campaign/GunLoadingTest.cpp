/*
 * Checks that a gun or piece of gear built for battle carries the numbers that the campaign
 * catalogue or a saved gun record gives it. The fixture registers the record types and then
 * creates the hub, after which the tests walk its categories and compare the loaded components
 * with the entries. Guns come from GunLoading, either by id or by record number, and parts and
 * clothing are read through the equipment pieces and EquipmentModels. The captured log is a second
 * result beside the returned objects: some tests require that no "couldn't" line appears, others
 * that a given message does. The last tests cover squad numbering and a combatant swapping guns.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquad.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/EquipmentIds.h"
#include "combat/equipment/EquipmentModels.h"
#include "combat/equipment/Gear.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/GunLoading.h"
#include "combat/equipment/Loadout.h"
#include "engine/core/Object.h"

// Battle equipment from the shipped catalogue: every gun, part and piece of clothing loads as a model with
// the catalogue's statistics, store ids reach the same models, and the gun loaders' fallbacks hold.
namespace {

using Type = EquipmentPiece::EquipmentType;

class GunLoadingTest : public CampaignTest {
protected:
    // The hub is requested last, once the record types are registered.
    // AMissingFallbackLeavesTheHolderUnarmed repeats the same order with its own data put in
    // before the hub.
    void SetUp() override {
        CampaignTest::SetUp();
        RegisterRecords();
        Hub();
    }
    // Returns a copy of the pointer list, not of the entries, so the records stay owned by the
    // catalogue. When the hub gives null for a category the result is empty, and a loop over it
    // runs no iterations.
    static std::vector<RurozListDataItem*> Entries(const char* category) {
        std::vector<RurozListDataItem*>* list = Hub()->GetCategory(category);
        return list ? *list : std::vector<RurozListDataItem*>{};
    }
    // An entry's id is the name of the object that carries it, not a field of the record. The
    // loaders and the failure messages both use this form.
    static std::string Id(const RurozListDataItem* item) { return item->gameObject()->name(); }
};

}  // namespace

// Loads each gun of both categories by its catalogue id and compares it with the entry that named
// it. The test fits no parts, so the modified figures must come out equal to the entry's plain
// ones.
TEST_F(GunLoadingTest, EveryCatalogueGunLoadsWithItsStatistics) {
    for (const char* category : {"Guns", "Premium"})
        for (RurozListDataItem* item : Entries(category)) {
            auto* entry = dynamic_cast<RurozListDataWeapon*>(item);
            // An ASSERT returns from the whole test, so an entry of another type ends the walk
            // here instead of being dereferenced below.
            ASSERT_NE(entry, nullptr);
            GunLoading::Loaded loaded = GunLoading::LoadGun(Id(entry), nullptr, nullptr, nullptr);
            ASSERT_NE(loaded.gun, nullptr) << Id(entry);
            const Gun& gun = *loaded.gun;
            EXPECT_EQ(gun.gameObject()->name(), Id(entry));
            EXPECT_EQ(gun.myType, entry->myType) << Id(entry);
            EXPECT_EQ(gun.ModifiedAccuracy(), entry->accuracy) << Id(entry);
            EXPECT_EQ(gun.noise, entry->noise) << Id(entry);
            EXPECT_EQ(gun.ModifiedPower(), entry->damage) << Id(entry);
            EXPECT_EQ(gun.ModifiedTimeBetweenShots(), entry->fireDelay) << Id(entry);
            // The sight range is returned beside the gun in the Loaded result, so it is checked
            // there and not on the gun component.
            EXPECT_EQ(loaded.sightRange, entry->range) << Id(entry);
            EXPECT_EQ(gun.statBonuses.size(), entry->statBonuses.size()) << Id(entry);
            EXPECT_TRUE(EquipmentModels::Exists(entry->previewResourceString))
                << entry->previewResourceString;
            // The test destroys the gun before the next entry is loaded. The gun reference above
            // is dead from here on, so further checks belong before this line.
            engine::Object::DestroyImmediate(loaded.gun->gameObject());
        }
    // The streamed message is evaluated only when the expectation fails, so a passing run does not
    // reach TakeCapture.
    EXPECT_FALSE(engine::Log::CaptureContains("couldn't")) << engine::Log::TakeCapture();
}

TEST_F(GunLoadingTest, EveryCataloguePartFitsWithItsModifiersAndBonuses) {
    // Indexed by the catalogue's attachmentType, so the order here must follow that enumeration. A
    // new attachment type needs a new element, or the lookup below would read past the end.
    const Type slotTypes[] = {Type::Grip,    Type::SightsOptics, Type::Muzzle,   Type::UpperRail,
                              Type::Trigger, Type::SideRail,     Type::GasSystem};
    for (RurozListDataItem* item : Entries("Attachments")) {
        auto* entry = dynamic_cast<RurozListDataAttachment*>(item);
        ASSERT_NE(entry, nullptr);
        // A new gun is loaded for each part, so the sums below start from the same bare figures
        // and no earlier part can contribute to them.
        Gun* gun = GunLoading::LoadGun("Prefab_SOPMOD", nullptr, nullptr, nullptr).gun;
        ASSERT_NE(gun, nullptr);
        gun->AttachPart(entry->internalAttachmentId, 0x336699, false);
        const Type type = slotTypes[entry->attachmentType];
        auto* part = dynamic_cast<GunAttachment*>(gun->GetSpecificPiece(type));
        ASSERT_NE(part, nullptr) << entry->internalAttachmentId;
        // A part can be reached by its type or through the slot array. Both ways must lead to the
        // same object, which ties SlotOf to GetSpecificPiece.
        EXPECT_EQ(gun->attachments[Gun::SlotOf(type)].get(), part);
        // The bare Prefab_SOPMOD has accuracy 30, noise 1.5 and power 60, and a part's modifiers
        // are added to these. A part with accuracy -3 must therefore read 27. Changing that gun's
        // own statistics means changing these three constants.
        EXPECT_EQ(gun->ModifiedAccuracy(), 30 + entry->accuracy) << entry->internalAttachmentId;
        EXPECT_FLOAT_EQ(gun->ModifiedNoiseUnmultiplied(), 1.5f + entry->noise) << entry->internalAttachmentId;
        EXPECT_FLOAT_EQ(gun->ModifiedPower(), 60.f + entry->damage) << entry->internalAttachmentId;
        EXPECT_FLOAT_EQ(part->speedImpact, entry->speedImpact);
        EXPECT_EQ(part->statBonuses.size(), entry->statBonuses.size());
        engine::Object::DestroyImmediate(gun->gameObject());
    }
    EXPECT_FALSE(engine::Log::CaptureContains("couldn't")) << engine::Log::TakeCapture();
}

TEST_F(GunLoadingTest, EveryCatalogueGearLoadsWithItsArmourSpeedAndBonuses) {
    for (const char* category : {"GearHelmets", "GearVests", "GearUniforms", "GearFacegear"})
        for (RurozListDataItem* item : Entries(category)) {
            // The entry named None is passed over before its type or model is looked at, so it
            // needs no model.
            if (Id(item) == "None") continue;
            auto* entry = dynamic_cast<RurozListDataGear*>(item);
            ASSERT_NE(entry, nullptr);
            // The entry's own id comes first and its variants' prefabs follow. An entry with two
            // variants is thus checked as three models, all against the same statistics.
            std::vector<std::string> models{Id(entry)};
            for (const auto& variant : entry->variantData) models.push_back(variant.prefab);
            for (const std::string& id : models) {
                // Load gives a const object, which is read in place and not destroyed, unlike the
                // guns in the tests above.
                const engine::Object* model = EquipmentModels::Load("Equipment/Gear/" + id);
                ASSERT_NE(model, nullptr) << id;
                auto* gear = model->GetComponent<Gear>();
                ASSERT_NE(gear, nullptr) << id;
                // The catalogue value is converted to a whole number before comparing, which drops
                // the fraction: 12.7 would be expected as 12.
                EXPECT_EQ(gear->health, int32_t(entry->health)) << id;
                EXPECT_EQ(gear->speedImpact, entry->speedImpact) << id;
                EXPECT_EQ(gear->statBonuses.size(), entry->statBonuses.size()) << id;
            }
        }
    // The bonus is tied to one specialisation. For Zedezuer a base of 1 must come back as 1.1, so
    // this also checks the value of a bonus, where the loop above compares only how many there
    // are.
    auto* helmet = EquipmentModels::Load("Equipment/Gear/helmetBallistic")->GetComponent<Gear>();
    EXPECT_FLOAT_EQ(helmet->MultiplyStatBonuses(
                        1.f, "SkillBoost", EquipmentPiece::ForSpec(CharacterInfo::EnumeratedSpec::Zedezuer)),
                    1.1f);
}

TEST_F(GunLoadingTest, StoreIdsReachCatalogueEquipment) {
    for (const auto& [storeId, battleId] : EquipmentIds::Table()) {
        // A store id may map to no battle id. Such rows are skipped, because there is no model
        // name to look for.
        if (battleId.empty()) continue;
        // The table does not say which kind of equipment an id is, so a model in any one of the
        // three folders is enough.
        const bool found = EquipmentModels::Exists("Equipment/Guns/" + battleId) ||
                           EquipmentModels::Exists("Equipment/Attachments/" + battleId) ||
                           EquipmentModels::Exists("Equipment/Gear/" + battleId);
        EXPECT_TRUE(found) << storeId << " -> " << battleId;
    }
    // The stored soldier record's fallback gun and the default loadout.
    Gun* gun = GunLoading::LoadGun("gunSOPMOD1", nullptr, nullptr, nullptr).gun;
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->gameObject()->name(), "Prefab_SOPMOD");
    gun = GunLoading::LoadGun("", nullptr, nullptr, gun).gun;
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->gameObject()->name(), "1M4A1");
    gun->EquipPresetLoadout(Loadout(true));
    // The default loadout fits nothing, so all the slots must be empty. That makes the bare gun
    // the starting point for the fitted loadout below.
    for (int slot = 0; slot < Gun::kSlotCount; ++slot) EXPECT_FALSE(gun->attachments[slot]) << slot;
    Loadout fitted(true);
    fitted.opticsId = "opticsRedDot";
    fitted.muzzleId = "muzzleSuppressor";
    gun->EquipPresetLoadout(fitted);
    // The loadout holds store ids while the fitted pieces report battle ids: opticsRedDot arrives
    // as opticRedDot and muzzleSuppressor as suppHeavy. Comparing against the store ids would
    // fail.
    EXPECT_EQ(gun->sightsAttachment->equipmentId, "opticRedDot");
    EXPECT_EQ(gun->muzzleAttachment->equipmentId, "suppHeavy");
    // The bare gun's 26 is changed by +4 and -5 from the two parts, giving 25.
    EXPECT_EQ(gun->ModifiedAccuracy(), 26 + 4 - 5);
    EXPECT_FALSE(engine::Log::CaptureContains("couldn't")) << engine::Log::TakeCapture();
    // Building a std::string makes this a comparison of text and not of addresses.
    EXPECT_EQ(std::string(EquipmentIds::kTutorialGun), "Blueprint_SOPMOD");
}

TEST_F(GunLoadingTest, AGunWithoutAModelFallsBackOnce) {
    Gun* gun = GunLoading::LoadGun("NoSuchGun", nullptr, nullptr, nullptr).gun;
    ASSERT_NE(gun, nullptr);
    // The object is named after the requested gun with MK_ in front, even though the fallback
    // model was used. The name therefore does not reveal the fallback; the accuracy and the logged
    // message do.
    EXPECT_EQ(gun->gameObject()->name(), "MK_NoSuchGun");
    EXPECT_EQ(gun->ModifiedAccuracy(), 26) << "the fallback is the plain M4A1";
    EXPECT_TRUE(engine::Log::CaptureContains("no gun model Equipment/Guns/MK_NoSuchGun"));
}

TEST_F(GunLoadingTest, AMissingFallbackLeavesTheHolderUnarmed) {
    // The fixture has already created a hub on the usual data, so static state is reset and the
    // base SetUp is run again. Calling this class's own SetUp would create the hub before UseData
    // has supplied the small catalogue.
    engine::ResetRegistry::ResetAll();
    CampaignTest::SetUp();
    RegisterRecords();
    UseData({{"T/Guns", R"({"object": "Guns", "components": [{"type": "RurozListData"}],
        "childType": "RurozListDataWeapon", "children": [{"id": "Prefab_Only", "accuracy": 3}]})"}});
    Hub();
    // The one gun in the small catalogue still loads, which shows that the null result for the
    // next id comes from the missing fallback and not from unreadable data.
    EXPECT_NE(GunLoading::LoadGun("Prefab_Only", nullptr, nullptr, nullptr).gun, nullptr);
    EXPECT_EQ(GunLoading::LoadGun("Nothing", nullptr, nullptr, nullptr).gun, nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("the fallback gun model is missing too"));
}

TEST_F(GunLoadingTest, CustomGunRecordsCarryTheirPartsIntoBattle) {
    // First run: no records and no squad: nothing changes.
    EXPECT_FALSE(GunLoading::LoadGunFromRurozDatabase(7, false, nullptr, nullptr, nullptr).has_value());
    EXPECT_TRUE(RurozSaveDataGuns::GunSave().empty());

    // With a campaign, a missing record is still only read: logged, none made, no silver paid.
    RurozData::numSquadsOwned(1);
    const int silver = Hub()->Silver();
    EXPECT_FALSE(GunLoading::LoadGunFromRurozDatabase(7, false, nullptr, nullptr, nullptr).has_value());
    EXPECT_EQ(Hub()->Silver(), silver);
    EXPECT_TRUE(RurozSaveDataGuns::GunSave().empty());
    EXPECT_TRUE(engine::Log::CaptureContains("no gun record 7"));

    RurozGunSaveInfo custom;
    // The two ids name different guns so that the checks can tell them apart: baseGunId chooses
    // the model, and originalGunId chooses the entry whose statistics are used.
    custom.baseGunId = "Prefab_SOPMOD";
    custom.originalGunId = "Prefab_ACR";
    custom.sightsId = "opticACOG";
    custom.suppId = "suppTactical";
    custom.lightId = "lightStrobe";
    custom.triggerId = "triggerMatch";
    custom.triggerColor = 0xFF0000;
    // The record goes straight into the shared map under key 9, without Add or any stored text,
    // and the loader is then asked for the same number.
    RurozSaveDataGuns::GunSave().Insert(9, custom);
    auto loaded = GunLoading::LoadGunFromRurozDatabase(9, false, nullptr, nullptr, nullptr);
    ASSERT_TRUE(loaded && loaded->gun);
    const Gun& gun = *loaded->gun;
    auto* acr = RurozListDataWeapon::GetGunEntry("Prefab_ACR");
    EXPECT_EQ(loaded->sightRange, 40.f) << "the sight range is the model's";
    EXPECT_EQ(gun.range, acr->range) << "the range is the catalogue's";
    // The fitted parts add 8 - 3 + 3 + 3 = 11 to the catalogue accuracy of Prefab_ACR, not to that
    // of Prefab_SOPMOD.
    EXPECT_EQ(gun.ModifiedAccuracy(), acr->accuracy + 8 - 3 + 3 + 3);
    EXPECT_FLOAT_EQ(gun.ModifiedTimeBetweenShots(), acr->fireDelay + 0.05f);
    EXPECT_EQ(gun.statBonuses.size(), acr->statBonuses.size());
    // The light sits in the side rail slot. Its bonus raises a base of 1 to 1.03 when asked about
    // the shotgun type.
    ASSERT_TRUE(gun.sideRailAttachment);
    EXPECT_FLOAT_EQ(gun.sideRailAttachment->MultiplyStatBonuses(1.f, "GunTypeAccuracy",
                                                                EquipmentPiece::ForGunType(Gun::shotgun)),
                    1.03f);

    // With the flag set, the sight uses the model with the MK_ prefix while the accuracy stays the
    // same. The earlier gun is handed over as the last argument, so the gun reference above is not
    // read again.
    loaded = GunLoading::LoadGunFromRurozDatabase(9, true, nullptr, nullptr, loaded->gun);
    ASSERT_TRUE(loaded && loaded->gun);
    EXPECT_EQ(loaded->gun->sightsAttachment->gameObject()->name(), "MK_opticACOG");
    EXPECT_EQ(loaded->gun->ModifiedAccuracy(), acr->accuracy + 8 - 3 + 3 + 3);
}

TEST_F(GunLoadingTest, TheCrossoverSquadIsSquadEightAndOldRecordsStillFindTheirSquads) {
    auto* nightvane = dynamic_cast<RurozListDataSquad*>(Hub()->Get("Squads", "Squad8", false));
    ASSERT_NE(nightvane, nullptr);
    EXPECT_TRUE(nightvane->isNightvane);
    EXPECT_EQ(LocStrings::strings["Squad8"], "Nightvane");
    for (int n = 1; n <= 7; ++n)
        EXPECT_FALSE(
            dynamic_cast<RurozListDataSquad*>(Hub()->Get("Squads", "Squad" + std::to_string(n), false))
                ->isNightvane)
            << n;

    // A squad stored by an earlier build under number 7 still reads, and its number still names a squad.
    ZiruvOrava::SetString("Squad7",
                          R"({"SquadName": "Old Guard", "Owned": 1, "Created": 1, "SquadType": 7})");
    RurozSaveDataSquad old;
    // The index selects which stored text is read, here the one under "Squad7", so it must be set
    // before Load.
    old.SquadIndex = 7;
    old.Load();
    EXPECT_TRUE(old.isCreated);
    EXPECT_EQ(old.teamName, "Old Guard");
    // The stored SquadType is turned back into a catalogue id, so type 7 looks up "Squad7".
    auto* entry = dynamic_cast<RurozListDataSquad*>(
        Hub()->Get("Squads", "Squad" + std::to_string(old.squadType), false));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->squadIndex, 7);
}

TEST_F(GunLoadingTest, ACombatantHoldsTheLoadedGunAndSeesToItsRange) {
    auto* soldier = engine::Object::Create("Soldier")->AddComponent<PlayerCharacter>();
    // Starting from 3 makes the later match with the gun's range show that loading the gun changed
    // the vision distance.
    soldier->sight.maxVisionDistance = 3;
    soldier->LoadGun(EquipmentIds::kTutorialGun);
    // A Ref is kept, not a raw pointer, because it tests false once its object is destroyed. The
    // last check of this test depends on that.
    engine::Ref<Gun> first = soldier->gear.myGun;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "Blueprint_SOPMOD");
    EXPECT_EQ(first->holder.get(), soldier);
    EXPECT_FLOAT_EQ(soldier->sight.maxVisionDistance, first->range);

    // The loadout's gun replaces the held one, whose model is destroyed.
    soldier->gear.myLoadout.gunId = "Prefab_SOPMOD";
    soldier->LoadMyGun();
    ASSERT_TRUE(soldier->gear.myGun);
    EXPECT_EQ(soldier->gear.myGun->gameObject()->name(), "Prefab_SOPMOD");
    EXPECT_FALSE(first) << "the tutorial gun was destroyed";
}
