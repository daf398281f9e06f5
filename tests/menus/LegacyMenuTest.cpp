/*
 * Drives the legacy menu through its widgets and frame steps, then checks the labels on screen
 * against the controller's state and the player's records. Most tests take one path: put a squad
 * in the records, open the menu scene, tap buttons by name, run frames until a slide or a load has
 * finished, then read the result. Much of the state is static (PlayerValues, Inventory,
 * CampaignProgression, LoadScreen, GameManager), so loadouts, fuel and piece counts are shared
 * between the menu, the battle and the report. Records the menu must show on opening are set
 * before OpenMenu, and components are looked up again after a scene is loaded anew. Some screens
 * have no button leading to them; those are opened by a transition number or by switching on their
 * object.
 */
#include <gtest/gtest.h>

#include <map>

#include <string>

#include <nlohmann/json.hpp>

#include "LegacyMenuFixture.h"
#include "campaign/AfterActionReport.h"
#include "campaign/MissionLaunch.h"
#include "campaign/RurozSaveDataMissions.h"
#include "combat/PlayerCharacter.h"
#include "combat/TeamInfo.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/Inventory.h"
#include "engine/core/World.h"
#include "engine/input/GestureTypes.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Checkbox.h"
#include "engine/ui/DraggablePanel.h"
#include "engine/ui/Sprite.h"
#include "menus/DebugSoldiers.h"
#include "menus/legacy/Back.h"
#include "menus/legacy/CampaignProgression.h"
#include "menus/legacy/ChangeSoldierName.h"
#include "menus/legacy/Hud_VerticalCarousel.h"
#include "menus/legacy/MainMenu_3DCamera.h"
#include "menus/legacy/MainMenu_GunStatsBox.h"
#include "menus/legacy/MainMenu_ItemEquip.h"
#include "menus/legacy/MainMenu_LoadStart.h"
#include "menus/legacy/MainMenu_MapGroup.h"
#include "menus/legacy/MainMenu_MarketplaceButton.h"
#include "menus/legacy/MainMenu_SquadGroup.h"
#include "menus/legacy/MainMenu_TeamCreate.h"
#include "menus/legacy/MainMenu_UpgradeEquip.h"
#include "menus/legacy/MainMenu_WeaponMain.h"
#include "menus/legacy/MenuInventoryItem.h"
#include "menus/legacy/RepositionSlider.h"
#include "menus/legacy/RoomSelect.h"
#include "menus/legacy/RoomSelectMap.h"
#include "menus/touch/UIPanelAlpha.h"
#include "mission/GameManager.h"
#include "presentation/figures/FigureBuilder.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"
#include "support/BuildDirs.h"

namespace {

using State = MainMenu_Controller::MenuState;

// Inactive objects are searched too, because tests also ask for the map after the controller has
// closed it. A scene without the object gives null, as does an object without the component.
MainMenu_MapGroup* Map() {
    engine::Object* o = engine::Object::FindIncludingInactive("MapGroup");
    return o ? o->GetComponent<MainMenu_MapGroup>() : nullptr;
}

// The way in: the loading scene's first pass opens the legacy splash, which opens the menu on tap-to-start
// and resets the splash mark; its tap leads to the map. The next visit opens on the map.
TEST_F(LegacyMenuTest, TheFirstPassShowsTheSplashThenTapToStartThenTheMap) {
    HaveSquad();
    engine::SceneManager::LoadScene(ShellScenes::kLoading);
    // The scene name is streamed into the failure so that a run that stops early tells where it
    // got stuck.
    ASSERT_TRUE(RunUntilScene(LegacyMenuScene::kMenuScene, 400)) << engine::SceneManager::ActiveSceneName();
    RunFrames(40);
    MainMenu_Controller* menu = Controller();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->curMenuState, State::tapToStart);
    // The default of -1 tells a mark that was reset to 0 from one that is missing altogether.
    EXPECT_EQ(ZiruvOrava::GetInt("ComingFromSplash", -1), 0);
    EXPECT_FALSE(engine::Object::Find("QuickMenu")) << "the side bar's buttons wait for the tap";
    ASSERT_TRUE(Tap("Mission_Button"));
    EXPECT_EQ(menu->curMenuState, State::mission);
    RunFrames(40);
    EXPECT_EQ(Text("MissionNumber"), "MISSION 1");
    EXPECT_EQ(Text("MissionName"), "KILLHOUSE TRAINING RANGE");
    EXPECT_EQ(Text("RoomName"), "Range One");
    EXPECT_EQ(Text("SilverValue"), std::to_string(PlayerValues::getSilver()));

    // A second visit has its own controller, so the pointer is taken again from OpenMenu rather
    // than kept from the first visit.
    menu = OpenMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->curMenuState, State::mission);
    EXPECT_TRUE(engine::Object::Find("QuickMenu"));
}

// A button whose screen is already shown must do nothing, and in the faction and team creation
// states the controller drops its buttons altogether. The debug buttons are checked by their
// labels and by the statics behind them.
TEST_F(LegacyMenuTest, TheControllersButtonsActOnlyFromAnotherStateAndTheDebugValuesCycle) {
    HaveSquad();
    MainMenu_Controller* menu = OpenMenu();
    ASSERT_TRUE(menu);
    // Calling the handler directly leaves out the touch on the widget, so what is tested is the
    // controller's own refusal.
    menu->ButtonPressed("Mission_Button");
    EXPECT_EQ(menu->curMenuState, State::mission);
    EXPECT_TRUE(Map()->activated) << "the map is not closed by its own button";
    // The side bar's button of the screen shown, which does nothing there, shows dimmed.
    auto plateAlpha = [](const char* button) {
        return engine::Object::Find("QuickMenu")->FindChild(button)->GetComponent<engine::Sprite>()->alpha();
    };
    EXPECT_FLOAT_EQ(plateAlpha("Mission_Button"), 0.4f);
    EXPECT_FLOAT_EQ(plateAlpha("Squad_Button"), 1);
    ASSERT_TRUE(Tap("Squad_Button"));
    EXPECT_EQ(menu->curMenuState, State::squad);
    EXPECT_FALSE(Map()->activated);
    EXPECT_FLOAT_EQ(plateAlpha("Mission_Button"), 1);
    EXPECT_FLOAT_EQ(plateAlpha("Squad_Button"), 0.4f);
    menu->ButtonPressed("Squad_Button");
    EXPECT_EQ(menu->curMenuState, State::squad);
    ASSERT_TRUE(Tap("Mission_Button"));
    EXPECT_EQ(menu->curMenuState, State::mission);

    // Three presses go once round the cycle: 75, then 100, then 50. The label carries the value
    // and the word on two lines.
    const std::pair<const char*, const char*> stats[] = {{"75", "STATS"}, {"100", "STATS"}, {"50", "STATS"}};
    for (auto [value, word] : stats) {
        ASSERT_TRUE(Tap("DebugStatsButton"));
        EXPECT_EQ(Text("DebugStatsValue"), std::string(value) + "\n" + word);
    }
    EXPECT_EQ(DebugSoldiers::currDebugStats, 50);
    DebugSoldiers::currDebugStats = 60;  // a value off the cycle stays
    menu->ButtonPressed("DebugStatsButton");
    EXPECT_EQ(DebugSoldiers::currDebugStats, 60);
    // The tutorial team, built after the menus plugged in, takes its faces from the flag.
    auto faces = [] {
        std::vector<int32_t> out;
        for (auto& member : TeamInfo::generateTutorialTeam()->teamMembers) out.push_back(member->portrait);
        // Only the first four portraits are compared, so the expected lists hold for a larger team
        // too. A shorter team would be padded with 0 and fail against either list.
        out.resize(4);
        return out;
    };
    ASSERT_TRUE(Tap("DebugMansButton"));
    EXPECT_TRUE(DebugSoldiers::currDebugMans);
    EXPECT_EQ(Text("DebugMansValue"), "SEALs\nFACT.");
    // With the flag on, the team takes portraits 0 to 3; the next press turns it off and the team
    // takes 4 to 7.
    EXPECT_EQ(faces(), (std::vector<int32_t>{0, 1, 2, 3}));
    ASSERT_TRUE(Tap("DebugMansButton"));
    EXPECT_EQ(Text("DebugMansValue"), "JTF2\nFACT.");
    EXPECT_EQ(faces(), (std::vector<int32_t>{4, 5, 6, 7}));

    for (State dropping : {State::faction, State::teamCreate}) {
        // The state is written directly instead of through TransitionMenu, so no screen opens and
        // only the handling of the four ids is exercised.
        menu->curMenuState = dropping;
        for (const char* id : {"Squad_Button", "Mission_Button", "DebugMansButton", "DebugStatsButton"})
            menu->ButtonPressed(id);
        EXPECT_EQ(menu->curMenuState, dropping);
        // The flag was off before the loop and each round presses DebugMansButton once, so a press
        // that got through would leave it true here.
        EXPECT_FALSE(DebugSoldiers::currDebugMans);
        EXPECT_EQ(DebugSoldiers::currDebugStats, 60);
    }
}

