/*
 * Checks that loading survives wrongly typed JSON members and reports them precisely. SetUp copies
 * the content to a temporary directory and points the engine at it, Damage edits a file there, and
 * the first call of Hub loads the result. Damage must therefore come before Hub in each test, or
 * the hub would already hold the intact data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CampaignFixture.h"
#include "campaign/RurozListDataWeapon.h"
#include "engine/core/Object.h"
#include "engine/platform/Paths.h"
#include "support/TempDir.h"

// A catalogue damaged by hand: wrongly typed members are named with their file and field, keep their
// defaults, and the rest of the catalogue still loads.
namespace {

class DamagedCatalogueTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // Remembered because the content directory is a global setting that TearDown has to
        // restore for the tests that follow.
        original_ = engine::Paths::ContentDir();
        std::filesystem::copy(original_, content_.path(), std::filesystem::copy_options::recursive);
        engine::Paths::SetContentDir(content_.path());
    }
    void TearDown() override {
        engine::Paths::SetContentDir(original_);
        CampaignTest::TearDown();
    }

    // Replaces the first `from` in the copied content file `relative` by `to`.
    void Damage(const std::string& relative, const std::string& from, const std::string& to) {
        std::filesystem::path file = content_ / relative;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        size_t at = s.find(from);
        // A missing text ends Damage but not the calling test, which goes on with the file
        // unchanged and the failure recorded.
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
        // The temporary stream closes at the end of this statement, so the edit is on disk before
        // a second Damage or the loader reads the file.
        std::ofstream(file, std::ios::trunc) << s;
    }

    TempDir content_;
    std::filesystem::path original_;
};

}  // namespace

TEST_F(DamagedCatalogueTest, AWrongChildTypeIsNamedAndTheRestLoads) {
    Damage("Data/Catalogue/Guns.json", R"("childType": "RurozListDataWeapon")", R"("childType": 12345)");
    Damage("Data/Catalogue/Guns.json", R"("silverCost": 400)", R"("silverCost": "lots")");
    ASSERT_NE(Hub(), nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("Data/Catalogue/Guns: field childType is 12345, not a text"));
    EXPECT_NE(Hub()->GetCategory("Attachments"), nullptr) << "the other parts still load";
    // The group itself survives a wrong childType, even though its children's kind is then
    // unknown.
    EXPECT_NE(Hub()->GetCategory("Guns"), nullptr);
}

TEST_F(DamagedCatalogueTest, AWrongFieldValueKeepsItsDefault) {
    Damage("Data/Catalogue/Guns.json", R"("silverCost": 400)", R"("silverCost": "lots")");
    auto* gun = dynamic_cast<RurozListDataWeapon*>(Hub()->Get("Guns", "Prefab_SOPMOD", false));
    ASSERT_NE(gun, nullptr);
    // Compared with a freshly constructed weapon, so the test follows the class's default instead
    // of repeating a number.
    EXPECT_EQ(gun->silverCost, RurozListDataWeapon().silverCost);
    EXPECT_EQ(gun->damage, 60) << "the entry's other fields load";
    // The message leads from the document to the entry, the component and the field, and quotes
    // the value found.
    EXPECT_TRUE(
        engine::Log::CaptureContains("Data/Catalogue/Guns: Prefab_SOPMOD: RurozListDataWeapon: field "
                                     "silverCost is \"lots\""));
}

TEST_F(DamagedCatalogueTest, WrongNamesOfTheGroupAndTheTreeAreNamed) {
    Damage("Data/Catalogue/Guns.json", R"("object": "Guns")", R"("object": 12345)");
    Damage("Data.json", R"("name": "Data")", R"("name": 5)");
    ASSERT_NE(Hub(), nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("Data/Catalogue/Guns: field object is 12345"));
    EXPECT_TRUE(engine::Log::CaptureContains("Data: field name is 5"));
    // Just "Attachments" is asked for, since the damaged group no longer has a usable name to be
    // found under.
    EXPECT_NE(Hub()->GetCategory("Attachments"), nullptr);
}
