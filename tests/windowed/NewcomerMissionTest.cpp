// A newcomer's first mission from the menu, in a window: the title, the recruits, the map, the first
// mission on very easy, played by the newcomer's plan (tests/smoke/newcomer_first_mission.orders); won, its
// report shows the stars and the silver, and its continue opens the next mission. The process is then killed,
// and the store still holds what the mission gave.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Png.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataMissions.h"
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

class NewcomerMissionTest : public EngineTest {
protected:
    static constexpr const char* kKey = "newcomer";
};

// The report's lit stars: the gold of the four star places under SUCCESS (pixels from the bottom left).
int LitStars(const Png& report) {
    int lit = 0;
    for (float x : {509.f, 596.f, 683.f, 770.f}) {
        const engine::Color32 c = report.At(x, 568);
        lit += c.r > 230 && c.g > 170 && c.b < 90;
    }
    return lit;
}

TEST_F(NewcomerMissionTest, TheFirstMissionFromTheMenuIsWonReportedAndOpensTheNextAndAKillKeepsItsGains) {
    if (!xvfb::Available()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::filesystem::path data = dir / "data", script = dir / "newcomer.script";
    std::filesystem::create_directories(data);
    {
        std::ifstream launch(std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/menu_mission_launch.script");
        std::ofstream out(script);
        out << launch.rdbuf();
        // The report, then its continue until it leads on (past the skill points of the recruits' levels).
        out << "11500 screenshot report.png\n";
        for (int i = 0; i < 10; ++i) out << 11600 + 150 * i << " tap 1108 63\n";
    }
    const std::string log = (data / "run.txt").string();
    // The game runs until the next mission's scene has loaded and a second more, then is killed.
    const xvfb::Result run = xvfb::Run(
        std::string("env STACKUP_INTEGRITY_KEY='") + kKey + "' '" + STACKUP_TEST_BINARY_DIR +
        "/stackup' --seed 1 --frames 40000 --data-dir '" + data.string() + "' --script '" + script.string() +
        "' --orders '" + STACKUP_SOURCE_DIR + "/tests/smoke/newcomer_first_mission.orders' > '" + log +
        "' 2>&1 & game=$!; for i in $(seq 1 1200); do grep -q 'scene loaded: Killhouse_Hunt_02' '" + log +
        "' && break; kill -0 $game 2>/dev/null || break; sleep 0.1; done; sleep 1; kill -9 $game; wait "
        "$game; cat '" +
        log + "'");
    const std::string& out = run.output;
    const size_t won = out.find("mission over: won"), report = out.find("scene loaded: AfterActionReportUI"),
                 next = out.find("scene loaded: Killhouse_Hunt_02");
    ASSERT_NE(won, std::string::npos) << out;
    ASSERT_NE(report, std::string::npos) << out;
    EXPECT_GT(report, won);
    ASSERT_NE(next, std::string::npos) << "the report's continue does not open the next mission\n" << out;
    EXPECT_GT(next, report);

    const Png shot = Png::Load((data / "report.png").string());
    ASSERT_EQ(shot.width, 1280);
    EXPECT_GE(LitStars(shot), 3) << "the report shows fewer than three stars";

    // What the store kept through the kill: the stars of the mission, its silver, the next mission chosen.
    engine::IntegrityStore::SetSecret(kKey);
    RegisterShellServices();
    engine::AudioController::RegisterTypes();
    RegisterCampaign();
    engine::ObjectDocument::SetSource(
        [](const std::string& path) { return engine::Resources::LoadJson(path); });
    ASSERT_TRUE(engine::SettingsStore::Open((data / "settings.db").string()));
    RurozData* hub = RurozData::Instance();
    EXPECT_GT(hub->Silver(), 1500) << "no silver was given";
    RurozSaveDataMissions* missions = hub->CreateMissionObject();
    EXPECT_GE(missions->GetRating("ZMissionsKillhouse", "Killhouse01", 0), 3);
    EXPECT_EQ(missions->activeMissionName.value_or(""), "Killhouse02");
    engine::SettingsStore::ResetForTests();
}

}  // namespace