// Mission and room are indices from 0 while widget names count from 1: "Mission1Room3" is
// missions[0].rooms[2]. Stepping past either end wraps, and a step to another mission puts the
// room back to 0.
TEST_F(LegacyMenuTest, TheMapWrapsBothWaysResetsTheRoomAndShowsARoomsRewards) {
    HaveSquad();
    ASSERT_TRUE(OpenMenu());
    MainMenu_MapGroup* map = Map();
    ASSERT_TRUE(map);
    const int n = int(map->missions.size());
    // Three missions are the least that tell the two directions apart. With two, one step left and
    // one step right of the first would both land on index 1.
    ASSERT_GE(n, 3);
    ASSERT_TRUE(Tap("Mission1Room3"));
    EXPECT_EQ(map->curRoom, 2);
    EXPECT_EQ(Text("RoomName"), map->missions[0].rooms[2].roomName);
    // The room's difficulty is also the index into the map's two reward tables, so a difficulty
    // added to the content needs an entry in both.
    const int d = int(map->missions[0].rooms[2].baseDifficulty);
    EXPECT_EQ(Text("RewardSilver"), std::to_string(map->silverRewards[size_t(d)]));
    EXPECT_EQ(Text("RewardXP"), std::to_string(map->xpRewards[size_t(d)]));

    ASSERT_TRUE(Tap("Button_SwitchLeft"));
    EXPECT_EQ(map->curMission, n - 1) << "left of the first is the last";
    // The room was 2 before the switch, so 0 here shows a reset and not a leftover.
    EXPECT_EQ(map->curRoom, 0);
    EXPECT_EQ(Text("MissionNumber"), "MISSION " + std::to_string(n));
    ASSERT_TRUE(Tap("Button_SwitchRight"));
    EXPECT_EQ(map->curMission, 0) << "right of the last is the first";
    engine::SwipeGesture swipe;
    // A negative x does what Button_SwitchLeft does: from mission 0 it wraps to n - 1.
    swipe.move = {-200, 0};
    map->handleSwipe(swipe);
    EXPECT_EQ(map->curMission, n - 1);
    // Two swipes the other way go from n - 1 through 0 to 1, so the wrap and a plain step are both
    // covered.
    swipe.move = {200, 0};
    map->handleSwipe(swipe);
    map->handleSwipe(swipe);
    EXPECT_EQ(map->curMission, 1);
    swipe.move = {0, 300};
    map->handleSwipe(swipe);
    EXPECT_EQ(map->curMission, 1) << "a swipe without a sideways part changes nothing";

    // Ids reach the map only while it is open.
    map->deactivate();
    // The handler is called directly because the closed map's button cannot be relied on to take a
    // tap. Had the id been accepted, the mission would have moved on from 1.
    map->ButtonPressed("Button_SwitchRight");
    EXPECT_EQ(map->curMission, 1);
}

// After a switch away and back the screen shows the room DEPLOY loads: its box ticked, its name and its
// reward.
TEST_F(LegacyMenuTest, AfterAMissionSwitchTheTickedRoomTheRewardAndTheDeployedLevelAgree) {
    HaveSquad();
    ASSERT_TRUE(OpenMenu());
    MainMenu_MapGroup* map = Map();
    ASSERT_TRUE(map);
    const auto& rooms = map->missions[0].rooms;
    ASSERT_GE(rooms.size(), 2u);
    ASSERT_NE(rooms[0].baseDifficulty, rooms[1].baseDifficulty) << "the rewards tell the rooms apart";
    // A missing box counts as not ticked. The first check below, that box 2 is ticked, therefore
    // also proves that the box exists before its absence of a tick is read as a result.
    auto ticked = [](int room) {
        engine::Object* o = engine::Object::FindIncludingInactive("Mission1Room" + std::to_string(room));
        return o && o->GetComponent<engine::Checkbox>()->value();
    };
    ASSERT_TRUE(Tap("Mission1Room2"));
    EXPECT_TRUE(ticked(2));
    // Right and then left ends on mission 0 again, but each switch resets the room. Box 2, ticked
    // before, must give way to box 1, or the screen would show one room and deploy another.
    for (const char* press : {"Button_SwitchRight", "Button_SwitchLeft"}) ASSERT_TRUE(Tap(press));
    EXPECT_TRUE(ticked(1));
    EXPECT_FALSE(ticked(2));
    EXPECT_EQ(Text("RoomName"), rooms[0].roomName);
    const size_t d = size_t(rooms[0].baseDifficulty);
    EXPECT_EQ(Text("RewardSilver"), std::to_string(map->silverRewards[d]));
    EXPECT_EQ(Text("RewardXP"), std::to_string(map->xpRewards[d]));
    ASSERT_TRUE(Tap("Button_Deploy"));
    EXPECT_EQ(LoadScreen::levelToLoad, rooms[0].levelToLoad);

    // The operation without a caller: back to the first room whatever it is asked.
    map->ChoiceSelected(1);
    // Room index 1 is chosen just before, so ending at 0 shows that the call resets the room and
    // pays no heed to the 3 it is given.
    map->setCurrentRoom(3);
    EXPECT_EQ(map->curRoom, 0);
}

// An empty level name stops the deployment before anything is changed: the fuel stays as it was
// and the controller stays on the map instead of going to the load state.
TEST_F(LegacyMenuTest, ARoomWithoutALevelDeploysNothing) {
    HaveSquad();
    ASSERT_TRUE(OpenMenu());
    MainMenu_MapGroup* map = Map();
    // The name is cleared on the open map's own mission data, which is what the deploy button
    // reads, and room 0 is the one selected after opening.
    map->missions[0].rooms[0].levelToLoad.clear();
    const int32_t fuel = CampaignProgression::fuel;
    ASSERT_TRUE(Tap("Button_Deploy"));
    EXPECT_EQ(CampaignProgression::fuel, fuel);
    EXPECT_EQ(Controller()->curMenuState, State::mission);
}

// Checks the content files against the mission catalogue without opening the menu. A level name
// that the catalogue does not know would otherwise show up only when a player deploys that room.
TEST_F(LegacyMenuTest, EveryRoomOfTheContentNamesACatalogueMissionsLevel) {
    // A bare component is enough here, because LoadMap fills whatever map it is handed.
    MainMenu_MapGroup* map = engine::Object::Create("Map")->AddComponent<MainMenu_MapGroup>();
    LegacyMenuScene::LoadMap(*map);
    ASSERT_FALSE(map->missions.empty());
    for (const auto& mission : map->missions)
        for (const auto& room : mission.rooms) {
            // CatalogueMission writes the category through this argument; only whether a mission
            // was found matters here.
            std::string category;
            EXPECT_TRUE(BattleScene::CatalogueMission(room.levelToLoad, category))
                << mission.missionName << " / " << room.roomName << ": " << room.levelToLoad;
        }
    // The room select's rooms as well.
    std::optional<nlohmann::json> doc = engine::Resources::LoadJson(LegacyMenuScene::kRoomSelectContent);
    // The left side guards the dereference when the document did not load. An object without
    // "areas" yields a null value, which is not an array, so the test stops here instead of
    // looping over nothing.
    ASSERT_TRUE(doc && (*doc)["areas"].is_array());
    size_t rooms = 0;
    for (const auto& area : (*doc)["areas"])
        for (const auto& room : area["rooms"]) {
            std::string category;
            ++rooms;
            EXPECT_TRUE(BattleScene::CatalogueMission(room.value("sceneId", ""), category)) << room.dump();
        }
    // Without a least count, a document with empty areas would pass, since the loop would check
    // nothing. The first area alone has nine rooms.
    EXPECT_GT(rooms, 8u);
}

