/*
 * Checks that the entries, records and texts of the real content tree fit together, so that a
 * renamed or dropped item fails by name. SetUp creates the hub, which reads the data, and the
 * tests then ask it for categories, entries and save records. Entries turns a category into a list
 * of one concrete kind, and the tests follow the references from there: guns to parts, squads to
 * default gear and soldiers, missions to texts and to the next mission. Names and counts are tied
 * to the content, so adding a squad or a patch means changing the numbers here too.
 */
#include <gtest/gtest.h>

#include <set>

#include "CampaignFixture.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/core/Object.h"

// The shipped catalogue: what the campaign, the menus and the battle look up by name must be there.
namespace {

// Each name is joined to "ZMissions" and a suffix to form a category name, as in
// "ZMissionsKabulBomb", so the spelling must match the data exactly.
const char* const kLocations[] = {"Kabul",  "Turkey", "China",     "Germany",  "Mansion",
                                  "Russia", "Mexico", "Killhouse", "Nightvane"};

class CatalogueContentTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Creating the hub here loads the catalogue after the fixture has started the log capture,
        // so loading messages are already captured when a test body begins.
        Hub();
    }
    // Returns the entries of a category that are of kind T, or derived from it. A missing category
    // or an entry of another kind is reported with EXPECT, because ASSERT cannot be used in a
    // function that returns a value. The list then comes back empty or shorter, so a caller's loop
    // stays free of null pointers.
    template <class T>
    static std::vector<T*> Entries(const std::string& category) {
        std::vector<T*> out;
        std::vector<RurozListDataItem*>* list = Hub()->GetCategory(category);
        EXPECT_NE(list, nullptr) << category;
        if (!list) return out;
        for (RurozListDataItem* item : *list) {
            T* typed = dynamic_cast<T*>(item);
            EXPECT_NE(typed, nullptr)
                << category << "/" << item->gameObject()->name() << " is of another kind";
            if (typed) out.push_back(typed);
        }
        return out;
    }
};

}  // namespace

TEST_F(CatalogueContentTest, EveryEntryIsNamedAndTitled) {
    EXPECT_FALSE(engine::Log::CaptureContains("warning")) << engine::Log::TakeCapture();
    engine::Object* root = Hub()->dataRoot.get();
    for (size_t c = 0; c < root->childCount(); ++c) {
        engine::Object* category = root->GetChild(c);
        // The "Save" group holds records instead of catalogue entries, so the rules for lists and
        // titles do not apply to it.
        if (category->name() == "Save") continue;
        // ASSERT ends the test here because the next line dereferences the component.
        ASSERT_NE(category->GetComponent<RurozListData>(), nullptr) << category->name();
        EXPECT_FALSE(category->GetComponent<RurozListData>()->data.empty()) << category->name();
        for (size_t e = 0; e < category->childCount(); ++e) {
            auto* entry = category->GetChild(e)->GetComponent<RurozListDataItem>();
            ASSERT_NE(entry, nullptr) << category->GetChild(e)->name();
            // The entry's own name must equal its object's name, since the same name also serves
            // as the key of its title. The description is a text key as well, but may be empty.
            EXPECT_EQ(entry->name, category->GetChild(e)->name());
            EXPECT_TRUE(LocStrings::strings.ContainsKey(entry->name)) << "no title for " << entry->name;
            if (!entry->description.empty()) {
                EXPECT_TRUE(LocStrings::strings.ContainsKey(entry->description)) << entry->description;
            }
        }
    }
    // These are fixed keys that the loop above does not look up, as it checks just the names and
    // descriptions of entries.
    for (const char* key : {"accuracy", "noise", "damage", "rateOfFire", "range", "rateOfFireUnits",
                            "rangeUnits", "speed", "health", "reaction", "evasion"})
        EXPECT_TRUE(LocStrings::strings.ContainsKey(key)) << key;
}

