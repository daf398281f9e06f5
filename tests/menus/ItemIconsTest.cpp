#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "MenuFixture.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozListDataWeapon.h"
#include "combat/CombatRegistration.h"
#include "engine/platform/Paths.h"
#include "engine/ui/UiAtlas.h"
#include "menus/touch/items/RurozItemIcons.h"

namespace {

class ItemIconsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        RegisterRecords();
    }
};

// The icon atlases hold what the models draw now (run tools/item_icons when a model changes), and every
// gun, part and piece of clothing with a model has an icon of its own there, under its entry's icon name.
TEST_F(ItemIconsTest, TheCheckedInIconsAreTheModelsOwn) {
    const nlohmann::json drawn = RurozItemIcons::AllRecipes();
    ASSERT_TRUE(drawn.contains("ItemGuns"));
    ASSERT_TRUE(drawn.contains("ItemGear"));
    std::set<std::string> distinct;
    for (const auto& [atlas, icons] : drawn.items()) {
        std::ifstream in(engine::Paths::ContentDir() / "Atlases" / (atlas + ".json"));
        const nlohmann::json file = nlohmann::json::parse(in);
        for (const auto& [icon, recipe] : icons.items()) {
            ASSERT_TRUE(file["sprites"].contains(icon))
                << atlas << ": " << icon << " is not drawn; run item_icons";
            EXPECT_EQ(file["sprites"][icon], recipe)
                << atlas << ": " << icon << " is out of date; run item_icons";
            EXPECT_TRUE(engine::UiAtlas::Get(atlas).HasSprite(icon)) << icon;
            distinct.insert(icon);
        }
    }
    // The shop's guns, and its parts of every kind, draw from their models.
    for (const char* icon : {"icon_Prefab_M9", "icon_opticRedDot", "icon_suppTactical", "icon_gripStubby"})
        EXPECT_EQ(distinct.count(icon), 1u) << icon;
}

// Two parts of one kind share their colour, two guns of one type their body and two pieces of clothing of one
// kind their cut; their shapes tell them apart on the cards. (A gun's blueprint is drawn as the gun it
// makes.)
TEST_F(ItemIconsTest, ItemsOfOneKindHaveIconsOfTheirOwn) {
    const nlohmann::json drawn = RurozItemIcons::AllRecipes();
    std::map<std::string, std::vector<std::string>> byKind;
    for (RurozListDataItem* item : *RurozData::Instance()->GetCategory("Attachments"))
        if (auto* part = dynamic_cast<RurozListDataAttachment*>(item))
            byKind["part " + std::to_string(part->attachmentType)].push_back(part->icon);
    for (const char* category : {"Guns", "Premium"})
        for (RurozListDataItem* item : *RurozData::Instance()->GetCategory(category))
            if (auto* gun = dynamic_cast<RurozListDataWeapon*>(item);
                gun && gun->icon.rfind("icon_Blueprint_", 0) != 0)
                byKind["gun " + std::to_string(gun->myType)].push_back(gun->icon);
    for (const char* category : {"GearHelmets", "GearVests", "GearUniforms", "GearFacegear"})
        for (RurozListDataItem* item : *RurozData::Instance()->GetCategory(category))
            if (item && !item->icon.empty() && drawn["ItemGear"].contains(item->icon))
                byKind[category].push_back(item->icon);
    auto recipe = [&](const std::string& icon) {
        return drawn["ItemGuns"].contains(icon) ? drawn["ItemGuns"][icon] : drawn["ItemGear"][icon];
    };
    for (const auto& [kind, icons] : byKind)
        for (size_t a = 0; a < icons.size(); ++a)
            for (size_t b = a + 1; b < icons.size(); ++b)
                EXPECT_NE(recipe(icons[a])["layers"], recipe(icons[b])["layers"])
                    << icons[a] << " and " << icons[b] << " look alike";
}

// Each consumable has a picture of its own in the consumables atlas, which the supply slots and the SUPPLIES
// cards both draw from: a recipe under its icon name (not the atlas's stand-in for any "icon_" name), and no
// two alike.
TEST_F(ItemIconsTest, EveryConsumableHasAPictureOfItsOwn) {
    std::ifstream in(engine::Paths::ContentDir() / "Atlases" / "ItemConsumables.json");
    const nlohmann::json sprites = nlohmann::json::parse(in)["sprites"];
    std::vector<std::string> icons;
    for (RurozListDataItem* item : *RurozData::Instance()->GetCategory("Consumables"))
        if (item) icons.push_back(item->icon);
    ASSERT_GE(icons.size(), 10u);
    for (size_t a = 0; a < icons.size(); ++a) {
        ASSERT_TRUE(sprites.contains(icons[a])) << icons[a] << " has no picture of its own";
        EXPECT_TRUE(engine::UiAtlas::Get("ItemConsumables").HasSprite(icons[a])) << icons[a];
        for (size_t b = a + 1; b < icons.size(); ++b)
            EXPECT_NE(sprites[icons[a]]["layers"], sprites[icons[b]]["layers"])
                << icons[a] << " and " << icons[b];
    }
}

}  // namespace