// Deploying names the room's mission, whatever the record named before, spends 4 fuel (below zero too)
// and loads the level through the loading scene 2.5 s later.
TEST_F(LegacyMenuTest, DeployingRecordsTheRoomsMissionSpendsFuelAndLoadsTheLevel) {
    HaveSquad();
    // Two is less than a deployment costs, so the result is 2 - 4 = -2. It is set in the store
    // before the menu opens, and both the static and the store are compared afterwards.
    ZiruvOrava::SetInt("Fuel", 2);
    // An earlier touch launch left its own mission in the record.
    MissionLaunch::Enter(Mission("ZMissionsChina", "China01"), 5, true);
    ASSERT_TRUE(OpenMenu());
    MainMenu_MapGroup* map = Map();
    ASSERT_TRUE(Tap("Button_SwitchRight"));
    RunFrames(40);  // the next map slides in
    ASSERT_TRUE(Tap("Mission2Room2"));
    // A copy and not a reference: the last line still needs the level's name after the menu scene,
    // and the map that owns the rooms, have been left.
    const MainMenu_MapGroup::roomData room = map->missions[1].rooms[1];
    ASSERT_TRUE(Tap("Button_Deploy"));
    EXPECT_EQ(CampaignProgression::fuel, -2);
    EXPECT_EQ(ZiruvOrava::GetInt("Fuel", 0), -2);
    EXPECT_EQ(Controller()->curMenuState, State::load);
    EXPECT_EQ(LoadScreen::levelToLoad, room.levelToLoad);

    std::string category;
    RurozListDataMission* mission = BattleScene::CatalogueMission(room.levelToLoad, category);
    ASSERT_TRUE(mission);
    RurozSaveDataMissions* record = Hub()->CreateMissionObject();
    // The record's names are optional. An unset one is compared as an empty string, so it shows up
    // as a failed comparison instead of an access to a missing value.
    EXPECT_EQ(record->activeMissionCategory.value_or(""), category);
    EXPECT_EQ(record->activeMissionName.value_or(""), mission->gameObject()->name());
    EXPECT_EQ(record->activeMissionDifficulty, int(room.baseDifficulty));
    EXPECT_EQ(PlayerValues::currentMissionName, mission->gameObject()->name());
    // The two counts differ by one: the record keeps the room's difficulty as it stands, while
    // GameManager gets it plus 1, so a difficulty of 0 becomes 1.
    EXPECT_EQ(GameManager::difficulty, int(room.baseDifficulty) + 1);
    EXPECT_EQ(GameManager::currGameMode, int(mission->missionType));
    EXPECT_FALSE(GameManager::useUav);

    // The delay is bracketed from both sides: still the menu after 140 frames, the loading scene
    // within the next 30. With 60 frames a second, 2.5 s would be frame 150, between the two
    // bounds.
    RunFrames(140);  // not yet 2.5 s
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), LegacyMenuScene::kMenuScene);
    ASSERT_TRUE(RunUntilScene(ShellScenes::kLoading, 30));
    ASSERT_TRUE(RunUntilScene(room.levelToLoad, 400)) << engine::SceneManager::ActiveSceneName();
}

// The squad view shows the selected squad's names and four models; choosing a soldier narrows the viewport
// and opens his page; after a squad change a second opening shows the new names on the same models.
TEST_F(LegacyMenuTest, TheSquadViewShowsTheSquadAndChoosingASoldierOpensHisPage) {
    HaveSquad();
    MainMenu_Controller* menu = OpenMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Tap("Squad_Button"));
    RunFrames(30);
    EXPECT_EQ(Text("SquadName"), "ALPHA TEAM");
    auto* squad = engine::Object::Find("SquadGroup")->GetComponent<MainMenu_SquadGroup>();
    // The addresses are kept to compare identity later: a change of squad must rename the soldiers
    // without building new models.
    std::array<PlayerCharacter*, 4> models{};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(squad->squadMembers[i]) << i;
        models[i] = squad->squadMembers[i].get();
        EXPECT_EQ(squad->soldierNames[i]->text, PlayerValues::teams[0]->teamMembers[i]->firstName + "\n" +
                                                    PlayerValues::teams[0]->teamMembers[i]->lastName);
        EXPECT_TRUE(FigureBuilder::Find(*models[i])) << "model " << i << " has its figure";
    }
    MainMenu_3DCamera* viewport = MainMenu_3DCamera::camera3d.get();
    ASSERT_TRUE(viewport);
    ASSERT_TRUE(viewport->manCamera->gameObject()->activeInHierarchy());
    // Measured before a soldier is chosen, as the width to compare with once his page is open.
    const float wide = viewport->manCamera->pixelRect().width;
    EXPECT_GT(wide, 300);

    ASSERT_TRUE(Tap("Button3"));
    // "Button3" is the third soldier, index 2, and the camera's focal point must be the slot with
    // the same index.
    EXPECT_EQ(MainMenu_Controller::currentlySelectedSoldier, 2);
    EXPECT_EQ(menu->curMenuState, State::memberStats);
    EXPECT_EQ(viewport->focalPoint.get(), viewport->manSlots[2].get());
    RunFrames(30);
    EXPECT_LT(viewport->manCamera->pixelRect().width, wide - 50) << "the viewport narrows beside the page";
    // The handler would select soldier 0 if it were heeded, so a selection still at 2 shows that
    // the choice is dropped outside the squad view.
    menu->SquadMemberChosen(0);
    EXPECT_EQ(MainMenu_Controller::currentlySelectedSoldier, 2) << "nothing while the page is shown";

    // Another squad selected: the names follow it, the models stay.
    TeamInfo& second = *PlayerValues::teams.at(1);
    second.isCreated = true;
    second.teamName = "Bravo Team";
    second.teamMembers[0]->firstName = "Zed";
    // Squad indices count from 1 while the teams vector counts from 0, so index 2 selects
    // teams.at(1), the team edited above.
    PlayerValues::CurrentlySelectedSquadIndex(2);
    // The squad view takes the names when it opens, so it is left and entered again for the new
    // squad to appear.
    ASSERT_TRUE(Tap("Mission_Button"));
    ASSERT_TRUE(Tap("Squad_Button"));
    EXPECT_EQ(Text("SquadName"), "BRAVO TEAM");
    // Only the first name and the line break are compared, because the last name was not set by
    // this test.
    EXPECT_EQ(squad->soldierNames[0]->text.substr(0, 4), "Zed\n");
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(squad->squadMembers[i].get(), models[i]) << "model " << i << " kept";
    // The soldier chosen earlier must not stay in focus: opening the squad view again clears the
    // camera's focal point.
    EXPECT_EQ(viewport->focalPoint.get(), nullptr);
}

// A squad in progress, as the faction screen would hand it over.
std::shared_ptr<TeamInfo> TeamInProgress(const std::string& name) {
    // Builds four soldiers who all start as fireteam leaders, so that a later choice of another
    // class is a visible change.
    auto team = std::make_shared<TeamInfo>(name);
    const char* names[4][2] = {{"Ivan", "Jones"}, {"Kurt", "Lowe"}, {"Max", "Nash"}, {"Otto", "Pike"}};
    for (auto& n : names) {
        auto member = std::make_shared<CharacterInfo>(n[0], n[1]);
        // The class is held twice, as a localised text and as an enum value, and nothing ties the
        // two together here. Both have to be set for the member to be consistent.
        member->specialization = LocStrings::strings["FireteamLeader"];
        member->enumeratedSpec = CharacterInfo::EnumeratedSpec::FireteamLeader;
        team->addTeamMember(member);
    }
    return team;
}

// Hands the team over through the controller's static and then opens the creation screen by its
// number, 5. The team has to be in place before the transition, because the screen takes its name
// and members from it. The frames let the screen finish coming in before anything is tapped.
MainMenu_TeamCreate* OpenTeamCreate(MainMenu_Controller& menu, const std::string& name) {
    MainMenu_Controller::teamInProgress = TeamInProgress(name);
    menu.TransitionMenu(5);
    LegacyMenuTest::RunFrames(40);
    return engine::Object::Find("TeamCreate")->GetComponent<MainMenu_TeamCreate>();
}