TEST_F(CatalogueContentTest, GunsOfEveryTypeAndPartsForEverySlot) {
    // Collected over both categories together, so "Premium" may supply a type that "Guns" lacks.
    std::set<int> types;
    for (const char* category : {"Guns", "Premium"})
        for (RurozListDataWeapon* gun : Entries<RurozListDataWeapon>(category)) {
            types.insert(gun->myType);
            EXPECT_TRUE(gun->isGun) << gun->name;
            const RurozGunSaveInfo& p = gun->includedParts;
            // An empty id means that no base gun is named, which is allowed; a name that is
            // present must lead to a gun entry.
            if (!p.baseGunId.empty()) {
                EXPECT_NE(RurozListDataWeapon::GetGunEntry(p.baseGunId), nullptr) << gun->name;
            }
            for (const std::string* id :
                 {&p.suppId, &p.triggerId, &p.gripId, &p.sightsId, &p.irId, &p.lightId, &p.gasId})
                if (!id->empty()) {
                    // Included parts are found by internal id and not by entry name, so a part
                    // without an internal id could not be matched to a gun.
                    EXPECT_NE(Hub()->GetRurozListData("Attachments")->GetAttachmentByInternalId(*id), nullptr)
                        << gun->name << " includes " << *id;
                }
        }
    // Comparing whole sets catches both directions: a type without a gun and a gun whose type is
    // not among these four.
    EXPECT_EQ(types, (std::set<int>{Gun::assault, Gun::shotgun, Gun::pistol, Gun::sniper}));
    for (const char* name : {"Prefab_SOPMOD", "Prefab_Mk16_Desert_Raider", "Prefab_Mk18_Jungle_Warfare"})
        EXPECT_NE(Hub()->Get("Guns", name, false), nullptr) << name;
    // The fallbacks the loaders and the menus name.
    for (const char* name : {"Blueprint_SOPMOD", "1M4A1"})
        EXPECT_NE(Hub()->Get("Guns", name, false), nullptr) << name;

    std::set<int> slots;
    for (RurozListDataAttachment* part : Entries<RurozListDataAttachment>("Attachments")) {
        slots.insert(part->attachmentType);
        EXPECT_FALSE(part->internalAttachmentId.empty()) << part->name;
    }
    // Counts distinct slot types, so several parts for one slot count once and a slot without
    // parts makes the number too small.
    EXPECT_EQ(slots.size(), 7u);
}

TEST_F(CatalogueContentTest, ConsumablesPatchesAndClothing) {
    for (const char* name : {"None", "conLockpick", "conZedezuCharge", "conDefibrillator", "conUAV",
                             "conGenericFragGrenade", "conGenericFlashGrenade", "conGenericMedpack"})
        EXPECT_NE(Hub()->Get("Consumables", name, false), nullptr) << name;

    // A set, so two patches sharing a number would count once and the total below would come out
    // lower.
    std::set<int> ids;
    for (RurozListDataItem* patch : Entries<RurozListDataItem>("Patches")) {
        EXPECT_TRUE(patch->isPatch);
        // Whether a patch has been earned is read from the stored integer under this key, so an
        // empty key would leave the patch with nothing to unlock it.
        EXPECT_FALSE(patch->iapLock.empty());
        ids.insert(patch->patchID);
    }
    EXPECT_EQ(ids.size(), 30u);
    for (const char* name : {"ZedezuerPatchIAP", "MedicPatchIAP", "WeaponsSergeantPatchIAP"})
        EXPECT_NE(Hub()->Get("Patches", name, false), nullptr) << name;

    int withVariants = 0;
    for (const char* category : {"GearHelmets", "GearUniforms", "GearVests", "GearFacegear"}) {
        EXPECT_NE(Hub()->Get(category, "None", false), nullptr) << category;
        for (RurozListDataGear* gear : Entries<RurozListDataGear>(category))
            if (gear->hasAlternateVariants) {
                // The minimum of four is for the four categories together; one of them may have no
                // gear with variants.
                ++withVariants;
                EXPECT_FALSE(gear->variantData.empty()) << gear->name;
            }
    }
    EXPECT_GE(withVariants, 4);
    EXPECT_NE(Hub()->Get("GearFacegear", "Blueprint_FacePaint", false), nullptr);
}

