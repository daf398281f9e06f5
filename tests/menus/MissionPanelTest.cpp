/*
 * Drives a mission panel from the shared fixture as a player would: it fills the panel with a
 * catalogue mission at a given star total, reads the labels, cards and locks, taps toggles and
 * presses the launch button. A launch is judged by what it leaves in static state and the save
 * record, not by a return value. Difficulty numbers come in two forms: cards and GameManager count
 * from 1, while the record and PlayerValues count from 0. The last two tests need no panel and
 * check how names become map art and how a grid is drawn.
 */
#include <gtest/gtest.h>

#include "MissionTestFixture.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/data/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMarkup.h"
#include "menus/touch/RurozTab.h"
#include "menus/touch/missions/MissionMapArt.h"
#include "menus/touch/missions/RurozDifficultyCard.h"
#include "menus/touch/missions/RurozSceneEvent.h"
#include "menus/touch/missions/RurozSelectToggle.h"
#include "mission/GameManager.h"
#include "shell/LoadScreen.h"

namespace {

using engine::Label;

// Cards are found by child name, so d is the card number, 1 to 5 in these tests. ToggleOf
// dereferences the result at once, so the card must exist.
RurozDifficultyCard* Card(RurozMissionPanel* p, int d) {
    return RurozHelper::GetComponent<RurozDifficultyCard>(p->gameObject(), "Difficulty" + std::to_string(d));
}
RurozSelectToggle* ToggleOf(RurozMissionPanel* p, int d) {
    return Card(p, d)->gameObject()->GetComponent<RurozSelectToggle>();
}
// Goes by the lock's own active flag; a card without a "DiffLock" child counts as not locked.
bool LockShown(RurozDifficultyCard* card) {
    engine::Object* lock = RurozHelper::GetChild(card->gameObject(), "DiffLock");
    return lock && lock->activeSelf();
}

TEST_F(MissionTest, ThePanelShowsItsMissionAndLocksTheDifficultiesNotYetEarned) {
    RurozListDataMission* mission = Mission("ZMissionsChina", "China01");
    ASSERT_TRUE(mission);
    // Opens the mission as a whole, so that only the thresholds per difficulty decide what is
    // locked.
    mission->starsRequired = 0;
    // Entry d - 1 is the star count for card d: card 3 needs 10, card 4 needs 20 and card 5 needs
    // 30.
    mission->difficultyUnlocks = {0, 0, 10, 20, 30};
    RurozMissionPanel* p = Panel(mission, 12);

    EXPECT_EQ(Part<Label>(p, "OpTitle")->text, "SHANGHAI, CHINA");
    EXPECT_EQ(Part<Label>(p, "OpObjective")->text, "OPERATION COPPER ROAD: DOCKSIDE TOWER");
    EXPECT_EQ(Part<Label>(p, "MissionType")->text, "Terrorist Hunt");
    EXPECT_EQ(p->missionHeader->text, "CHINA TERRORIST HUNT");
    EXPECT_EQ(Part<engine::Sprite>(p, "Flag")->spriteName, "QV_Sprites_flag_china");
    EXPECT_EQ(Launch(p)->sceneName, "China_Hunt_01");
    // Compares pointers: the launch button must hold the catalogue entry itself, not another one
    // with equal texts.
    EXPECT_EQ(Launch(p)->mission.get(), mission);
    EXPECT_FALSE(Active(p, "Locked"));

    // Twelve stars meet the thresholds 0, 0 and 10 but not 20 or 30.
    for (int d = 1; d <= 3; ++d) EXPECT_FALSE(LockShown(Card(p, d))) << d;
    for (int d : {4, 5}) {
        ASSERT_TRUE(LockShown(Card(p, d))) << d;
        EXPECT_EQ(RurozHelper::GetComponent<Label>(Card(p, d)->gameObject(), "NumStarsText")->text,
                  d == 4 ? "20" : "30");
        EXPECT_FALSE(RurozHelper::GetChild(Card(p, d)->gameObject(), "Star0")->activeSelf());
    }
}

TEST_F(MissionTest, AMissionNeedingMoreStarsShowsOnlyItsLock) {
    RurozMissionPanel* p = Panel(Mission("ZMissionsChina", "China02"), 3);  // needs 17
    engine::Object* root = p->gameObject();
    ASSERT_TRUE(Active(p, "Locked"));
    EXPECT_EQ(RurozHelper::GetComponent<Label>(RurozHelper::GetChild(root, "Locked"), "NumStarsText")->text,
              "17");
    // Only the direct children of the panel are checked, each by its own flag; "Locked" is the one
    // allowed to stay active.
    for (size_t i = 0; i < root->childCount(); ++i) {
        if (root->GetChild(i)->name() == "Locked") continue;
        EXPECT_FALSE(root->GetChild(i)->activeSelf()) << root->GetChild(i)->name();
    }
}

TEST_F(MissionTest, StarsAndBestTimeFollowTheRecordedResult) {
    RurozSaveDataMissions* record = Hub()->CreateMissionObject();
    // The difficulty argument counts from 0, so 1 means card 2. The result is written before the
    // panel is built, so that the panel is filled with it in place.
    record->SetRating("ZMissionsKillhouse", "Killhouse01", 1, 2, 41.366f, 0);  // easy, two stars
    RurozMissionPanel* p = Panel(Mission("ZMissionsKillhouse", "Killhouse01"), 40);
    RurozDifficultyCard* easy = Card(p, 2);
    EXPECT_EQ(easy->rating, 2);
    ASSERT_EQ(easy->stars.size(), 4u);
    // A card has four star sprites: the two earned ones have full red of 1.0, the other two are
    // dimmed to 0.5.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(easy->stars[i]->color.r, i < 2 ? 1.0f : 0.5f) << i;
    EXPECT_EQ(Card(p, 3)->rating, 0);

    // The best time belongs to the selected difficulty, so card 2 is tapped and a frame run before
    // the label is read. The label carries markup, hence Strip, and 41.366 is shown rounded to
    // 41.37.
    ToggleOf(p, 2)->OnClick();
    RunFrames(1);
    EXPECT_EQ(engine::UiMarkup::Strip(Launch(p)->lblBestTime->text), "Best time: 41.37 s");

    RurozListDataMission* m = Mission("ZMissionsKillhouse", "Killhouse01");
    // Index 3 is card 4, now rated with one star but with a time of 0. A rating without a time
    // reads "N/A", while card 5, which has no rating, gives no text at all.
    record->SetRating("ZMissionsKillhouse", "Killhouse01", 3, 1, 0, 0);
    EXPECT_EQ(engine::UiMarkup::Strip(RurozSceneEvent::BestTimeText(*m, 4, engine::Color::white())),
              "Best time: N/A");
    EXPECT_EQ(RurozSceneEvent::BestTimeText(*m, 5, engine::Color::white()), "") << "no rating, no text";
}

TEST_F(MissionTest, LaunchingHandsTheChoiceToTheBattleAndLoadsTheLevelThroughTheLoadingScene) {
    RurozListDataMission* bomb = Mission("ZMissionsChinaBomb", "ChinaBomb01");
    ASSERT_TRUE(bomb);
    RurozMissionPanel* p = Panel(bomb, 200);
    // A misbuilt group with two selected toggles: the later one in the array wins.
    ToggleOf(p, 2)->selected = true;
    ToggleOf(p, 4)->selected = true;
    // Card 1 is the one selected on a fresh panel; clearing it leaves just 2 and 4 selected.
    ToggleOf(p, 1)->selected = false;
    Launch(p)->OnClick();

    EXPECT_EQ(GameManager::difficulty, 4);
    EXPECT_EQ(GameManager::currGameMode, int(GameManager::GameMode::BombDefusal));
    EXPECT_FALSE(GameManager::useUav);
    RurozSaveDataMissions* record = Hub()->CreateMissionObject();
    EXPECT_EQ(record->activeMissionCategory.value_or(""), "ZMissionsChinaBomb");
    EXPECT_EQ(record->activeMissionName.value_or(""), "ChinaBomb01");
    // One less than the 4 in GameManager::difficulty, since the record counts difficulties from 0.
    // Mixing up the two forms would store the result under the neighbouring card.
    EXPECT_EQ(record->activeMissionDifficulty, 3);
    EXPECT_EQ(PlayerValues::currentMissionDifficulty, 3);
    EXPECT_EQ(PlayerValues::currentMissionLocation, "ZMissionsChinaBomb");
    EXPECT_EQ(PlayerValues::currentMissionName, "ChinaBomb01");
    EXPECT_EQ(RurozTab::lastPanel, "TestTabPanel0");
    // The level's name is only left here for later; the scene made active by the launch is the
    // loading scene.
    EXPECT_EQ(LoadScreen::levelToLoad, "China_Bomb_01");
    EXPECT_TRUE(ZiruvOrava::HasKey("save_Progression")) << "the record is stored at once";
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), ShellScenes::kLoading);
}