// Each of the six choices sets a class text and the class it names; confirming stores the squad in the
// first free slot, selects and saves it, so a restart reads it back.
TEST_F(LegacyMenuTest, TeamCreationsChoicesMatchTheirClassesAndConfirmingKeepsTheSquad) {
    using Spec = CharacterInfo::EnumeratedSpec;
    HaveSquad();
    MainMenu_Controller* menu = OpenMenu();
    ASSERT_TRUE(menu);
    MainMenu_TeamCreate* create = OpenTeamCreate(*menu, "Delta Team");
    EXPECT_EQ(menu->curMenuState, State::teamCreate);
    EXPECT_EQ(Text("TeamName"), "DELTA TEAM");
    // Names count from 1, so TeamMember2 is index 1, Kurt.
    ASSERT_TRUE(Tap("TeamMember2"));
    EXPECT_EQ(create->curSelectedMan, 1);
    EXPECT_EQ(Text("FirstName"), "Kurt");
    const std::pair<const char*, Spec> choices[] = {{"FireteamLeader", Spec::FireteamLeader},
                                                    {"WeaponsSergeant", Spec::WeaponsSergeant},
                                                    {"Zedezuer", Spec::Zedezuer},
                                                    {"Intelligence", Spec::Intelligence},
                                                    {"DirectAction", Spec::DirectAction},
                                                    {"Medic", Spec::Medic}};
    // Refers into the team in progress, which confirming takes away from the controller, so it is
    // used only up to that point; afterwards the stored squad is read instead.
    CharacterInfo& kurt = *MainMenu_Controller::teamInProgress->teamMembers[1];
    for (size_t i = 0; i < 6; ++i) {
        // SpecBox1 to SpecBox6 stand for choices 0 to 5. The member's text, his enum value, the
        // description and the squad list must all follow the same box, or a soldier would be shown
        // as one class and saved as another.
        ASSERT_TRUE(Tap("SpecBox" + std::to_string(i + 1)));
        EXPECT_EQ(kurt.specialization, LocStrings::strings[choices[i].first]) << "choice " << i;
        EXPECT_EQ(kurt.enumeratedSpec, choices[i].second) << "choice " << i;
        EXPECT_EQ(Text("SpecDescription"), LocStrings::strings["specDesc" + std::to_string(i + 1)]);
        EXPECT_EQ(create->squadName[1]->text, "Kurt Lowe\n" + kurt.specialization);
    }
    // The controller's own buttons are dropped here.
    menu->ButtonPressed("Squad_Button");
    EXPECT_EQ(menu->curMenuState, State::teamCreate);
    // Back on a member, the box of his class is ticked.
    ASSERT_TRUE(Tap("TeamMember1"));
    ASSERT_TRUE(Tap("TeamMember2"));
    // Medic was the last choice made for Kurt and is the sixth box, hence index 5. Going to
    // another member and back shows that the tick is worked out from the member and not just left
    // over.
    EXPECT_EQ(create->curSpec, 5);

    ASSERT_TRUE(Tap("TeamMember_Confirm"));
    EXPECT_EQ(menu->curMenuState, State::mission);
    EXPECT_FALSE(MainMenu_Controller::teamInProgress);
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 2) << "squad 1 is taken; 2 is the first free";
    // The stored squad carries index 2 but sits at position 1 of the vector, the same shift by one
    // as in the selection.
    TeamInfo& stored = *PlayerValues::teams.at(1);
    EXPECT_EQ(stored.teamName, "Delta Team");
    EXPECT_EQ(stored.squadIndex, 2);
    EXPECT_TRUE(stored.isCreated);
    // Both arguments count from 1: squad 2, soldier 2 is teams.at(1)->teamMembers[1].
    EXPECT_EQ(PlayerValues::getCharacterFromIndex(2, 2)->firstName, "Kurt");

    // After a restart the squad and its soldiers are read back.
    SaveGame::ReloadFromSettingsStore();
    // The team is looked up again, not read through the reference taken before the reload, so that
    // the values checked come from the settings store.
    const TeamInfo& reread = *PlayerValues::teams.at(1);
    EXPECT_TRUE(reread.isCreated);
    EXPECT_EQ(reread.teamName, "Delta Team");
    ASSERT_EQ(reread.teamMembers.size(), 4u);
    EXPECT_EQ(reread.teamMembers[1]->FullName(), "Kurt Lowe");
    EXPECT_EQ(reread.teamMembers[1]->enumeratedSpec, Spec::Medic);
    EXPECT_EQ(PlayerValues::teams.at(0)->teamName, "Alpha Team") << "the first squad is untouched";
}

// With no free slot, confirming must leave everything as it was: the player stays on the creation
// screen, the selected squad stays 1, no ninth team is added and none of the eight is overwritten.
TEST_F(LegacyMenuTest, ConfirmingANewSquadWithEverySlotTakenIsRefusedAndChangesNothing) {
    HaveSquad();
    // Only the flag is set, since isCreated is what marks a slot as taken.
    for (auto& team : PlayerValues::teams) team->isCreated = true;
    MainMenu_Controller* menu = OpenMenu();
    ASSERT_TRUE(menu);
    OpenTeamCreate(*menu, "Echo Team");
    // Capturing starts after the screen is open, so the message looked for has to come from
    // confirming.
    engine::Log::StartCapture();
    ASSERT_TRUE(Tap("TeamMember_Confirm"));
    EXPECT_TRUE(engine::Log::CaptureContains("the new squad is not kept"));
    EXPECT_EQ(menu->curMenuState, State::teamCreate);
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 1);
    EXPECT_EQ(PlayerValues::teams.size(), 8u);
    for (auto& team : PlayerValues::teams) EXPECT_NE(team->teamName, "Echo Team");
}

// The rename dialog: typed names lose their spaces, keep at most 12 characters of letters, "'" and "-", an
// empty name falls back to the one the dialog opened with, and a confirmed name is saved.
TEST_F(LegacyMenuTest, TheRenameDialogFiltersTypedNamesAndSavesTheConfirmedOnes) {
    const std::pair<const char*, const char*> typed[] = {
        {"O' Brien", "O'Brien"}, {"Smith-Jones", "Smith-Jones"}, {"Abcdefghijklmno", "Abcdefghijkl"},
        {"R2D2 x", "RDx"},       {"Jos\xc3\xa9", "Jos"},         {"   ", ""},
    };
    // Filter is checked on its own first. "R2D2 x" loses its digits and its space and becomes
    // "RDx", the 15 letters are cut to 12, and the accented letter goes because both of its UTF-8
    // bytes are outside the allowed set. Three spaces give an empty string: the fallback to the
    // old name is the dialog's work, not the filter's.
    for (auto [in, out] : typed) EXPECT_EQ(ChangeSoldierName::Filter(in), out) << in;

    HaveSquad();
    ASSERT_TRUE(OpenMenu());
    std::shared_ptr<CharacterInfo> guy = PlayerValues::teams[0]->teamMembers[0];
    auto* dialog =
        engine::Object::FindIncludingInactive("ChangeSoldierName")->GetComponent<ChangeSoldierName>();
    // The dialog starts switched off, so it is found among the inactive objects, switched on, and
    // only then given its soldier.
    dialog->gameObject()->SetActive(true);
    dialog->Init(guy);
    RunFrames(2);
    EXPECT_EQ(Text("FirstNameLabel"), "Adam");
    ASSERT_TRUE(Tap("FirstNameButton"));
    engine::TouchKeyboard* keyboard = engine::TouchKeyboard::Current();
    ASSERT_TRUE(keyboard);
    // The tap itself succeeds, for the button is there; what must not happen is a new keyboard
    // replacing the one the first name is being typed on. The pointer comparison after it checks
    // that.
    ASSERT_TRUE(Tap("LastNameButton")) << "a second keyboard is not opened meanwhile";
    EXPECT_EQ(engine::TouchKeyboard::Current(), keyboard);
    keyboard->text = "Mc Gee 7";
    // One frame is enough for the dialog to read the keyboard. The label shows the filtered text
    // while the keyboard is still open: "Mc Gee 7" becomes "McGee".
    RunFrames(1);
    EXPECT_EQ(Text("FirstNameLabel"), "McGee");
    keyboard->done = true;
    RunFrames(1);
    EXPECT_FALSE(engine::TouchKeyboard::Current());

    ASSERT_TRUE(Tap("LastNameButton"));
    keyboard = engine::TouchKeyboard::Current();
    ASSERT_TRUE(keyboard);
    keyboard->text = "";
    // Cancelling ends the input just as done does. The empty text must not reach the label, which
    // goes back to the name the dialog opened with.
    keyboard->wasCanceled = true;
    RunFrames(1);
    EXPECT_EQ(Text("LastNameLabel"), "Baker") << "an empty name falls back";

    ASSERT_TRUE(Tap("ConfirmNameChange"));
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(guy->FullName(), "McGee Baker");
    // The test itself saves nothing, so the name can come back from the store only if confirming
    // the dialog wrote it.
    SaveGame::ReloadFromSettingsStore();
    EXPECT_EQ(PlayerValues::teams[0]->teamMembers[0]->FullName(), "McGee Baker");
}

