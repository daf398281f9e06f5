/*
 * Sets up the campaign state that menu tests start from, and gives them short ways to open a
 * detail panel and read what it displays. The JSON strings at the end are the raw data: Base
 * registers them as catalogue lists and save records, then Seed edits the records through the
 * campaign hub. Tests look up an entry, pass it to ShopPanel or EquipPanel, and check the result
 * by object name with Shown, Text or ButtonText. Ids tie the pieces together, so renaming one in
 * the JSON means changing Seed and the matching lists too.
 */
#pragma once
#include <filesystem>
#include <string>

#include "campaign/CampaignFixture.h"
#include "campaign/RurozListDataGear.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Label.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailPanelLayout.h"
#include "menus/touch/equip/RurozEquipTab.h"
#include "shell/PlayerValues.h"

// A small catalogue and a created squad 1 of four soldiers, each carrying custom gun n, for the detail
// panels, the equip handler and the pickers, built without the menu scene.
class DetailPanelTest : public CampaignTest {
protected:
    // Base comes first because Seed edits save records that only exist once Base has registered
    // kRecords. Restart repeats Base alone, so the soldiers and guns are not seeded again there.
    void SetUp() override {
        Base();
        Seed();
    }
    // A new process: everything in memory gone, the store at `file` read again (saved first when open).
    void Restart(const std::filesystem::path& file) {
        // Has to come before the reset, which drops the values still held in memory. With no store
        // open there is nothing to save, and the step is skipped.
        if (engine::SettingsStore::IsOpen()) engine::SettingsStore::Save();
        engine::ResetRegistry::ResetAll();
        Base();
        // A failed ASSERT_TRUE returns from Restart only, so the calling test carries on unless it
        // checks for a fatal failure itself.
        ASSERT_TRUE(engine::SettingsStore::Open(file));
    }
    void Base() {
        // The qualified name is needed: a plain SetUp() would dispatch to the override above,
        // which calls Base again without end.
        CampaignTest::SetUp();
        engine::AudioController::RegisterTypes();
        // One "key|text" pair per row, with rows split by newlines. Neighbouring literals are
        // joined by the compiler, so the rateOfFire row reads "Rate of fire".
        engine::Resources::SetOverride(
            "itemStrings_en",
            "purchase|Purchase\nequip|Equip\nswap|Swap\naccuracy|Accuracy\nnoise|Noise\ndamage|Damage\n"
            "rateOfFire|Rate of "
            "fire\nrange|Range\nspeed|Speed\nhealth|Health\nrateOfFireUnits|s\nrangeUnits|m\n"
            "MedicBoost|First aid\nMedic|Medic\nconMedShortDesc|Heals\nBodyArmourVest|Plate Carrier Vest\n"
            "heavyPlate|Heavy Plate Carrier\n");
        // Each pair is a resource path and the JSON served for it. The save records go in as a
        // separate argument.
        UseData({{"T/Guns", kGuns},
                 {"T/Premium", kPremium},
                 {"T/Parts", kParts},
                 {"T/Consumables", kConsumables},
                 {"T/Patches", kPatches},
                 {"T/Helmets", kHelmets},
                 {"T/Vests", kVests}},
                kRecords);
        // Below the 30 that helmetLocked requires, so that helmet is 5 stars short, while no other
        // entry sets starsRequired.
        PlayerValues::totalStars = 25;
        // These names match the iapLock values of the first four entries in kPatches. HiddenPatch
        // is left out, so HiddenPatchIAP keeps a lock that is not set here.
        for (const char* lock : {"CharityPatch", "ArmourPatch", "ZedezuerPatch", "MedicPatch"})
            ZiruvOrava::SetInt(lock, 1);
    }
    void Seed() {
        // The id and type must agree with the Squad1 record in kRecords, since the cast result is
        // used directly.
        auto* squad = dynamic_cast<RurozSaveDataSquad*>(Hub()->GetSave("Squad1"));
        squad->isCreated = true;
        auto* guns = Guns();
        // Indexed by n - 1, so gun 3 is built on GunB. Guns 1 and 2 share GunA, which gives two
        // custom guns with different numbers but the same base.
        const char* const bases[] = {"GunA", "GunA", "GunB", "PremiumGun"};
        for (int n = 1; n <= 4; ++n) {
            RurozGunSaveInfo gun;
            gun.baseGunId = bases[n - 1];
            gun.originalGunId = bases[n - 1];
            gun.myType = n == 4 ? Gun::pistol : Gun::assault;
            guns->Add(gun, "Gun " + std::to_string(n), false, n);
            // The same n was passed to Add above, and this is what links soldier n to that gun.
            Soldier(n)->gunId = n;
            Soldier(n)->firstName = "First" + std::to_string(n);
            Soldier(n)->lastName = "Last" + std::to_string(n);
        }
        // Soldier 4 gets no vest or helmet, so tests have one soldier without gear.
        Soldier(1)->vest = "vestA";
        Soldier(3)->helmet = "helmetVariants";
        // Must be one of the prefab names in the variantData of helmetVariants. Green is the
        // second of three, so code that fell back to the first variant would give tan and be
        // noticed.
        Soldier(3)->alternateHelmet = "helmetVariants_green";
        Soldier(2)->helmet = "helmetPlain";
        // Comes last so that the save follows all the field changes above.
        Hub()->SaveAll();
    }

