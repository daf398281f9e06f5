#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "MenuFixture.h"
#include "campaign/RurozListDataItem.h"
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
            ASSERT_TRUE(file["sprites"].contains(icon)) << atlas << ": " << icon << " is not drawn; run item_icons";
            EXPECT_EQ(file["sprites"][icon], recipe) << atlas << ": " << icon << " is out of date; run item_icons";
            EXPECT_TRUE(engine::UiAtlas::Get(atlas).HasSprite(icon)) << icon;
            distinct.insert(icon);
        }
    }
    // The shop's guns, and its parts of every kind, draw from their models.
    for (const char* icon : {"icon_Prefab_M9", "icon_opticRedDot", "icon_suppTactical", "icon_gripStubby"})
        EXPECT_EQ(distinct.count(icon), 1u) << icon;
}

}  // namespace