// Fractions needs only a gun, so neither the menu nor the fixture is involved. The shares come in
// the order accuracy, rate of fire, weight, power.
TEST(LegacyGunStatsBox, BarsAreTheGunsModifiedValuesClampedToTheirShares) {
    struct Case {
        int32_t accuracy;
        float timeBetweenShots, weight, power;
        std::array<float, 4> shares;
    };
    // The expected shares fit 0.05 / timeBetweenShots, speedImpact / 25 and power / 20, each held
    // between 0.001 and 1. In the first row 0.05 / 0.1 = 0.5, 30 / 25 = 1.2 is cut to 1, and 10 /
    // 20 = 0.5. In the last row 0.05 / 10 = 0.005 and the power, raised to 1, gives 1 / 20 = 0.05.
    const Case cases[] = {
        {70, 0.1f, 30, 10, {1, 0.5f, 1, 0.5f}},            // accuracy is not scaled: 1 or more fills the bar
        {0, 0.05f, 12.5f, 40, {0.001f, 1, 0.5f, 1}},       // nothing shows as the least bar
        {-5, 10, -3, 0, {0.001f, 0.005f, 0.001f, 0.05f}},  // a power of 0 counts as 1
    };
    for (const Case& c : cases) {
        engine::Object* o = engine::Object::Create("Gun");
        Gun* gun = o->AddComponent<Gun>();
        gun->accuracy = c.accuracy;
        gun->timeBetweenShots = c.timeBetweenShots;
        gun->speedImpact = c.weight;
        gun->power = c.power;
        const std::array<float, 4> shares = MainMenu_GunStatsBox::Fractions(*gun);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(shares[i], c.shares[i]) << "bar " << i << " of " << c.accuracy;
        // Destroyed at once, so that guns of earlier cases do not pile up under the same name.
        engine::Object::DestroyImmediate(o);
    }
}

// The weapon screen, opened by its code (no button leads there): the stat bars show the gun, a part button
// opens the list of that kind with the soldier's piece marked; a longer list after a shorter one shows
// every row; equipping moves the counts in memory, and a save and a restart leave counts that match what
// the soldiers wear.
TEST_F(LegacyMenuTest, TheWeaponScreenAndThePartListEquipAPartWhoseCountsSurviveARestart) {
    using Type = EquipmentPiece::EquipmentType;
    HaveSquad();
    MainMenu_Controller* menu = OpenMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Tap("Squad_Button"));
    ASSERT_TRUE(Tap("Button2"));
    // Transition 8 opens the weapon screen for the soldier chosen just before, so the order of the
    // two taps and this call matters.
    menu->TransitionMenu(8);
    // The bars move towards their values over several frames, so they are given time to arrive and
    // are then compared with a tolerance of 1.
    RunFrames(120);
    auto* weapon = engine::Object::Find("WeaponMain")->GetComponent<MainMenu_WeaponMain>();
    ASSERT_TRUE(weapon->curGun);
    CharacterInfo& soldier = *PlayerValues::teams[0]->teamMembers[1];
    EXPECT_EQ(Text("RifleName"), LocStrings::strings[soldier.loadout.gunId]);
    EXPECT_FALSE(Text("RifleName").empty());
    MainMenu_GunStatsBox& box = *weapon->gunBox;
    const std::array<float, 4> shares = MainMenu_GunStatsBox::Fractions(*weapon->curGun);
    // A bar's x scale is its share of the full bar, and the damage bar has a full length of its
    // own (dmgScale). Shares 0 and 3 are accuracy and damage.
    EXPECT_NEAR(box.accuracyBar->transform().localScale().x, shares[0] * box.barScaleX, 1);
    EXPECT_NEAR(box.damageBar->transform().localScale().x, shares[3] * box.dmgScale, 1);
    EXPECT_TRUE(box.isLiveUpdating);
    // Kept for an identity check: coming back from the part list for the same soldier must not
    // build another gun.
    Gun* shown = weapon->curGun.get();

    auto openList = [&](const char* button) {
        // A failed ASSERT inside a lambda leaves only the lambda. The calls are therefore wrapped
        // in ASSERT_NO_FATAL_FAILURE, which stops the test as well.
        ASSERT_TRUE(Tap(button));
        RunFrames(30);
    };
    // Counts the rows that are switched on, because Find passes over inactive objects. Rows of an
    // earlier, longer list stay in the scene but must not be counted.
    auto rowsShown = [] {
        int n = 0;
        for (int i = 1; i <= 20; ++i) n += engine::Object::Find("Item_Button" + std::to_string(i)) != nullptr;
        return n;
    };
    ASSERT_NO_FATAL_FAILURE(openList("Button_Triggers"));
    EXPECT_EQ(menu->curMenuState, State::weaponUpgradeEquip);
    EXPECT_EQ(Text("PartHeader"), "Triggers");
    const size_t triggers = Inventory::AllEquipmentPiecesOfType(Type::Trigger).size();
    const size_t optics = Inventory::AllEquipmentPiecesOfType(Type::SightsOptics).size();
    // The order of the two lists is the point: going from few rows to many shows whether rows
    // switched off for the triggers come back for the optics. With equal lengths nothing would be
    // tested.
    ASSERT_LT(triggers, optics);
    EXPECT_EQ(rowsShown(), int(triggers));
    auto* list = engine::Object::Find("UpgradeEquip")->GetComponent<MainMenu_UpgradeEquip>();
    ASSERT_TRUE(list->dragPanel);
    ASSERT_NO_FATAL_FAILURE(Drag("Item_Button1", 0, 300));
    EXPECT_EQ(list->dragPanel->scrolled().y, 0) << "a list that fits its window stays";
    ASSERT_TRUE(Tap("Button_Cancel"));
    EXPECT_EQ(menu->curMenuState, State::weaponEquip);
    RunFrames(10);
    EXPECT_EQ(weapon->curGun.get(), shown) << "the same soldier's gun is reused";
    ASSERT_NO_FATAL_FAILURE(openList("Button_Optics"));
    EXPECT_EQ(rowsShown(), int(optics)) << "the rows the shorter list switched off show again";
    ASSERT_NO_FATAL_FAILURE(Drag("Item_Button1", 0, 300));
    EXPECT_GT(list->dragPanel->scrolled().y, 0) << "a longer one scrolls by its rows";
    EXPECT_LT(list->dragPanel->scrolled().y, 100) << "as far as its last row";
    RunFrames(2);
    ASSERT_TRUE(Tap("Button_Cancel"));
    ASSERT_NO_FATAL_FAILURE(openList("Button_Optics"));
    EXPECT_EQ(list->dragPanel->scrolled().y, 0) << "a list opens at its top";
    // Taken by value, because the soldier's optics are replaced further down and the old id is
    // still needed for the counts.
    const std::string worn = soldier.getOptics()->equipmentId;
    EXPECT_EQ(list->curSelected, worn) << "his own piece is marked";
    // The grey background is what marks a row, and lastSelected is the row it was put on.
    EXPECT_EQ(list->buttonElements[size_t(list->lastSelected)]->background->color,
              engine::Color(0.56f, 0.56f, 0.56f, 1));
    for (size_t i = 0; i < optics; ++i)
        EXPECT_EQ(list->buttonElements[i]->itemName->text, LocStrings::strings[list->pieces[i]->equipmentId])
            << i;

    // The piece in the third row, given to the player once.
    const std::string chosen = list->pieces[2]->equipmentId;
    ASSERT_NE(chosen, worn);
    // One more is owned than before, so that a free one exists to be equipped.
    Inventory::Holding(chosen)->owned += 1;
    // Saved before equipping, so that the store already holds the extra piece when the records are
    // read back.
    SaveGame::SaveToSettingsStore();
    auto opticsOf = [](const CharacterInfo& c) {
        return c.getOptics() ? c.getOptics()->equipmentId : "<none>";
    };
    // Building a soldier from his squad and soldier ids reads him from his stored record. That is
    // what he will wear after a restart, whatever the object in memory has on now.
    const std::string stored =
        opticsOf(CharacterInfo(soldier.squadID, soldier.soldierID));  // as a restart reads him
    // Both counts are kept because a swap has two sides: the new piece gains one wearer and the
    // old piece loses one.
    const int32_t wornBefore = Inventory::Holding(worn)->equipped,
                  chosenBefore = Inventory::Holding(chosen)->equipped;
    // Row 3 is pieces[2]. Tapping a row only marks the piece; the soldier and the counts change
    // with Button_Equip.
    ASSERT_TRUE(Tap("Item_Button3"));
    EXPECT_EQ(list->curSelected, chosen);
    ASSERT_TRUE(Tap("Button_Equip"));
    EXPECT_EQ(soldier.getOptics()->equipmentId, chosen);
    EXPECT_EQ(Inventory::Holding(chosen)->equipped, chosenBefore + 1);
    EXPECT_EQ(Inventory::Holding(worn)->equipped, wornBefore - 1);
    // Pressed a second time with the same piece marked. If the counts moved again, they would no
    // longer agree with what is worn.
    ASSERT_TRUE(Tap("Button_Equip"));
    EXPECT_EQ(Inventory::Holding(chosen)->equipped, chosenBefore + 1)
        << "the piece already in the slot moves no count";

    // A reload in this process (a battle starts with one) keeps the piece on him, and its counts.
    SaveGame::SaveToSettingsStore();
    SaveGame::ReloadFromSettingsStore();
    EXPECT_EQ(opticsOf(*PlayerValues::teams[0]->teamMembers[1]), chosen);
    EXPECT_EQ(Inventory::Holding(chosen)->equipped, chosenBefore + 1);

    // The report saves; the soldier's record keeps no gun parts, so after a restart he wears his old piece,
    // and the counts are those of what he wears.
    SaveGame::SaveToSettingsStore();
    // Unlike the reload above, this also drops what lives only in memory, and the swapped gun part
    // is such a thing.
    RestartRecords();
    const CharacterInfo& reread = *PlayerValues::teams[0]->teamMembers[1];
    EXPECT_EQ(opticsOf(reread), stored) << "his stored piece";
    EXPECT_NE(opticsOf(reread), chosen);
    EXPECT_EQ(Inventory::Holding(chosen)->equipped, chosenBefore) << "the new piece is free again";
    EXPECT_EQ(Inventory::Holding(worn)->equipped, wornBefore) << "the old piece counts as worn";
    SaveGame::SaveToSettingsStore();
    RestartRecords();
    // Saving right after a restart must not shift the counts. A correction applied on every save
    // would show here as a second change.
    EXPECT_EQ(Inventory::Holding(worn)->equipped, wornBefore) << "a second save after the restart keeps them";
}