    static RurozSaveDataGuns* Guns() {
        return dynamic_cast<RurozSaveDataGuns*>(Hub()->GetSave("GunDatabase"));
    }
    static RurozSaveDataSquaddie* Soldier(int n) { return Hub()->GetSquaddie(1, n); }
    static RurozSaveDataInventory* Inventory() { return Hub()->CreateInventoryObject(); }
    static RurozListDataItem* Entry(const std::string& category, const std::string& name) {
        return Hub()->Get(category, name, false);
    }

    // A shop panel (no equip handler) for the entry.
    static RurozDetailPanel* ShopPanel(RurozListDataItem* entry) {
        auto* panel = RurozDetailPanelLayout::Build()->GetComponent<RurozDetailPanel>();
        panel->SetData(entry);
        return panel;
    }
    // The menu scene's equip handler on a tab object of its own.
    static RurozEquipTab* Handler() {
        // An existing handler is reused, so its soldierID stays at whatever the last EquipPanel
        // call set.
        if (RurozEquipTab* tab = RurozEquipTab::Instance()) return tab;
        return engine::Object::Create("EquipTab")->AddComponent<RurozEquipTab>();
    }
    // An equip-mode panel dressing `soldier`; `equippedBy` has the item now.
    static RurozDetailPanel* EquipPanel(RurozListDataItem* entry, int soldier, int equippedBy,
                                        std::optional<int32_t> gun = std::nullopt) {
        RurozEquipTab* tab = Handler();
        // The tab is shared but equipToID belongs to the panel. After a panel for soldier 1 and
        // then one for soldier 2, the tab holds 2 while the first panel still holds 1.
        tab->soldierID = soldier;
        auto* panel = RurozDetailPanelLayout::Build()->GetComponent<RurozDetailPanel>();
        panel->equipTab = tab;
        panel->equipToID = soldier;
        panel->equippedBy = equippedBy;
        panel->customGunId = gun;
        // The equip fields are set before this call so that they are already in place when the
        // panel receives its entry.
        panel->SetData(entry);
        return panel;
    }

