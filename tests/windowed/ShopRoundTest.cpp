#include <gtest/gtest.h>

#include <string>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ObjectDocument.h"
#include "engine/data/Resources.h"
#include "engine/store/IntegrityStore.h"
#include "engine/store/SettingsStore.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

// The game itself in a window, played by replayed mouse taps: a new player recruits his squad, buys a gun
// and two parts and sells one part back; a second start on the same data shows the bought gun, and the
// saved records hold everything the round left behind.
class ShopRoundTest : public EngineTest {
protected:
    static constexpr const char* kKey = "shop round";

    // The game on the virtual display with a script from tests/windowed/scripts/ and further options.
    static xvfb::Result Play(const std::string& script, const std::string& options, const std::string& data) {
        return xvfb::Run(std::string("env STACKUP_INTEGRITY_KEY='") + kKey + "' '" + STACKUP_TEST_BINARY_DIR +
                         "/stackup' --script '" + STACKUP_SOURCE_DIR + "/tests/windowed/scripts/" + script +
                         "' --data-dir '" + data + "' " + options);
    }
    // The campaign records of that data directory, read as the game reads them.
    static void OpenRecords(const std::string& data) {
        engine::IntegrityStore::SetSecret(kKey);
        RegisterShellServices();
        engine::AudioController::RegisterTypes();
        RegisterCampaign();
        engine::ObjectDocument::SetSource(
            [](const std::string& path) { return engine::Resources::LoadJson(path); });
        ASSERT_TRUE(engine::SettingsStore::Open(data + "/settings.db"));
    }
};

TEST_F(ShopRoundTest, AMouseRoundBuysAndSellsAndARestartFindsItAll) {
    if (!xvfb::Available()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::string data = (dir / "data").string();

    // The round: 1500 silver after the first recruitment, the M9 at 200, the red dot sight at 200, the
    // stubby grip at 100, which sells back for 20. The run ends (and saves) after its last tap.
    xvfb::Result round = Play("shop_round.script", "--frames 6900", data);
    ASSERT_EQ(round.exitCode, 0) << round.output;

    // A new start: through the title to the shop's MY GUNS grid.
    const std::string shot = (dir / "my_guns.png").string();
    xvfb::Result again =
        Play("shop_round_check.script", "--screenshot '" + shot + "' --screenshot-frame 1750", data);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    Png image = Png::Load(shot);
    ASSERT_EQ(image.width, 1280) << again.output;
    // The grid's cards are 165 x 124 pixels, four a row from x = 287; the bought gun is the fifth card (the
    // second row's first), and no sixth card follows it.
    const engine::Color32 panel = image.At(800, 250);
    const float fifth = windowed::DrawnShare(image, 295, 370, 445, 475, panel, 20);
    const float sixth = windowed::DrawnShare(image, 472, 370, 622, 475, panel, 20);
    EXPECT_GT(fifth, 0.5f) << "the bought gun's card is not drawn; shot at " << shot;
    EXPECT_LT(sixth, 0.05f) << "a card after the bought gun; shot at " << shot;

    OpenRecords(data);
    RurozData* hub = RurozData::Instance();
    EXPECT_EQ(hub->Silver(), 1500 - 200 - 200 - 100 + 20);
    auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad1"));
    ASSERT_NE(squad, nullptr);
    EXPECT_TRUE(squad->isCreated) << "the squad recruited by taps";
    RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
    EXPECT_EQ(inventory->HasItem("Part_OpticRedDot"), 1);
    EXPECT_EQ(inventory->HasItem("Part_GripStubby"), 0) << "sold back";
    RurozGunSaveMap& guns = RurozSaveDataGuns::GunSave();
    EXPECT_EQ(guns.size(), 5u) << "the squad's four and the bought one";
    const RurozGunSaveInfo* bought = guns.Find(5);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->baseGunId, "Prefab_M9");
    for (int n = 1; n <= 4; ++n) EXPECT_NE(hub->GetSquaddie(1, n)->gunId, 5) << "nobody carries it yet";
    engine::SettingsStore::ResetForTests();
}

}  // namespace