// A part equipped on the part list reaches the battle deployed next: the battle reads the player's records
// afresh, and its soldier carries the part on his gun. A restart forgets the swap.
TEST_F(LegacyMenuTest, APartEquippedOnThePartListIsOnTheGunOfTheBattleDeployedNext) {
    // The helper makes assertions of its own, so it is wrapped for a failure in it to end the test
    // here.
    ASSERT_NO_FATAL_FAILURE(HaveSquadAndKillhouseOrders());
    MainMenu_Controller* menu = OpenMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Tap("Squad_Button"));
    ASSERT_TRUE(Tap("Button2"));
    menu->TransitionMenu(8);
    RunFrames(60);
    ASSERT_TRUE(Tap("Button_Grips"));
    RunFrames(30);
    auto* list = engine::Object::Find("UpgradeEquip")->GetComponent<MainMenu_UpgradeEquip>();
    const std::string grip = "gripVertical";
    size_t row = 0;
    while (row < list->pieces.size() && list->pieces[row]->equipmentId != grip) ++row;
    // The search stops at size() when the piece is not listed, so this check also guards the row
    // number and the tap below.
    ASSERT_LT(row, list->pieces.size());
    // One is added to what the player owns, so that the refusal of a piece that is not free cannot
    // get in the way.
    Inventory::Holding(grip)->owned += 1;
    const int32_t equippedBefore = Inventory::Holding(grip)->equipped;
    ASSERT_TRUE(Tap("Item_Button" + std::to_string(row + 1)));
    ASSERT_TRUE(Tap("Button_Equip"));
    ASSERT_EQ(PlayerValues::teams[0]->teamMembers[1]->loadout.gripId, grip);

    // The squad view's models, made afresh on the next visit, hold their guns with their parts.
    menu = OpenMenu();
    ASSERT_TRUE(Tap("Squad_Button"));
    auto* squad = engine::Object::Find("SquadGroup")->GetComponent<MainMenu_SquadGroup>();
    ASSERT_TRUE(squad->squadMembers[1] && squad->squadMembers[1]->gear.myGun);
    ASSERT_TRUE(squad->squadMembers[1]->gear.myGun->gripAttachment);
    EXPECT_EQ(squad->squadMembers[1]->gear.myGun->gripAttachment->gameObject()->name(), grip);

    ASSERT_TRUE(Tap("Mission_Button"));
    ASSERT_TRUE(Tap("Button_Deploy"));
    ASSERT_TRUE(RunUntilScene("Killhouse_Hunt_01", 600)) << engine::SceneManager::ActiveSceneName();
    RunFrames(2);
    ASSERT_TRUE(GameManager::m);
    // All four soldiers have to be there before index 1 is used, which is the soldier equipped in
    // the menu.
    ASSERT_EQ(GameManager::m->playerCharacters.size(), 4u);
    const PlayerCharacter& soldier = *GameManager::m->playerCharacters[1];
    EXPECT_EQ(soldier.gear.myLoadout.gripId, grip);
    ASSERT_TRUE(soldier.gear.myGun);
    ASSERT_TRUE(soldier.gear.myGun->gripAttachment) << "the part is fitted on his gun";
    EXPECT_EQ(soldier.gear.myGun->gripAttachment->gameObject()->name(), grip);
    // Deploying re-reads the records, yet the grip must count exactly one more wearer than before
    // the swap: neither lost nor counted twice.
    EXPECT_EQ(Inventory::Holding(grip)->equipped, equippedBefore + 1);
    EXPECT_FALSE(GameManager::m->playerCharacters[0]->gear.myGun->gripAttachment)
        << "his squad mates' guns are as they were";

    SaveGame::SaveToSettingsStore();
    RestartRecords();
    // The soldier's record holds no grip, so after a restart his slot is empty and the count goes
    // back with it.
    EXPECT_EQ(PlayerValues::teams[0]->teamMembers[1]->loadout.gripId, "");
    EXPECT_EQ(Inventory::Holding(grip)->equipped, equippedBefore);
}

// The part list equips only a free piece of its own kind, and a kind without pieces lists nothing.
TEST_F(LegacyMenuTest, ThePartListRefusesAPieceNotListedOrNotFreeAndListsNothingForAnEmptyKind) {
    using Type = EquipmentPiece::EquipmentType;
    struct Case {
        const char* what;
        const char* list;     // the weapon screen's button; none: a kind the catalogue has no pieces of
        bool chooseAFullRow;  // tap a row whose piece is not free before equipping
    };
    const Case cases[] = {
        {"the choice left from the optics list, on a list whose slot is empty", "Button_Grips", false},
        {"a piece none of which is free", "Button_Triggers", true},
        {"a kind without catalogue pieces", nullptr, false},
    };
    auto rowsShown = [] {
        int n = 0;
        for (int i = 1; i <= 20; ++i) n += engine::Object::Find("Item_Button" + std::to_string(i)) != nullptr;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case runs on the fixture's own set-up. The later ones reset the engine's
        // statics and call SetUp by hand, since the framework does that only once for the whole
        // body.
        if (&c != cases) {
            engine::ResetRegistry::ResetAll();
            SetUp();
        }
        HaveSquad();
        MainMenu_Controller* menu = OpenMenu();
        ASSERT_TRUE(menu);
        ASSERT_TRUE(Tap("Squad_Button"));
        ASSERT_TRUE(Tap("Button2"));
        menu->TransitionMenu(8);
        RunFrames(60);
        CharacterInfo& soldier = *PlayerValues::teams[0]->teamMembers[1];
        ASSERT_TRUE(soldier.getOptics());
        // Each case visits the optics list first, so that a choice of another kind is left behind
        // and could wrongly be equipped from the next list.
        ASSERT_TRUE(Tap("Button_Optics"));
        RunFrames(30);
        auto* list = engine::Object::Find("UpgradeEquip")->GetComponent<MainMenu_UpgradeEquip>();
        EXPECT_EQ(list->curSelected, soldier.getOptics()->equipmentId);
        ASSERT_TRUE(Tap("Button_Cancel"));
        RunFrames(10);
        if (c.list) {
            ASSERT_TRUE(Tap(c.list));
        } else {
            // No button sets this kind, so it is put into the controller's static by hand.
            // Transition 9 then opens the list for whatever kind is there.
            MainMenu_Controller::upgradeType = Type::GasSystem;
            ASSERT_TRUE(Inventory::AllEquipmentPiecesOfType(Type::GasSystem).empty());
            menu->TransitionMenu(9);
        }
        RunFrames(30);
        if (!c.list) {
            EXPECT_EQ(rowsShown(), 0) << "no row of the optics list stays";
            // An empty list has no row to choose and no piece to equip, so the rest does not
            // apply.
            continue;
        }
        const Type kind = MainMenu_Controller::upgradeType;
        // Only grips and triggers get this far, so two slots are enough. The lambda reads the
        // soldier afresh on each call and so serves for before and after.
        auto slot = [&] { return kind == Type::Grip ? soldier.loadout.gripId : soldier.loadout.triggerId; };
        const std::string before = slot();
        if (c.chooseAFullRow) {
            size_t row = 0;
            while (row < list->pieces.size() && list->pieces[row]->equipmentId == before) ++row;
            ASSERT_LT(row, list->pieces.size());
            const std::string id = list->pieces[row]->equipmentId;
            // Takes a piece he is not wearing and sets the number owned to the number equipped,
            // which leaves none free. With 2 equipped, for instance, 2 are owned and 0 are left.
            Inventory::Holding(id)->owned = Inventory::Holding(id)->equipped;
            ASSERT_TRUE(Tap("Item_Button" + std::to_string(row + 1)));
            ASSERT_EQ(list->curSelected, id);
        } else {
            ASSERT_TRUE(before.empty()) << "his grip slot is empty";
        }
        // The counts of the whole kind are noted, not just the chosen piece's, so that a change to
        // a neighbouring piece is caught too.
        std::map<std::string, int32_t> equipped;
        for (EquipmentPiece* p : Inventory::AllEquipmentPiecesOfType(kind))
            equipped[p->equipmentId] = Inventory::Holding(p->equipmentId)->equipped;
        // The button still takes the tap; the refusal shows only in the slot and the counts
        // staying as they were.
        ASSERT_TRUE(Tap("Button_Equip"));
        EXPECT_EQ(slot(), before);
        for (EquipmentPiece* p : Inventory::AllEquipmentPiecesOfType(kind)) {
            EXPECT_EQ(Inventory::Holding(p->equipmentId)->equipped, equipped[p->equipmentId])
                << p->equipmentId;
            EXPECT_GE(Inventory::numAvailableInInventory(*p), 0) << p->equipmentId;
        }
    }
}