TEST_F(MissionTest, ALockedDifficultyCanNeitherBeChosenNorLaunched) {
    RurozMissionPanel* p = Panel(Mission("ZMissionsKillhouse", "Killhouse01"), 4);  // hard needs 16
    ASSERT_TRUE(LockShown(Card(p, 4)));
    ToggleOf(p, 4)->OnClick();
    EXPECT_FALSE(ToggleOf(p, 4)->selected) << "a tap on a locked card selects nothing";
    EXPECT_TRUE(ToggleOf(p, 1)->selected);

    // Selected all the same (chosen before the lock showed): the launch refuses.
    ToggleOf(p, 1)->selected = false;
    ToggleOf(p, 4)->selected = true;
    // A known value other than 4, so that a launch that wrongly went through would show.
    GameManager::difficulty = 2;
    Launch(p)->OnClick();
    EXPECT_EQ(GameManager::difficulty, 2);
    EXPECT_EQ(LoadScreen::levelToLoad, "StartScene");
    EXPECT_TRUE(RurozTab::lastPanel.empty());

    // This tap must also clear card 4: with both selected the later one would win and the launch
    // would be refused again.
    ToggleOf(p, 2)->OnClick();  // easy needs 3: open
    Launch(p)->OnClick();
    EXPECT_EQ(GameManager::difficulty, 2);
    // The difficulty was already 2 before this launch, so the level name is what proves that it
    // went through.
    EXPECT_EQ(LoadScreen::levelToLoad, "Killhouse_Hunt_01");
}

