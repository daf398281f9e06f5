// A new player's first hour played by the game itself in a window, from a script of mouse taps: the
// recruitment, the training mission won by taps on its cells, the map, the shop, the loadout, the workbench,
// the settings and a battle left for the menu.
// Every step's screenshot is checked by its pixels and every step's layout by the game's own check.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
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

using engine::Color32;

constexpr Color32 kOrange{242, 111, 33, 255}, kLaunch{217, 130, 43, 255}, kPlate{41, 54, 71, 255},
    kTab{63, 127, 79, 255}, kCardPlate{154, 166, 178, 255}, kNamePlate{232, 227, 214, 255},
    kFlagRed{216, 49, 43, 255}, kFlagBlue{31, 58, 138, 255}, kHudGrey{70, 70, 70, 255},
    kPopup{20, 23, 26, 255}, kBreachDue{251, 173, 9, 255}, kEndButton{46, 50, 55, 255},
    kPanel{22, 31, 43, 255}, kCoinRim{125, 135, 145, 255}, kSwatchRim{92, 102, 112, 255};

struct Rect {
    float x0, y0, x1, y1;  // pixels from the bottom left
};

// The share of a rectangle's pixels within 40 of a colour.
float Share(const Png& image, Rect r, Color32 colour) {
    return 1.f - windowed::DrawnShare(image, r.x0, r.y0, r.x1, r.y1, colour, 40);
}

// The share of a rectangle's pixels that differ between two shots.
float Changed(const Png& a, const Png& b, Rect r) {
    int changed = 0, all = 0;
    for (float y = r.y0; y <= r.y1; y += 2)
        for (float x = r.x0; x <= r.x1; x += 2, ++all)
            changed += windowed::Distance(a.At(x, y), b.At(x, y)) > 40;
    return all ? float(changed) / float(all) : 0.f;
}

class FirstHourTest : public EngineTest {
protected:
    static constexpr const char* kKey = "first hour";
};