// Gives null unless the object is shown, has the component and has both labels set, so a caller
// that has checked the result may read either label.
MenuInventoryItem* Thumb(const std::string& name) {
    engine::Object* o = engine::Object::Find(name);
    MenuInventoryItem* thumb = o ? o->GetComponent<MenuInventoryItem>() : nullptr;
    return thumb && thumb->nameLabel && thumb->ownedLabel ? thumb : nullptr;
}

// The item screen, opened by its code (no button leads there): the chosen soldier's two item slots in a row,
// the second only for a soldier who has one, and the player's consumables in a column that scrolls by
// dragging, half the base width left of the centre.
TEST_F(LegacyMenuTest, TheItemScreenShowsTheChosenSoldiersSlotsAndTheConsumables) {
    using Type = EquipmentPiece::EquipmentType;
    HaveSquad();
    CharacterInfo& soldier = *PlayerValues::teams[0]->teamMembers[1];
    // The loadout is set before the menu is opened, so that the screen has it when it fills the
    // slots. The text "none" stands for an empty slot, which the screen later labels "EMPTY".
    soldier.loadout.invSlot0 = "conLockpick";
    soldier.loadout.invSlot1 = "none";
    soldier.hasSecondSlot = false;
    Inventory::Holding("conUAV")->owned = 3;
    MainMenu_Controller* menu = OpenMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Tap("Squad_Button"));
    ASSERT_TRUE(Tap("Button2"));
    menu->TransitionMenu(7);
    RunFrames(40);
    EXPECT_EQ(menu->curMenuState, State::itemEquip);
    ASSERT_TRUE(Thumb("ItemSlot1"));
    EXPECT_EQ(Thumb("ItemSlot1")->nameLabel->text, LocStrings::strings["conLockpick"]);
    EXPECT_FALSE(Shown("ItemSlot2")) << "he has no second slot";

    // The column lists two kinds together, consumables and kit items, so its length is the sum of
    // both.
    const size_t stocked = Inventory::AllEquipmentPiecesOfType(Type::Consumable).size() +
                           Inventory::AllEquipmentPiecesOfType(Type::KitItem).size();
    auto* screen = engine::Object::Find("ItemEquip")->GetComponent<MainMenu_ItemEquip>();
    ASSERT_EQ(screen->inventoryCarousel->carouselObjects.size(), stocked);
    bool uav = false;
    for (size_t i = 1; i <= stocked; ++i) {
        MenuInventoryItem* thumb = Thumb("InventoryItem" + std::to_string(i));
        ASSERT_TRUE(thumb) << i;
        // Set only on the matching row, so it stays false both when the item is missing and when
        // the number beside it is wrong.
        if (thumb->nameLabel->text == LocStrings::strings["conUAV"])
            uav = thumb->ownedLabel->text == "OWNED 3";
    }
    EXPECT_TRUE(uav) << "each consumable with how many the player owns";
    EXPECT_NEAR(engine::Object::Find("InventoryWindow")->transform().position().x,
                -RepositionSlider::baseWidth / 2, 0.01);
    // Taken once and used again after the screen is reopened, which also relies on the column
    // being the same panel on both visits.
    engine::DraggablePanel& column = *screen->inventoryCarousel->uiDraggablePanel;
    ASSERT_NO_FATAL_FAILURE(Drag("InventoryItem1", 0, 200));
    EXPECT_GT(column.scrolled().y, 0);

    // Another opening, for a soldier with a second slot, shows it and starts the column at its top.
    soldier.hasSecondSlot = true;
    menu->TransitionMenu(3);
    RunFrames(10);
    menu->TransitionMenu(7);
    RunFrames(10);
    ASSERT_TRUE(Thumb("ItemSlot2"));
    EXPECT_TRUE(Shown("ItemSlot2"));
    EXPECT_EQ(Thumb("ItemSlot2")->nameLabel->text, "EMPTY");
    EXPECT_EQ(column.scrolled().y, 0);
    // The column was filled once already. An opening that added to it instead of starting afresh
    // would show twice as many entries.
    EXPECT_EQ(screen->inventoryCarousel->carouselObjects.size(), stocked) << "the column is filled afresh";
}

// The room select, shown by its object (no button leads there): with the start values rooms 0 to 7 of
// area 0 are open and room 8 locked, area 1 is locked; stars clamp to 1..4; swipes during a slide are
// dropped; its deploy button deploys as the map does.
TEST_F(LegacyMenuTest, TheRoomSelectOpensTheFirstAreasRoomsAndDeploysAsTheMapDoes) {
    HaveSquad();
    MainMenu_Controller* menu = OpenMenu();
    ASSERT_TRUE(menu);
    auto* screen = engine::Object::FindIncludingInactive("RoomSelect")->GetComponent<RoomSelect>();
    // The object is switched on before Init, which loads the rooms and starts the slide.
    screen->gameObject()->SetActive(true);
    screen->Init();
    EXPECT_FALSE(screen->canSwitchAreas) << "it slides in";
    RunFrames(30);
    ASSERT_TRUE(screen->canSwitchAreas);
    EXPECT_EQ(Text("RoomSquadName"), "Alpha Team");
    RoomSelectMap* area0 = screen->ShownMap();
    ASSERT_TRUE(area0);
    ASSERT_EQ(area0->rooms.size(), 9u);
    for (size_t i = 0; i < area0->rooms.size(); ++i) {
        EXPECT_EQ(area0->rooms[i].isLocked, i == 8) << "room " << i;
        EXPECT_EQ(area0->rooms[i].lockIcon->gameObject()->activeSelf(), i == 8) << "room " << i;
        // The widget's name doubles as the button id: the number after the comma is the room's
        // index, as the presses of "fart,8" and "fart,3" below rely on.
        EXPECT_EQ(area0->rooms[i].greyoutBoxes[0]->gameObject()->name(), "fart," + std::to_string(i));
    }
    // Each star that is on adds 1, so the result is the difficulty as the player sees it.
    auto starsOn = [&] {
        int n = 0;
        for (const auto& star : screen->difficultyStars) n += star->enabled();
        return n;
    };
    EXPECT_EQ(Text("LevelName"),
              LocStrings::strings[area0->upperDescriptionId] + "\n" + area0->rooms[0].nameEditor);
    EXPECT_EQ(Text("Reward"), "REWARD\n$" + std::to_string(area0->rooms[0].reward));
    ASSERT_TRUE(Tap("fart,8"));
    EXPECT_EQ(area0->selectedRoom, 8);
    EXPECT_FALSE(Shown("DeployButton")) << "a locked room shows no deploy button";
    area0->ButtonPressed("fart");
    EXPECT_EQ(area0->selectedRoom, 8) << "an id without a comma selects nothing";
    area0->ButtonPressed("fart,3");
    EXPECT_EQ(area0->selectedRoom, 3);
    EXPECT_TRUE(Shown("DeployButton"));
    // The selected room's star is yellow and the others are grey, so the selection can be read
    // from the colours.
    EXPECT_EQ(area0->rooms[3].starIcon->color, engine::Color(1, 0.8125f, 0, 1));
    EXPECT_EQ(area0->rooms[0].starIcon->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    // Values on either side of the range 1 to 4 are planted in two rooms. Init with 0 selects the
    // first again and redraws its stars.
    area0->rooms[0].difficulty = 0;
    area0->rooms[1].difficulty = 6;
    area0->Init(screen, 0);
    EXPECT_EQ(starsOn(), 1) << "difficulty 0 shows one star";
    area0->SelectRoom(1);
    EXPECT_EQ(starsOn(), 4) << "difficulty 6 shows four";

    // To the locked area and back: a second swipe during the slide is dropped.
    screen->Swiped(3);
    screen->Swiped(3);
    screen->Swiped(2);
    // Waits for the slide to end, at most 60 frames, so that a slide that hangs fails the check
    // below instead of looping without end.
    for (int i = 0; i < 60 && !screen->canSwitchAreas; ++i) RunFrames(1);
    ASSERT_EQ(screen->currentMap, 1);
    RoomSelectMap* area1 = screen->ShownMap();
    EXPECT_TRUE(area1->levelLocked->activeSelf());
    EXPECT_EQ(Text("LevelDesc"), LocStrings::strings["lockedAreaMessage"]);
    EXPECT_EQ(starsOn(), 0);
    EXPECT_FALSE(Shown("DeployButton"));
    screen->Swiped(3);
    EXPECT_EQ(screen->currentMap, 1) << "no area past the last";
    // A number that is no sideways swipe must not start a slide, or the 2 straight after it would
    // be dropped.
    screen->Swiped(7);
    screen->Swiped(2);
    for (int i = 0; i < 60 && !screen->canSwitchAreas; ++i) RunFrames(1);
    ASSERT_EQ(screen->currentMap, 0);
    // Room 1 was selected before leaving, so 0 shows that an area starts at its first room when it
    // is shown again.
    EXPECT_EQ(area0->selectedRoom, 0);

    // Its "Back to Menu" button sits at the screen's top left corner.
    const auto back = UiDriver::WidgetCenter(Back::kButtonName);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, 75, 1);
    // Screen positions count upwards from the bottom, so the top edge is the height and the
    // button's centre lies 27.5 below it.
    EXPECT_NEAR(back->y, engine::Screen::height() - 27.5f, 1);

    // Room 2 still has the difficulty from the content; rooms 0 and 1 were altered above.
    area0->ButtonPressed("fart,2");
    const int32_t fuel = CampaignProgression::fuel;
    ASSERT_TRUE(Tap("DeployButton"));
    EXPECT_EQ(CampaignProgression::fuel, fuel - 4);
    EXPECT_EQ(menu->curMenuState, State::load);
    EXPECT_EQ(LoadScreen::levelToLoad, area0->rooms[2].sceneId);
    EXPECT_EQ(screen->CurrentRoomSceneName(), area0->rooms[2].sceneId);
    // Here the room's difficulty is passed on as it is, whereas the map adds 1 to its own. The
    // room select's rooms already count from 1, as their stars do.
    EXPECT_EQ(GameManager::difficulty, area0->rooms[2].difficulty);
    std::string category;
    ASSERT_TRUE(BattleScene::CatalogueMission(area0->rooms[2].sceneId, category));
    EXPECT_EQ(PlayerValues::currentMissionLocation, category);
}