TEST_F(MissionTest, TheUavOptionNeedsAUavInTheInventory) {
    RurozMissionPanel* p = Panel(Mission("ZMissionsKillhouse", "Killhouse01"), 0);
    RurozSelectToggle* uav = Launch(p)->useUAV.get();
    ASSERT_TRUE(uav);
    EXPECT_EQ(Part<Label>(p, "UseUAVText")->text, "No UAVs available");
    uav->OnClick();
    EXPECT_FALSE(uav->selected);

    RurozSaveDataInventory* inventory = Hub()->CreateInventoryObject();
    // Adding the same item twice raises its count to 2, which the label shows after the next
    // frame.
    inventory->AddItem("conUAV", "Consumables");
    inventory->AddItem("conUAV", "Consumables");
    RunFrames(1);
    EXPECT_EQ(Part<Label>(p, "UseUAVText")->text, "Use a UAV sweep (2 available)");
    uav->OnClick();
    EXPECT_TRUE(uav->selected);
    Launch(p)->OnClick();
    EXPECT_TRUE(GameManager::useUav);
}

TEST_F(MissionTest, TheMapArtDropsTheMobileSuffixAndTheBuildingPrefix) {
    EXPECT_EQ(RurozMissionPanel::ArtResource("China_Hunt_01"), "MapImages/ART_China_Hunt_01");
    EXPECT_EQ(RurozMissionPanel::ArtResource("BLD_Warehouse_mobile"), "MapImages/ART_Warehouse");
    // A flag and its location need not share a name; a flag without a location gives an empty
    // string.
    EXPECT_EQ(RurozMissionPanel::LocationOfFlag("QV_Sprites_flag_nightvane"), "drellmoor");
    EXPECT_EQ(RurozMissionPanel::LocationOfFlag("QV_Sprites_flag_killhouse"), "");
}

TEST_F(MissionTest, TheMapArtIsThePlanOfTheLevelInThePartOfTheTextureThePanelShows) {
    // Three rows of three cells: # is wall, D a door and . floor. The art name "ART_Tiny" leads to
    // the grid under "Levels/Tiny".
    engine::Resources::SetOverride("Levels/Tiny/grid.txt", "name: Tiny\nrows:\n#D#\n#..\n###\n");
    std::shared_ptr<engine::Material> art = MissionMapArt::Load("MapImages/ART_Tiny");
    ASSERT_TRUE(art);
    std::shared_ptr<engine::Texture> texture = art->mainTexture();
    ASSERT_TRUE(texture);
    // 256 x 256, the plan within the lower left 165 x 195 pixels: cells of 55, centred (first row on top).
    const int top = 15 + 2 * 55 + 27, middle = 15 + 55 + 27;
    // Cells are 55 wide because 165 / 3 is less than 195 / 3. The plan is then 165 high, leaving
    // 15 below it, and y counts upwards, so the first row's centre is 152 and the middle row's 97.
    // In x, 27 is the centre of the first column and 82 (55 + 27) that of the second.
    EXPECT_EQ(texture->GetPixel(27, top), engine::Color32(24, 31, 40, 255)) << "the wall at the far left";
    EXPECT_EQ(texture->GetPixel(82, top), engine::Color32(217, 130, 43, 255)) << "the door beside it";
    EXPECT_EQ(texture->GetPixel(82, middle), engine::Color32(120, 134, 146, 255)) << "the floor below";
    EXPECT_EQ(texture->GetPixel(240, 240), engine::Color32(12, 17, 24, 255)) << "outside the shown part";
    EXPECT_FALSE(MissionMapArt::Load("MapImages/ART_Nowhere")) << "no grid, no art";
}

}  // namespace