    static engine::Object* Child(RurozDetailPanel* panel, const std::string& name) {
        return RurozHelper::GetChild(panel->gameObject(), name);
    }
    // A child that does not exist counts as not shown, so a misspelled name also gives false. Only
    // the child's own flag is read here, not its parents'.
    static bool Shown(RurozDetailPanel* panel, const std::string& name) {
        engine::Object* o = Child(panel, name);
        return o && o->activeSelf();
    }
    // The text of the named label; "Stat3/Description" names a label below another named object.
    static std::string Text(RurozDetailPanel* panel, const std::string& path) {
        engine::Object* at = panel->gameObject();
        std::string rest = path;
        // Walks down one object per slash. For "Stat3/Description" the first pass moves to Stat3
        // and leaves "Description", which has no slash, so the loop ends and the label is sought
        // below Stat3. A missing object makes `at` null and stops the walk.
        for (size_t slash = rest.find('/'); at && slash != std::string::npos; slash = rest.find('/')) {
            at = RurozHelper::GetChild(at, rest.substr(0, slash));
            rest = rest.substr(slash + 1);
        }
        auto* label = at ? RurozHelper::GetComponent<engine::Label>(at, rest) : nullptr;
        // The marker keeps a missing label apart from one whose text is empty.
        return label ? label->text : "<none>";
    }
    static std::string ButtonText(RurozDetailPanel* panel) {
        engine::Object* button = Child(panel, "PurchasableButton");
        auto* label = RurozHelper::GetComponent<engine::Label>(button, "Label");
        return label ? label->text : "<none>";
    }

