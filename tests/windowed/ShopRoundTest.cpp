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
#include "support/BuildDirs.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

// The game itself in a window, played by replayed mouse taps: a new player recruits his squad, buys a gun
// and two parts, sells one part back, gives the gun to his first soldier through the soldier's loadout and
// fits the other part on it at the workbench; new starts on the same data show the bought gun and, from the
// soldier's loadout, its workbench with the part fitted, and the saved records hold everything the round
// left behind.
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

TEST_F(ShopRoundTest, AMouseRoundBuysSellsEquipsAndFitsAndRestartsFindItAll) {
    if (!xvfb::Available()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::string data = (dir / "data").string();

    // The round: 1500 silver after the first recruitment, the M9 at 200, the red dot sight at 200, the
    // stubby grip at 100, which sells back for 20. The run ends (and saves) after its last tap.
    xvfb::Result round = Play("shop_round.script", "--frames 9500", data);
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

    // Another start: from the first soldier's loadout through his gun list to the M9's workbench, at rest.
    const std::string benchShot = (dir / "workbench.png").string();
    xvfb::Result bench =
        Play("shop_round_bench.script", "--screenshot '" + benchShot + "' --screenshot-frame 2800", data);
    ASSERT_EQ(bench.exitCode, 0) << bench.output;
    Png workbench = Png::Load(benchShot);
    ASSERT_EQ(workbench.width, 1280) << bench.output;
    // The slot cards stand in a column at the left, 160 x 60 pixels with the icon at their left end: the
    // optics card shows the sight's icon (the red dot is about as tall as it is long, so it fills the
    // square's height, not its width); the suppressors card below it only the thin grey "+" of an open slot
    // (under a tenth of it).
    const engine::Color32 plate = workbench.At(225, 430);
    const float optics = windowed::DrawnShare(workbench, 80, 425, 128, 470, plate, 60);
    const float open = windowed::DrawnShare(workbench, 80, 358, 128, 403, plate, 60);
    EXPECT_GT(optics, 0.25f) << "no part in the optics slot; shot at " << benchShot;
    EXPECT_LT(open, 0.15f) << "the open slot is not plain; shot at " << benchShot;

    OpenRecords(data);
    RurozData* hub = RurozData::Instance();
    EXPECT_EQ(hub->Silver(), 1500 - 200 - 200 - 100 + 20);
    auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad1"));
    ASSERT_NE(squad, nullptr);
    EXPECT_TRUE(squad->isCreated) << "the squad recruited by taps";
    RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
    EXPECT_EQ(inventory->HasItem("Part_OpticRedDot"), 0) << "fitted on the gun";
    EXPECT_EQ(inventory->HasItem("Part_GripStubby"), 0) << "sold back";
    RurozGunSaveMap& guns = RurozSaveDataGuns::GunSave();
    EXPECT_EQ(guns.size(), 5u) << "the squad's four and the bought one";
    const RurozGunSaveInfo* bought = guns.Find(5);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->baseGunId, "Prefab_M9");
    EXPECT_EQ(bought->sightsId, "opticRedDot");
    EXPECT_EQ(bought->gripId, "");
    EXPECT_EQ(hub->GetSquaddie(1, 1)->gunId, 5) << "the first soldier carries it";
    for (int n = 2; n <= 4; ++n) EXPECT_NE(hub->GetSquaddie(1, n)->gunId, 5);
    engine::SettingsStore::ResetForTests();
}

}  // namespace