TEST_F(CatalogueContentTest, EightSquadsWithTheirRecords) {
    std::vector<RurozListDataSquad*> squads = Entries<RurozListDataSquad>("Squads");
    ASSERT_EQ(squads.size(), 8u);
    for (RurozListDataSquad* squad : squads) {
        // Squad 3 must be called "Squad3". The same name fetches the squad's save record below, so
        // catalogue and records depend on this pattern.
        EXPECT_EQ(squad->name, "Squad" + std::to_string(squad->squadIndex));
        EXPECT_NE(Hub()->Get("Guns", squad->defaultGun, false), nullptr) << squad->name;
        EXPECT_NE(Hub()->Get("GearUniforms", squad->defaultUniform, false), nullptr) << squad->name;
        EXPECT_NE(Hub()->Get("GearVests", squad->defaultVest, false), nullptr) << squad->name;
        EXPECT_NE(Hub()->Get("GearHelmets", squad->defaultHelmet, false), nullptr) << squad->name;
        auto* record = dynamic_cast<RurozSaveDataSquad*>(Hub()->GetSave(squad->name));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->SquadIndex, squad->squadIndex);
        // Soldiers are numbered from 1 to 4. The ids inside the record are compared too, so a
        // record filed under the right soldier but carrying another's numbers fails.
        for (int k = 1; k <= 4; ++k) {
            RurozSaveDataSquaddie* soldier = Hub()->GetSquaddie(squad->squadIndex, k);
            ASSERT_NE(soldier, nullptr);
            EXPECT_EQ(soldier->squadID, squad->squadIndex);
            EXPECT_EQ(soldier->soldierID, k);
        }
    }
    // The active squad has a record of its own under a separate name, marked by a flag, and is not
    // one of the eight catalogue entries.
    auto* selected = dynamic_cast<RurozSaveDataSquad*>(Hub()->GetSave("SelectedSquad"));
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->representsActiveSquad);
    EXPECT_NE(dynamic_cast<RurozSaveDataGuns*>(Hub()->GetSave("GunDatabase")), nullptr);
}

TEST_F(CatalogueContentTest, EveryLocationHasItsThreeMissionGroups) {
    // Declared outside the loops so that a level id must be unique over the 27 groups (nine
    // locations, three suffixes) and not just within one.
    std::set<std::string> levels;
    for (const char* location : kLocations)
        for (const char* suffix : {"", "Bomb", "Extraction"}) {
            std::string group = std::string("ZMissions") + location + suffix;
            std::vector<RurozListDataMission*> missions = Entries<RurozListDataMission>(group);
            ASSERT_FALSE(missions.empty()) << group;
            // The first letter of the suffix picks the expected mission type: "Bomb" gives 1,
            // "Extraction" gives 2 and anything else gives 0.
            int mode = *suffix == 'B' ? 1 : *suffix == 'E' ? 2 : 0;
            for (size_t i = 0; i < missions.size(); ++i) {
                RurozListDataMission* m = missions[i];
                EXPECT_EQ(int(m->missionType), mode) << m->name;
                EXPECT_FALSE(m->levelID.empty()) << m->name;
                // insert reports false in second when the id is already in the set.
                EXPECT_TRUE(levels.insert(m->levelID).second) << "level " << m->levelID << " used twice";
                EXPECT_TRUE(LocStrings::strings.ContainsKey(m->localizedLocationString)) << m->name;
                // The mission pages read an "operation: mission" name under the key and the briefing under
                // the key and the mode's letter.
                ASSERT_TRUE(LocStrings::strings.ContainsKey(m->localizedMissionString)) << m->name;
                EXPECT_NE(LocStrings::strings[m->localizedMissionString].find(": "), std::string::npos)
                    << m->name;
                const char* letter = mode == 1 ? "b" : mode == 2 ? "e" : "t";
                EXPECT_TRUE(LocStrings::strings.ContainsKey(m->localizedMissionString + letter)) << m->name;
                // Thresholds may stay level but not fall: 0, 5, 5, 10, 20 passes, while 0, 5, 3
                // fails at the third.
                for (size_t d = 1; d < 5; ++d)
                    EXPECT_GE(m->difficultyUnlocks[d], m->difficultyUnlocks[d - 1]);
                // Each mission leads to the next of its group; the last leads nowhere.
                EXPECT_EQ(m->nextMission.get(), i + 1 < missions.size() ? missions[i + 1] : nullptr)
                    << m->name;
            }
        }
    EXPECT_EQ(Hub()->Get("ZMissionsKabul", "Kabul01", false)->starsRequired, 0)
        << "the first mission is open";
}