    // GunB beats GunA on damage (32.5 against 30) but has lower accuracy and range, so comparing
    // them gives differences in both directions. GunB also lists a grip among its included parts
    // although its gripSlot is false.
    static constexpr const char* kGuns = R"({"object": "Guns", "components": [{"type": "RurozListData"}],
        "childType": "RurozListDataWeapon", "childDefaults": {"isGun": true},
        "children": [{"id": "GunA", "silverCost": 400, "accuracy": 30, "noise": 1.5, "damage": 30,
                      "fireDelay": 0.3, "range": 40, "previewResourceString": "Equipment/Guns/MK_GunA",
                      "statBonuses": [{"bonusType": "SkillBoost", "bonusPercentage": 0.1, "bonusForSpec": "Medic"}],
                      "gripSlot": true, "opticSlot": true, "suppressorSlot": true,
                      "irSlot": true, "lightSlot": true, "triggerSlot": true, "gasSystemSlot": true},
                     {"id": "GunB", "silverCost": 300, "accuracy": 20, "noise": 1.0, "damage": 32.5,
                      "fireDelay": 0.5, "range": 30, "previewResourceString": "Equipment/Guns/MK_GunB",
                      "includedParts": {"baseGunId": "GunB", "triggerId": "triggerA", "gasId": "gasA",
                                        "gripId": "gripA", "gripColor": 16711680}, "gripSlot": false, "lightSlot": false}]})";
    static constexpr const char* kPremium =
        R"({"object": "Premium", "components": [{"type": "RurozListData"}],
        "childType": "RurozListDataWeapon", "childDefaults": {"isGun": true},
        "children": [{"id": "PremiumGun", "silverCost": 900, "lightSlot": true, "gripSlot": false}]})";
    // Guns refer to parts by internalAttachmentId, not by id: the triggerId "triggerA" in GunB
    // means the Part_Trigger entry.
    static constexpr const char* kParts =
        R"({"object": "Attachments", "components": [{"type": "RurozListData"}],
        "childType": "RurozListDataAttachment",
        "children": [{"id": "Part_Grip", "internalAttachmentId": "gripA", "attachmentType": "Grip",
                      "silverCost": 100},
                     {"id": "Part_Light", "internalAttachmentId": "lightA", "attachmentType": "Light",
                      "silverCost": 120},
                     {"id": "Part_Trigger", "internalAttachmentId": "triggerA", "attachmentType": "Trigger",
                      "silverCost": 80, "noise": -0.2},
                     {"id": "Part_Supp", "internalAttachmentId": "suppA", "attachmentType": "Suppressor"},
                     {"id": "Part_Gas", "internalAttachmentId": "gasA", "attachmentType": "GasSystem"}]})";
    // Covers the price cases apart: positive, zero with and without multiPurchase turned off, and
    // -1. conMed and conFrag are the priced entries without globalConsumable.
    static constexpr const char* kConsumables =
        R"({"object": "Consumables", "components": [{"type": "RurozListData"}],
        "childType": "RurozListDataItem", "childDefaults": {"myAtlas": "consumables"},
        "children": [{"id": "None"},
                     {"id": "conFree", "silverCost": 0, "multiPurchase": false, "globalConsumable": true},
                     {"id": "conMulti", "silverCost": 50, "globalConsumable": true},
                     {"id": "conFreeMulti", "silverCost": 0, "globalConsumable": true},
                     {"id": "conNoPrice", "silverCost": -1, "globalConsumable": true},
                     {"id": "conMed", "silverCost": 60},
                     {"id": "conFrag", "silverCost": 75}]})";
    // patchID is not the position in the list: MedicPatchIAP is fourth but has patchID 5.
    static constexpr const char* kPatches =
        R"({"object": "Patches", "components": [{"type": "RurozListData"}],
        "childType": "RurozListDataItem", "childDefaults": {"isPatch": true, "myAtlas": "patches"},
        "children": [{"id": "CharityPatchIAP", "patchID": 0, "iapLock": "CharityPatch", "silverCost": 10},
                     {"id": "ArmourPatchIAP", "patchID": 1, "iapLock": "ArmourPatch", "silverCost": 20},
                     {"id": "ZedezuerPatchIAP", "patchID": 2, "iapLock": "ZedezuerPatch", "silverCost": 30,
                      "fallowbyContentSet": 1},
                     {"id": "MedicPatchIAP", "patchID": 5, "iapLock": "MedicPatch", "silverCost": 40},
                     {"id": "HiddenPatchIAP", "patchID": 9, "iapLock": "HiddenPatch"}]})";
    static constexpr const char* kHelmets =
        R"({"object": "GearHelmets", "components": [{"type": "RurozListData"}],
        "childType": "RurozListDataGear", "childDefaults": {"gearType": "Helmet"},
        "children": [{"id": "None"},
                     {"id": "helmetPlain", "silverCost": 300, "health": 10},
                     {"id": "helmetLocked", "silverCost": 300, "starsRequired": 30},
                     {"id": "helmetVariants", "silverCost": 350, "health": 20, "hasAlternateVariants": true,
                      "variantData": [{"prefab": "helmetVariants_tan", "swatchSpriteName": "swatch"},
                                      {"prefab": "helmetVariants_green", "swatchSpriteName": "swatch"},
                                      {"prefab": "helmetVariants_black", "swatchSpriteName": "swatch"}]},
                     {"id": "heavyPlate", "silverCost": 50}]})";
    // Going from vestA, which soldier 1 wears, to vestB raises health from 30 to 40, and only
    // vestA has a speedImpact.
    static constexpr const char* kVests =
        R"({"object": "GearVests", "components": [{"type": "RurozListData"}],
        "childType": "RurozListDataGear", "childDefaults": {"gearType": "Vest"},
        "children": [{"id": "vestA", "silverCost": 250, "health": 30, "speedImpact": -1.5},
                     {"id": "vestB", "silverCost": 260, "health": 40}]})";
    // A run of objects separated by commas with no enclosing brackets, so it is not a complete
    // JSON document by itself. Soldier(n) relies on the squadID 1 and soldierID n given here.
    static constexpr const char* kRecords =
        R"({"id": "GunDatabase", "type": "RurozSaveDataGuns"},
        {"id": "SelectedSquad", "type": "RurozSaveDataSquad", "representsActiveSquad": true},
        {"id": "Squad1", "type": "RurozSaveDataSquad", "SquadIndex": 1},
        {"id": "Sq1Squaddie1", "type": "RurozSaveDataSquaddie", "squadID": 1, "soldierID": 1},
        {"id": "Sq1Squaddie2", "type": "RurozSaveDataSquaddie", "squadID": 1, "soldierID": 2},
        {"id": "Sq1Squaddie3", "type": "RurozSaveDataSquaddie", "squadID": 1, "soldierID": 3},
        {"id": "Sq1Squaddie4", "type": "RurozSaveDataSquaddie", "squadID": 1, "soldierID": 4})";
};