// Back does not load the menu directly. It names the menu as the level to load and goes through
// the loading scene, the same way a deployment does.
TEST_F(LegacyMenuTest, BackLeavesForThisRunsMenuThroughTheLoadingScene) {
    HaveSquad();
    ASSERT_TRUE(OpenMenu());
    auto* screen = engine::Object::FindIncludingInactive("RoomSelect")->GetComponent<RoomSelect>();
    screen->gameObject()->SetActive(true);
    screen->Init();
    RunFrames(30);
    ASSERT_TRUE(Tap(Back::kButtonName));
    EXPECT_EQ(LoadScreen::levelToLoad, LegacyMenuScene::kMenuScene);
    ASSERT_TRUE(RunUntilScene(ShellScenes::kLoading, 5));
    ASSERT_TRUE(RunUntilScene(LegacyMenuScene::kMenuScene, 300));
}

// A battle left by QUIT and LEAVE leaves its time scale behind; the menu runs at 1 all the same, so the
// map and the side bar come up in full.
TEST_F(LegacyMenuTest, ABattleLeftByQuitReturnsToAMapShownInFull) {
    // The first turn by the smoke run's orders; the second planning phase is left by QUIT and LEAVE.
    engine::Random::SeedBoth(5);
    HaveSquad();
    BattleScene::Options orders;
    orders.ordersPath = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/Killhouse_Hunt_01.orders";
    // The orders cover one turn only, so the second planning phase waits for input and can be left
    // by hand.
    orders.turns = 1;
    std::string error;
    ASSERT_TRUE(BattleScene::Open(orders, error)) << error;
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(Tap("Button_Deploy"));
    ASSERT_TRUE(RunUntilScene("Killhouse_Hunt_01", 600)) << engine::SceneManager::ActiveSceneName();
    GameManager& battle = *GameManager::m;
    // Waits for the first planning phase after the ordered turn: the first turn is over and the
    // battle is choosing a tactic again. Checking the state alone would stop in the planning phase
    // of turn one. The 6000 frames are a bound against a battle that hangs.
    for (int i = 0;
         i < 6000 && (battle.isFirstTurn || battle.state != GameManager::GameState::ChoosingForTactic); ++i)
        RunFrames(1);
    RunFrames(30);
    // The first press brings up the question and the second answers it; the ten frames between
    // them let the second button appear.
    for (const char* press : {"QuitButton", "QuitYesButton"}) {
        ASSERT_TRUE(UiDriver::TapWidget(press)) << press;
        RunFrames(10);
    }
    ASSERT_TRUE(RunUntilScene(LegacyMenuScene::kMenuScene, 2000)) << engine::SceneManager::ActiveSceneName();
    RunFrames(66);  // the fades take a second from the map's start
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    MainMenu_Controller* menu = Controller();
    ASSERT_TRUE(menu && menu->quickMenu);
    auto* side = menu->quickMenu->GetComponent<MainMenu_Submenu>();
    ASSERT_TRUE(side);
    // The cast gives both entries the same type, which a braced list in a range-for needs. The map
    // and the side bar then go through the same checks.
    for (MainMenu_Submenu* shown : {static_cast<MainMenu_Submenu*>(Map()), side}) {
        // A screen without panels would pass the loop below with nothing checked.
        ASSERT_FALSE(shown->panels.empty());
        for (auto& panel : shown->panels) EXPECT_FLOAT_EQ(panel->alpha, 1) << panel->gameObject()->name();
        for (auto& text : shown->textToFade) EXPECT_FLOAT_EQ(text->color().a, 1);
    }
}

// The whole loop headless: a room deployed from the map, its battle won by the orders, the result credited
// to the room's mission, and the report's menu button back to the map.
TEST_F(LegacyMenuTest, ABattleDeployedFromTheMapIsCreditedAndLeadsBackToTheMap) {
    ASSERT_NO_FATAL_FAILURE(HaveSquadAndKillhouseOrders());
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(Tap("Button_Deploy"));
    EXPECT_EQ(Controller()->curMenuState, State::load);
    ASSERT_TRUE(RunUntilScene("Killhouse_Hunt_01", 600)) << engine::SceneManager::ActiveSceneName();
    // The bound is wide because the whole battle is played frame by frame before the report's
    // scene opens.
    ASSERT_TRUE(RunUntilScene(ReportScene::kSceneName, 60000)) << engine::SceneManager::ActiveSceneName();
    ASSERT_TRUE(AfterActionReport::eMissionSuccess);
    RurozSaveDataMissions* record = Hub()->CreateMissionObject();
    EXPECT_EQ(record->GetRating("ZMissionsKillhouse", "Killhouse01", 0), AfterActionReport::eStarsRecieved);
    // Needed beside the equality above: if nothing had been credited and the report had shown 0
    // stars, the two would still agree.
    EXPECT_GT(AfterActionReport::eStarsRecieved, 0);

    auto* report = engine::World::FindObjectOfType<AfterActionReport>();
    ASSERT_TRUE(report);
    // The animation flag is not yet set when the scene opens. Without these frames the loop below
    // could end at once and the button would be tapped too early.
    RunFrames(30);  // the team report starts animating
    for (int i = 0; i < 6000 && report->animatingTeamReport; ++i) RunFrames(1);
    ASSERT_TRUE(UiDriver::TapWidget(ReportScene::kSaveQuitButton)) << "the report's way to the menu";
    ASSERT_TRUE(RunUntilScene(LegacyMenuScene::kMenuScene, 600)) << engine::SceneManager::ActiveSceneName();
    // The new scene gets two frames to start its objects before the controller is looked up.
    RunFrames(2);
    ASSERT_TRUE(Controller());
    EXPECT_EQ(Controller()->curMenuState, State::mission);
}

}  // namespace