TEST_F(FirstHourTest, RecruitTrainingWonMapShopLoadoutWorkbenchSettingsAndABattleLeftForTheShop) {
    if (!xvfb::Available()) GTEST_SKIP() << "xvfb-run is not installed";
    TempDir dir;
    const std::string data = (dir / "data").string();
    const xvfb::Result run =
        xvfb::Run(std::string("env STACKUP_INTEGRITY_KEY='") + kKey + "' '" + STACKUP_TEST_BINARY_DIR +
                  "/stackup' --seed 1 --frames 16310 --script '" + STACKUP_SOURCE_DIR +
                  "/tests/windowed/scripts/first_hour.script' --data-dir '" + data + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // Every step's layout is clean: the game logs each check, and a breach would have failed the run.
    int clean = 0;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) clean += line.find(": clean") != std::string::npos;
    EXPECT_EQ(clean, 24) << run.output;

    auto shot = [&](const std::string& name) { return Png::Load(data + "/" + name + ".png"); };
    struct Step {
        const char* shot;
        Rect rect;
        Color32 colour;
        float atLeast;
        const char* what;
    } steps[] = {
        {"recruit", {500, 550, 780, 585}, kOrange, 0.08f, "the RECRUITMENT title"},
        {"recruit", {420, 484, 520, 498}, kNamePlate, 0.5f, "the recruit's name plate"},
        {"main", {450, 445, 520, 470}, kPlate, 0.6f, "the main panel's CAMPAIGN button"},
        {"main", {1020, 670, 1046, 696}, kCoinRim, 0.08f, "the header's silver coin, not a plain square"},
        {"training", {300, 553, 980, 556}, kOrange, 0.8f, "the training question's border"},
        {"tutorial", {1100, 25, 1250, 60}, kHudGrey, 0.5f, "the training's BREACH, not yet due"},
        {"tutorial_plan", {1100, 25, 1250, 60}, kBreachDue, 0.6f, "the last turn's moves laid: BREACH due"},
        {"training_won", {450, 485, 830, 520}, kBreachDue, 0.05f, "MISSION COMPLETE"},
        {"training_won", {530, 300, 750, 345}, kEndButton, 0.8f, "its CONTINUE"},
        {"after_training", {450, 445, 520, 470}, kPlate, 0.6f, "back on the main panel: its CAMPAIGN"},
        {"map", {290, 500, 340, 530}, kTab, 0.6f, "the map's hunt tab"},
        {"mission", {1020, 165, 1050, 215}, kLaunch, 0.8f, "the mission's LAUNCH"},
        {"guns", {295, 505, 330, 560}, kPlate, 0.5f, "the gun grid's first card"},
        {"gun", {775, 178, 800, 204}, kOrange, 0.8f, "the gun's PURCHASE"},
        {"gun", {526, 232, 530, 262}, kSwatchRim, 0.3f, "a white palette swatch framed as a colour chip"},
        {"roster", {80, 530, 170, 600}, kFlagRed, 0.1f, "the squad's flag, red"},
        {"roster", {80, 530, 170, 600}, kFlagBlue, 0.1f, "the squad's flag, blue"},
        {"loadout", {750, 300, 800, 400}, kCardPlate, 0.8f, "the soldier card's plate"},
        {"compare", {775, 178, 800, 204}, kOrange, 0.8f, "the compared gun's SWAP"},
        {"settings", {870, 462, 890, 474}, kOrange, 0.8f, "the music bar at full"},
        {"battle", {1100, 25, 1250, 60}, kHudGrey, 0.5f, "the battle's BREACH"},
        {"quit", {440, 440, 840, 452}, kPopup, 0.8f, "the quit box, opaque"},
        {"back", {1020, 165, 1050, 215}, kLaunch, 0.8f, "back on the mission's panel: its LAUNCH"},
        {"items", {500, 550, 780, 585}, kOrange, 0.08f, "the ITEMS title"},
        {"items", {240, 455, 300, 480}, kPlate, 0.6f, "the shop's GUNS button"},
    };
    for (const Step& s : steps) {
        const Png image = shot(s.shot);
        ASSERT_EQ(image.width, 1280) << s.shot;
        EXPECT_GE(Share(image, s.rect, s.colour), s.atLeast) << s.what << " in " << s.shot << ".png";
    }
    // What the steps changed: the loadout's gun picture, the optics slot's picture, the music bar.
    EXPECT_GT(Changed(shot("loadout"), shot("equipped"), {110, 440, 320, 550}), 0.05f)
        << "the M9 on the loadout";
    // The colour box: the loadout dimmed behind it, the soldier's figure above it as bright as before.
    EXPECT_LT(Share(shot("colours"), {750, 300, 800, 400}, kCardPlate), 0.05f) << "the card dimmed";
    EXPECT_LT(Changed(shot("loadout"), shot("colours"), {945, 280, 980, 360}), 0.1f) << "the figure in sight";
    const Png workbench = shot("workbench"), fitted = shot("fitted");
    const Color32 slot = workbench.At(225, 430);
    EXPECT_LT(windowed::DrawnShare(workbench, 80, 425, 128, 470, slot, 60), 0.15f)
        << "the optics slot is open";
    // The red dot is about as tall as it is long: its icon fills the slot's height, not its width.
    EXPECT_GT(windowed::DrawnShare(fitted, 80, 425, 128, 470, slot, 60), 0.25f)
        << "the sight in the optics slot";
    EXPECT_LT(Share(shot("music"), {870, 462, 890, 474}, kOrange), 0.2f) << "the music bar a step shorter";
    EXPECT_LT(Share(shot("battle"), {560, 670, 610, 695}, kPlate), 0.2f) << "the menu's header left behind";
    EXPECT_GT(windowed::DrawnShare(shot("squad"), 89, 223, 169, 236, kPanel), 0.15f)
        << "the accuracy average's name";
    EXPECT_LT(Share(shot("guns"), {300, 599, 440, 606}, kPlate), 0.05f)
        << "no card above the top of the shop's panel";

    // The records the hour left: two purchases paid, the M9 carried by the first soldier with the sight on.
    engine::IntegrityStore::SetSecret(kKey);
    RegisterShellServices();
    engine::AudioController::RegisterTypes();
    RegisterCampaign();
    engine::ObjectDocument::SetSource(
        [](const std::string& path) { return engine::Resources::LoadJson(path); });
    ASSERT_TRUE(engine::SettingsStore::Open(data + "/settings.db"));
    RurozData* hub = RurozData::Instance();
    EXPECT_EQ(hub->Silver(), 1500 - 200 - 200);
    EXPECT_EQ(hub->CreateInventoryObject()->HasItem("Part_OpticRedDot"), 0) << "fitted on the gun";
    const RurozGunSaveInfo* bought = RurozSaveDataGuns::GunSave().Find(5);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->baseGunId, "Prefab_M9");
    EXPECT_EQ(bought->sightsId, "opticRedDot");
    EXPECT_EQ(hub->GetSquaddie(1, 1)->gunId, 5);
    engine::SettingsStore::ResetForTests();
}

}  // namespace
