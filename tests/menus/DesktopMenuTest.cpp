/*
 * Drives the desktop menu scene by tapping widgets, injecting keys and stepping frames on a
 * virtual clock, then checks the active page, the save records and the stored preferences. Most
 * tests follow one order: prepare squads, flags or preferences, load the scene with OpenDesktop,
 * act through Press or Key, then read the result. Menu flags and the selected squad are static,
 * and records hang on one shared data tree, so what is set before the scene loads decides which
 * page it opens. Tests that use a store file also pass through Restart, which rebuilds that tree.
 * A few tests call static text and price functions or build a single widget without the scene.
 */
#include <gtest/gtest.h>

#include "DesktopMenuFixture.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/core/Player.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTexture.h"
#include "menus/desktop/ListClickHandler.h"
#include "menus/desktop/PCGraphicsSettings.h"
#include "menus/desktop/PCLastNameSoldierButton.h"
#include "menus/desktop/PCMenuMissionCard.h"
#include "menus/desktop/PCMenuStatDisplay.h"
#include "menus/desktop/PCMissionPage.h"
#include "menus/desktop/PCPopupList.h"
#include "menus/desktop/PCScrollBar.h"
#include "menus/desktop/PCSmokeWorld.h"
#include "menus/desktop/PCSoldierStatsPage.h"
#include "menus/desktop/PCSquadPage.h"
#include "menus/desktop/PCSquadSelect.h"
#include "menus/desktop/PCSquadSelectGuy.h"
#include "menus/desktop/PCStatsMinPlusButton.h"
#include "menus/desktop/PCTutorialPage.h"
#include "menus/desktop/SilhouetteHolder.h"
#include "menus/desktop/SoldierMemorialHolder.h"
#include "menus/desktop/SoldierMemorialPage.h"
#include "menus/desktop/SquadChoiceButton.h"
#include "menus/desktop/SquadCreationPage.h"
#include "menus/desktop/SquadReplacementPage.h"
#include "mission/GameManager.h"
#include "shell/LoadScreen.h"
#include "shell/ShellScenes.h"
#include "shell/ZiruvOrava.h"

namespace {

// Passing true leaves both launch flags of the list manager as they are, so the scene takes the
// title path. With no squad stored, a key press leads straight to the creation page and the side
// menu stays blocked until a squad exists.
TEST_F(DesktopMenuTest, AFreshStoreShowsTheTitleAndAnyKeyLocksTheSideMenuOnNewSquad) {
    PCMenuListManager* list = OpenDesktop(true);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(Shown("TitleMenu"));
    EXPECT_TRUE(Shown("SplashMenu"));
    // OpenDesktop has already run 40 frames, about 0.67 s at 60 frames a second, and the splash is
    // still up then. These 160 bring the total to 200 frames, about 3.3 s, by which time the
    // splash must be gone while the title waits for a key.
    RunFrames(160);
    EXPECT_FALSE(Shown("SplashMenu")) << "the splash card goes after its time";
    EXPECT_TRUE(Shown("TitleMenu"));
    Key(engine::KeyCode::Space);
    RunFrames(30);
    EXPECT_FALSE(Shown("TitleMenu"));
    EXPECT_EQ(ActivePage(), "SquadCreationMenu");
    EXPECT_EQ(Selected(), PCMenuListManager::kNewSquad);
    EXPECT_TRUE(list->sideMenuBlocked);
    EXPECT_TRUE(list->sideMenuHidden);
    EXPECT_FALSE(Shown("CancelCreation")) << "without a squad there is no way out but creating one";
    EXPECT_FALSE(Shown("CompleteSquad"));

    // The balance is read first because the check is that it does not change, whatever a new store
    // starts with.
    const int silver = RurozData::Instance()->Silver();
    // The creation page is already open and the side menu is blocked, so the page is worked
    // directly here rather than through CreateFromSideMenu, which starts at the side menu's entry.
    CreateSquad(1);
    RurozSaveDataSquad* squad = Squad(1);
    ASSERT_TRUE(squad->isCreated);
    EXPECT_EQ(squad->teamName, "SEALS Alpha Squad");
    EXPECT_EQ(squad->squadType, 1);
    EXPECT_EQ(RurozData::Instance()->Silver(), silver) << "the first squad is free";
    // Completing a squad also selects it. The number must reach both the running value and the
    // stored preference, or the two would disagree about the squad in use.
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 1);
    EXPECT_EQ(ZiruvOrava::GetInt("CurrentlySelectedSquad"), 1);
    for (int k = 1; k <= 4; ++k) {
        RurozSaveDataSquaddie* soldier = RurozData::Instance()->GetSquaddie(1, k);
        EXPECT_EQ(soldier->level, 1);
        EXPECT_EQ(soldier->portrait, 3);
        EXPECT_EQ(soldier->specID, 2);
        EXPECT_FALSE(soldier->firstName.empty());
        EXPECT_GT(soldier->gunId, 0) << "each soldier has his own stored gun";
    }
    EXPECT_GE(RurozData::Instance()->CreateInventoryObject()->HasItem("Squad1"), 1)
        << "the touch menus see the squad as owned";
    // Finishing the squad releases the side menu and opens the page of the new squad. The leading
    // "* " in its list entry marks the selected squad.
    EXPECT_FALSE(list->sideMenuBlocked);
    EXPECT_EQ(ActivePage(), "SquadMenu");
    EXPECT_EQ(Selected(), "* SEALS Alpha Squad");
    EXPECT_EQ(Text("SquadName"), "SEALS Alpha Squad");
}

// Type and record number are the same here: type 3 fills record 3 and leaves record 1 unmade,
// although it is the first squad created. The name suffix is independent of that number and
// follows the count of squads already made.
TEST_F(DesktopMenuTest, SquadsFillTheRecordsOfTheirTypeAndATypeMadeIsGreyed) {
    OpenDesktop();
    CreateSquad(3);
    ASSERT_TRUE(Squad(3)->isCreated);
    EXPECT_EQ(Squad(3)->teamName, "Army Rangers Alpha Squad");
    EXPECT_FALSE(Squad(1)->isCreated);
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(3, 2)->squadID, 3);

    RurozData::Instance()->Silver(500);
    ASSERT_TRUE(Press("SQUADS"));
    // One squad exists, so the price question comes up and CreateFromSideMenu confirms it before
    // working through the page. The new squad takes suffix index 1, "Bravo", while its type still
    // sends it to record 1.
    CreateFromSideMenu(1);
    ASSERT_TRUE(Squad(1)->isCreated);
    EXPECT_EQ(Squad(1)->teamName, "SEALS Bravo Squad") << "the suffix counts the squads made";
    EXPECT_EQ(RurozData::Instance()->Silver(), 0) << "the second squad costs 500";
    EXPECT_EQ(Squad(3)->teamName, "Army Rangers Alpha Squad") << "the earlier squad is untouched";

    // One object per record name: nothing shadows the ready-made records.
    int named = 0;
    // The comparison adds 1 for a match and 0 otherwise. Records are looked up by name, so a
    // second child called "Squad1" would leave two candidates for one lookup.
    for (size_t i = 0; i < RurozData::Instance()->saveTransform()->childCount(); ++i)
        named += RurozData::Instance()->saveTransform()->GetChild(i)->name() == "Squad1";
    EXPECT_EQ(named, 1);

    // Both types are greyed on the next creation page; the others are not.
    RurozData::Instance()->Silver(5000);
    ASSERT_TRUE(Press("SQUADS"));
    ASSERT_TRUE(Press(PCMenuListManager::kNewSquad));
    // With two squads made the next costs 1000, which the balance covers, so OK leads to the
    // creation page instead of closing a refusal.
    ASSERT_TRUE(Press("PopupOK"));
    for (int type : {1, 2, 3}) {
        auto* choice =
            engine::Object::Find("SquadChoice" + std::to_string(type))->GetComponent<SquadChoiceButton>();
        EXPECT_EQ(choice->available, type == 2) << "type " << type;
    }
    // Press returns whether the widget was found, not whether the tap had an effect. The assertion
    // therefore holds for a greyed button too, and the choice group still being shown is the real
    // check.
    ASSERT_TRUE(Press("SquadChoice1"));
    EXPECT_TRUE(Shown("SquadChoiceGroup")) << "a greyed type cannot be chosen";
}

// The price is 0 for no squad or a negative count, then 500 doubled for each further squad: 500 *
// 2^(made - 1), so 7 made gives 500 * 64 = 32000. The text functions are static and need no scene.
TEST_F(DesktopMenuTest, PricesAndNamesFollowTheSquadsMade) {
    const std::pair<int, int> prices[] = {{0, 0}, {-1, 0}, {1, 500}, {2, 1000}, {3, 2000}, {7, 32000}};
    for (auto [made, price] : prices) EXPECT_EQ(SquadCreationPage::costOfSquad(made), price) << made;
    EXPECT_EQ(SquadCreationPage::SquadName(8, 4, ""), "Quennick's Shard Echo Squad");
    // An index past the list of suffixes drops the suffix rather than reading beyond it: type 2
    // with index 15 keeps its plain name.
    EXPECT_EQ(SquadCreationPage::SquadName(2, 15, ""), "Special Forces Squad");
    // A type without a name of its own uses the third argument instead, and the suffix is still
    // added: index 0 gives "Alpha".
    EXPECT_EQ(SquadCreationPage::SquadName(9, 0, "NEW SQUAD"), "NEW SQUAD Alpha Squad");
    EXPECT_EQ(SquadEditPage::SoldierCaption("John", "Smith", 3), "J. SMITH\nMEDIC");
    // A class number without a caption leaves the second line empty but keeps the line break, so
    // the caption still has two lines.
    EXPECT_EQ(SquadEditPage::SoldierCaption("John", "Smith", 9), "J. SMITH\n");
}

// Tests both sides of the price with one squad made, when the next costs 500: a balance of 499
// gets a refusal with nothing but OK, and 500 gets the question. An exact balance is enough.
TEST_F(DesktopMenuTest, TheNewSquadQuestionFollowsTheBalance) {
    OpenDesktop();
    CreateSquad(1);
    ASSERT_TRUE(Press("SQUADS"));
    RurozData::Instance()->Silver(499);
    ASSERT_TRUE(Press(PCMenuListManager::kNewSquad));
    EXPECT_EQ(Text("PopupHeader"), "CANNOT CREATE NEW SQUAD");
    EXPECT_FALSE(Shown("PopupCancel"));
    ASSERT_TRUE(Press("PopupOK"));
    // OK on the refusal just closes it. The same button on the question below opens the creation
    // page, so the page is checked after both.
    EXPECT_NE(ActivePage(), "SquadCreationMenu");
    RurozData::Instance()->Silver(500);
    ASSERT_TRUE(Press(PCMenuListManager::kNewSquad));
    EXPECT_EQ(Text("PopupHeader"), "CREATE NEW SQUAD");
    EXPECT_EQ(Text("PopupBodyText"),
              "Do you want to create a new squad?  It will cost 500 silver to create.");
    ASSERT_TRUE(Press("PopupOK"));
    EXPECT_EQ(ActivePage(), "SquadCreationMenu");
    // Cancel is offered here because a squad already exists to go back to; on a new store the same
    // button is hidden.
    EXPECT_TRUE(Shown("CancelCreation"));
    ASSERT_TRUE(Press("CancelCreation"));
    EXPECT_EQ(ActivePage(), "SquadMenu") << "cancel goes back to the selected squad";
}

TEST_F(DesktopMenuTest, SquadsAreListedAndOpenedByTheirNumbers) {
    // A squad recruited on the touch menus (record 3 of type 3, selected there) and one made here.
    HaveSquad(1);
    Squad(1)->teamName = "Touch One";
    HaveSquad(3);
    Squad(3)->teamName = "Touch Three";
    Squad(3)->squadType = 3;
    PlayerValues::CurrentlySelectedSquadIndex(3);
    PCMenuListManager* list = OpenDesktop();
    // Squad 3 sits at index 1 among the children, after squad 1. Code that took the place in the
    // list for the squad number would open squad 2, which was not made, so the entry's elementID
    // has to carry the number.
    ASSERT_TRUE(Press("SQUADS"));
    EXPECT_EQ(ActivePage(), "SquadMenu");
    EXPECT_EQ(PCSquadPage::squadViewingIndex, 3) << "the selected squad's own entry, not the second place";
    EXPECT_EQ(Text("SquadName"), "Touch Three");
    EXPECT_EQ(Selected(), "* Touch Three");
    // Two squads and the "New Squad" entry that closes the list make three children; squad 2
    // leaves no gap.
    ASSERT_EQ(list->squadsNode->children.size(), 3u);
    EXPECT_EQ(list->squadsNode->children[0]->elementID, 1);
    EXPECT_EQ(list->squadsNode->children[1]->elementID, 3);
    EXPECT_EQ(list->squadsNode->children[2]->displayedText, PCMenuListManager::kNewSquad);
}

// Covers deletion of a squad that is viewed but not selected, first in memory and then after a
// restart. Gear returns to the inventory, the squad's records are emptied but keep their numbers,
// and the other squad must come through unchanged.
TEST_F(DesktopMenuTest, DeletingASquadReturnsItsGearAndResetsItsRecordsInPlace) {
    UseStoreFile();
    OpenDesktop();
    CreateSquad(1);
    RurozData::Instance()->Silver(500);
    ASSERT_TRUE(Press("SQUADS"));
    CreateFromSideMenu(4);
    ASSERT_TRUE(Squad(4)->isCreated);
    // Creating a squad selects it, so squad 4 is now the selected one. The deletion below relies
    // on this to show that the viewed squad, not the selected one, is removed.
    ASSERT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 4);
    // Squad 1 is viewed and deleted while squad 4 stays selected.
    RurozSaveDataSquaddie* worn = RurozData::Instance()->GetSquaddie(1, 2);
    // One soldier gets both forms of an empty slot, the text "None" and an empty string. Neither
    // is an item, so deletion must not put "None" into the inventory.
    worn->helmet = "None";
    worn->facegear.clear();
    // The names are copied because deletion resets the soldier's record, and the checks afterwards
    // still need to know what was worn.
    const std::string vest = worn->vest, uniform = worn->uniform;
    RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
    const int vestsBefore = inventory->HasItem(vest);
    const int squad4Gun = RurozData::Instance()->GetSquaddie(4, 1)->gunId;
    // The entry is found by its plain name because squad 1 is not selected; the selected squad's
    // entry would start with "* ".
    ASSERT_TRUE(Press("SEALS Alpha Squad"));
    ASSERT_EQ(PCSquadPage::squadViewingIndex, 1);
    ASSERT_TRUE(Shown("DeleteSquadButton"));
    ASSERT_TRUE(Press("DeleteSquadButton"));
    EXPECT_EQ(Text("PopupHeader"), "DELETE SQUAD");
    ASSERT_TRUE(Press("PopupOK"));

    EXPECT_FALSE(Squad(1)->isCreated);
    // All four soldiers wear the same vest, so its count rises by exactly four: from 0 to 4, or
    // from 2 to 6. Comparing with the count taken earlier keeps the check independent of what the
    // inventory held at the start.
    EXPECT_EQ(inventory->HasItem(vest), vestsBefore + 4) << "every soldier's vest comes back";
    EXPECT_GE(inventory->HasItem(uniform), 4);
    EXPECT_EQ(inventory->HasItem("None"), 0);
    EXPECT_TRUE(RurozData::Instance()->GetSquaddie(1, 2)->firstName.empty());
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(1, 2)->soldierID, 2) << "the record keeps its place";
    EXPECT_GE(inventory->HasItem("Squad1"), 1) << "the ownership item stays";
    EXPECT_EQ(ActivePage(), "SquadMenu");
    // The viewed squad is gone, so the page falls back to the selected squad 4. The list is left
    // with that squad and the "New Squad" entry.
    EXPECT_EQ(PCSquadPage::squadViewingIndex, 4);
    EXPECT_EQ(List()->squadsNode->children.size(), 2u);

    // After a restart (the store kept, the data tree loaded again) the deletion holds and squad 4 is whole.
    Restart();
    // The records are fetched again after the restart; pointers taken earlier, such as the soldier
    // and the inventory, belong to the former data tree and must not be used from here on.
    EXPECT_FALSE(Squad(1)->isCreated);
    EXPECT_TRUE(RurozData::Instance()->GetSquaddie(1, 1)->firstName.empty());
    EXPECT_TRUE(Squad(4)->isCreated);
    EXPECT_EQ(Squad(4)->teamName, "JTF2 Bravo Squad");
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(4, 1)->gunId, squad4Gun);
    // The type can be made again, and its name counts the one squad left.
    OpenDesktop();
    // The remaining squad makes the next one cost 500 again, and its suffix index is 1. The
    // recreated squad is therefore "Bravo" although it was "Alpha" before.
    RurozData::Instance()->Silver(500);
    ASSERT_TRUE(Press("SQUADS"));
    CreateFromSideMenu(1);
    EXPECT_TRUE(Squad(1)->isCreated);
    EXPECT_EQ(Squad(1)->teamName, "SEALS Bravo Squad");
    EXPECT_EQ(RurozData::Instance()->Silver(), 0);
}

// Checks the list's layout by positions. An open entry pushes the entries after it down by its
// base distance plus a distance per child, and nested open entries add up. A base of 10 with 30
// per child would make three children push by 100.
TEST_F(DesktopMenuTest, TheAccordionPushesTheLaterEntriesAndClosesTheOthers) {
    HaveSquad(1);
    PCMenuListManager* list = OpenDesktop();
    Node* missions = list->rootChild(0);
    Node* training = list->rootChild(1);
    ASSERT_TRUE(missions->isOpen) << "the default opening opens the first path";
    Node* hunt = missions->children[0].get();
    ASSERT_TRUE(hunt->isOpen);
    const float squadsY = LabelAt("SQUADS").y;
    const float trainingY = LabelAt("TRAINING").y;

    // The hunt entry is still open inside missions, so this single call has to undo two pushes at
    // once.
    list->hideChildren(missions);
    const float closedTrainingY = LabelAt("TRAINING").y;
    const float closedSquadsY = LabelAt("SQUADS").y;
    // Both labels come after missions and move by the same amount, so the gap between them stays
    // the same.
    EXPECT_NEAR(closedSquadsY - closedTrainingY, squadsY - trainingY, 0.01f);
    const float huntPush = hunt->displaceDistBase + hunt->displaceForEachChild * float(hunt->children.size());
    const float missionsPush =
        missions->displaceDistBase + missions->displaceForEachChild * float(missions->children.size());
    // Open labels lie lower, with a smaller y, so open minus closed is negative. With pushes of
    // 100 and 70, a closed y of 50 would be -120 when open, and the difference is -170.
    EXPECT_NEAR(trainingY - closedTrainingY, -(huntPush + missionsPush), 0.01f) << "closing pulls up by both";
    EXPECT_FALSE(hunt->isOpen) << "closing closes the children too";

    list->showChildren(training);
    const float trainingPush =
        training->displaceDistBase + training->displaceForEachChild * float(training->children.size());
    EXPECT_NEAR(LabelAt("SQUADS").y, closedSquadsY - trainingPush, 0.01f);
    EXPECT_NEAR(LabelAt("TRAINING").y, closedTrainingY, 0.01f) << "entries above do not move";
    list->showChildren(missions);
    EXPECT_FALSE(training->isOpen) << "opening one closes its open siblings";
    // Training is pushed by missions' own children alone. The hunt entry was closed along with its
    // parent and does not open again by itself, so its push is absent here.
    EXPECT_NEAR(LabelAt("TRAINING").y, closedTrainingY - missionsPush, 0.01f);
}

// A second page change can start while the cover of the first is still fading. The new fade has to
// take over the same cover sprite and bring it to zero, otherwise the page would stay darkened.
TEST_F(DesktopMenuTest, ADeepEntryClickedMidFadeLeavesNoCover) {
    HaveSquad(1);
    PCMenuListManager* list = OpenDesktop();
    Node* training = list->rootChild(1);
    ASSERT_TRUE(training->isHeader);
    auto click = [](Node* n) { n->myLabel->gameObject()->GetComponent<ListClickHandler>()->clickedStuff(); };
    engine::Sprite* cover = PCMenuManager::instance()->thisMenuIsBlackRight.get();
    ASSERT_NE(cover, nullptr);
    // The handler is called directly because Press would run 30 frames after the tap, and the fade
    // has to be watched frame by frame.
    click(training);
    // The header's fade covers the page, then uncovers it: the location is clicked on the way out.
    float last = -1;
    // Starting last at -1 keeps the first comparison false. The loop then ends on the first frame
    // where the alpha has dropped but is above 0.3, such as 0.9 followed by 0.8. The limit of 120
    // frames stops it if the cover does not fade.
    for (int i = 0; i < 120 && !(cover->color.a < last && cover->color.a > 0.3f); ++i) {
        last = cover->color.a;
        RunFrames(1);
    }
    // The loop can also end at its frame limit, so both conditions are asserted before the second
    // click.
    ASSERT_GT(cover->color.a, 0.3f);
    ASSERT_LT(cover->color.a, last) << "mid fade-out";
    Node* location = training->children[0].get();
    click(location);
    RunFrames(30);
    EXPECT_LE(cover->color.a, 0.f);
    EXPECT_EQ(list->selectedLabelNode, location);
}

TEST_F(DesktopMenuTest, StarLocksShowTheCountAndTakeNoClicks) {
    HaveSquad(1);
    PCMenuListManager* list = OpenDesktop();
    // The children of the first mode are the locations. The search takes the first one that needs
    // stars and the first free one other than the entry at index 0, because the default opening
    // already selects that entry and choosing it would change nothing.
    Node* hunt = list->rootChild(0)->children[0].get();
    Node* locked = nullptr;
    Node* open = nullptr;
    for (auto& location : hunt->children) {
        if (!locked && location->starsRequired > 0) locked = location.get();
        if (!open && location->starsRequired == 0 && location.get() != hunt->children[0].get())
            open = location.get();
    }
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(PlayerValues::totalStars, 0);
    EXPECT_FALSE(locked->myLabel->button->isEnabled());
    EXPECT_EQ(locked->myLabel->starCountLabel->text, std::to_string(locked->starsRequired));
    const std::string before = Selected();
    // The result is ignored on purpose: it does not matter whether the tap finds the widget, just
    // that the selection stays where it was.
    Press(locked->displayedText);
    EXPECT_EQ(Selected(), before) << "a locked entry ignores the click";
    ASSERT_TRUE(Press(open->displayedText));
    EXPECT_EQ(Selected(), open->displayedText);
    EXPECT_EQ(ActivePage(), "MissionMenu");
    // A lock equal to the stars owned is open.
    PlayerValues::totalStars = locked->starsRequired;
    // The star total is a plain value, so the label is told to work out its lock again. The lock
    // compares stars required with stars owned, and equality opens it: the button is enabled and
    // the count is cleared.
    locked->myLabel->setStarStuff(locked->starsRequired);
    EXPECT_TRUE(locked->myLabel->button->isEnabled());
    EXPECT_EQ(locked->myLabel->starCountLabel->text, "");
}

TEST_F(DesktopMenuTest, TheKeysMoveOneEntryPerTapAndPerFifthOfASecondHeld) {
    HaveSquad(1);
    PCMenuListManager* list = OpenDesktop();
    // On a branch entry the keys work; the selection walks its siblings.
    list->showMenu(list->rootChild(0)->children[0].get());
    ASSERT_TRUE(list->keyboardControlsAvailable);
    Node* modes = list->rootChild(0);
    ASSERT_EQ(Selected(), modes->children[0]->displayedText);
    // Three frames are 0.05 s, well under the 0.2 s step, so nothing moves during the hold and the
    // release makes the single move.
    Key(engine::KeyCode::DownArrow, 3);
    EXPECT_EQ(Selected(), modes->children[1]->displayedText) << "a tap moves one entry, on release";
    Key(engine::KeyCode::UpArrow, 3);
    EXPECT_EQ(Selected(), modes->children[0]->displayedText);
    // Held for 0.45 s (27 frames): two moves, and the release adds none.
    Key(engine::KeyCode::DownArrow, 27);
    // The held steps fall at 0.2 s and 0.4 s and the next would be due at 0.6 s, so 0.45 s goes
    // from index 0 to index 2. A release that also moved would hide here, since index 2 is the
    // last entry and there is no wrap.
    EXPECT_EQ(Selected(), modes->children[2]->displayedText);
    Key(engine::KeyCode::DownArrow, 3);
    EXPECT_EQ(Selected(), modes->children[2]->displayedText) << "no wrap past the last entry";

    // Escape asks once; a second Escape answers the question (cancel) and raises no new one.
    Key(engine::KeyCode::Escape);
    EXPECT_TRUE(Shown("PopupBody"));
    EXPECT_EQ(Text("PopupHeader"), "QUIT");
    // This flag is what the second Escape depends on: while the question is up the key cancels it,
    // and clearing the flag afterwards lets a later Escape ask again. Cancelling must not request
    // a quit.
    EXPECT_TRUE(PCMenuListManager::quitPopupUp);
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown("PopupBody"));
    EXPECT_FALSE(PCMenuListManager::quitPopupUp);
    EXPECT_FALSE(engine::Player::quitRequested());
}

// The deaths are written before the scene loads, because opening the menu is what checks the
// selected squad and sends the player to the replacement page. The side menu stays blocked until
// both dead soldiers are replaced.
TEST_F(DesktopMenuTest, ADeadSoldierForcesTheReplacementPage) {
    HaveSquad(1);
    Squad(1)->squadType = 1;
    PlayerValues::CurrentlySelectedSquadIndex(1);
    for (int k : {2, 4}) {
        RurozSaveDataSquaddie* s = RurozData::Instance()->GetSquaddie(1, k);
        s->isDead = true;
        s->firstName = "Fallen";
        s->lastName = "Soldier" + std::to_string(k);
        s->level = 7;
        s->lifetimeKills = 11;
        s->gun = "Prefab_SOPMOD";
    }
    RurozData::Instance()->GetSquaddie(1, 1)->firstName = "Alive";
    OpenDesktop();
    EXPECT_EQ(ActivePage(), "SquadReplacementMenu");
    auto* page = dynamic_cast<SquadReplacementPage*>(PCMenuManager::activeMenu());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->completeButton->activeInHierarchy());
    // Holders count from 0 and soldiers from 1, so holders 1 and 3 belong to the dead soldiers 2
    // and 4.
    EXPECT_EQ(page->silhouetteHolders[1]->label->text, "SOLDIER\nINCOMPLETE");
    EXPECT_EQ(page->silhouetteHolders[3]->label->text, "SOLDIER\nINCOMPLETE");
    EXPECT_EQ(page->silhouetteHolders[0]->label->text.substr(0, 3), "A. ") << "the living keep their names";
    ASSERT_TRUE(Press("SQUADS"));
    EXPECT_EQ(ActivePage(), "SquadReplacementMenu") << "the side menu is locked meanwhile";
    // The tap is found but must have no effect: soldier 1 is alive, so the overview stays up
    // instead of giving way to the portrait choice.
    ASSERT_TRUE(Press("EditSoldier1"));
    EXPECT_TRUE(page->overviewGroup->activeInHierarchy()) << "a living soldier cannot be picked";
    for (int slot : {2, 4}) {
        ASSERT_TRUE(Press("EditSoldier" + std::to_string(slot)));
        ASSERT_TRUE(Press("Portrait5"));
        ASSERT_TRUE(Press("Class3"));
        ASSERT_TRUE(Press("ConfirmClass"));
        ASSERT_TRUE(Press("SaveSoldier"));
    }
    // The button was hidden while a slot was incomplete and appears once both have been saved.
    ASSERT_TRUE(page->completeButton->activeInHierarchy());
    ASSERT_TRUE(Press("CompleteSquad"));
    // Completing the squad counts both replaced soldiers among the fallen; the memorial page takes
    // its number of entries from this same key.
    EXPECT_EQ(ZiruvOrava::GetInt("numDeadGuys", 0), 2);
    for (int k : {2, 4}) {
        RurozSaveDataSquaddie* s = RurozData::Instance()->GetSquaddie(1, k);
        EXPECT_FALSE(s->isDead);
        // The record is reused for the new soldier. The level drops from 7 to 1 and the portrait
        // and class are the new choices, while the kill counter and the gun carry over.
        EXPECT_EQ(s->level, 1);
        EXPECT_EQ(s->portrait, 5);
        EXPECT_EQ(s->specID, 3);
        EXPECT_EQ(s->lifetimeKills, 11) << "the counters stay";
        EXPECT_EQ(s->gun, "Prefab_SOPMOD") << "so does his gun";
    }
    EXPECT_FALSE(PCMenuManager::needToReplaceGuy());
    EXPECT_NE(ActivePage(), "SquadReplacementMenu");
    EXPECT_FALSE(List()->sideMenuBlocked);
}

TEST_F(DesktopMenuTest, NameFieldsDropBarsAndKeepTheOldNameForAnEmptyEntry) {
    OpenDesktop();
    ASSERT_TRUE(Press("SquadChoice2"));
    ASSERT_TRUE(Press("Portrait1"));
    ASSERT_TRUE(Press("Class0"));
    ASSERT_TRUE(Press("ConfirmClass"));
    auto* page = dynamic_cast<SquadCreationPage*>(PCMenuManager::activeMenu());
    ASSERT_NE(page, nullptr);
    // This is the name the page drew for the soldier, kept here as the fallback for an empty
    // entry.
    const std::string drawn = page->soldiers[0].firstName;
    ASSERT_TRUE(Press("FirstNameField"));
    Type("Jo|hn");
    EXPECT_EQ(page->soldiers[0].firstName, "John");
    ASSERT_TRUE(Press("FirstNameField"));
    // Bars are removed before the empty check, so "||" counts as empty. The fallback is the drawn
    // name and not "John", the name typed just before.
    Type("||");
    EXPECT_EQ(page->soldiers[0].firstName, drawn) << "an empty name falls back to the name the page gave";
    // Starting the last name ends the first name's entry as typed.
    ASSERT_TRUE(Press("FirstNameField"));
    // The text is set without marking the entry as done, so the keyboard is still open and it is
    // the click on the other field that has to finish the first name.
    engine::TouchKeyboard::Current()->text = "Jack";
    RunFrames(70);
    ASSERT_TRUE(Press("LastNameField"));
    EXPECT_EQ(page->soldiers[0].firstName, "Jack");
    Type("Smith");
    EXPECT_EQ(page->soldiers[0].lastName, "Smith");

    // A click within a second of the entry's end does nothing; after it the keyboard opens.
    auto* field = engine::Object::Find("LastNameField")->GetComponent<PCLastNameSoldierButton>();
    ASSERT_NE(field, nullptr);
    // The end time is taken once, so both waits are measured from the same moment: the clicks come
    // at about 0.5 s and 1.5 s after the entry ended, not one wait after the other.
    const float finished = field->finishedTime;
    for (float wait : {0.5f, 1.5f}) {
        while (engine::Time::time() - finished < wait) RunFrames(1);
        // The widget is tapped directly and one frame follows, so the state is checked right after
        // the click. Press would let 30 more frames go by.
        UiDriver::TapWidget("LastNameField");
        RunFrames(1);
        const bool opens = wait > 1;
        EXPECT_EQ(engine::TouchKeyboard::Current() != nullptr, opens) << wait;
        EXPECT_EQ(field->activated, opens) << wait;
        EXPECT_EQ(page->typingLastName, opens) << wait;
    }
}

// Needs no menu scene: a bare row with three bars is enough. The white bar takes the smaller of
// the two shares and the coloured bar the larger, green for a gain and red for a loss.
TEST(DesktopStatBar, AChangeShowsTheSmallerShareWhiteAndTheRestGreenOrRed) {
    engine::Object* row = engine::Object::Create("Row");
    auto* display = row->AddComponent<PCMenuStatDisplay>();
    for (const char* name : {"Standard", "Green", "Red"})
        (name[0] == 'S'   ? display->standardBar
         : name[0] == 'G' ? display->greenBar
                          : display->redBar) = engine::Object::Create(name, row);
    struct Case {
        float from, to;
        bool green;
    };
    for (const Case& c : {Case{0.4f, 0.6f, true}, Case{0.6f, 0.4f, false}}) {
        display->showPercChange(c.from, c.to);
        engine::Object* change = c.green ? display->greenBar.get() : display->redBar.get();
        engine::Object* other = c.green ? display->redBar.get() : display->greenBar.get();
        // The scales fit a full bar of 110: 0.4 * 110 = 44 and 0.6 * 110 = 66. Both cases give the
        // same pair because the order of the two shares decides the colour and not the lengths.
        EXPECT_FLOAT_EQ(display->standardBar->transform().localScale().x, 44);
        EXPECT_FLOAT_EQ(change->transform().localScale().x, 66);
        EXPECT_TRUE(change->activeSelf());
        EXPECT_FALSE(other->activeSelf());
    }
    engine::Object::DestroyImmediate(row);
}

}  // namespace

namespace {

TEST_F(DesktopMenuTest, TheMissionPageLaunchesAtTheChosenDifficultyAfterAskingAboutTheTutorialOnce) {
    HaveSquad(1);
    PCMenuListManager* list = OpenDesktop();
    ASSERT_EQ(ActivePage(), "MissionMenu") << "the default opening ends on the first location";
    auto* page = dynamic_cast<PCMissionPage*>(PCMenuManager::activeMenu());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->dataString, "ZMissionsKillhouse");
    std::vector<RurozListDataItem*>* missions = RurozData::Instance()->GetCategory("ZMissionsKillhouse");
    // The page makes one card per mission of the category, in the same order. The checks below use
    // index 1 in both lists for the second mission.
    ASSERT_EQ(page->missionCards.size(), missions->size());
    // The mission's name (after its operation) and its briefing under the map.
    EXPECT_EQ(page->missionLabel->text, "THE KILLHOUSE");
    EXPECT_EQ(
        page->briefingLabel->text,
        "Hostiles have taken the Killhouse. Clear the building room by room and neutralise every hostile.");
    EXPECT_EQ(page->difficultyPopup->value, "NORMAL") << "the process starts at difficulty 2";
    // Normal needs stars a new player has not: locked; easy opens it.
    EXPECT_TRUE(page->missionsLocked);
    EXPECT_EQ(page->launchLabel->text, "LOCKED");
    // EASY comes before NORMAL, so the popup has to be stepped forward past its end to reach it,
    // which takes four presses.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Press("DifficultyPopup"));
    EXPECT_EQ(page->difficultyPopup->value, "EASY");
    EXPECT_FALSE(page->missionsLocked);
    // The second mission needs 3 stars even on easy: its card ignores the click until they are owned.
    ASSERT_TRUE(Press("MissionPanel2"));
    EXPECT_EQ(page->activeCard.get(), page->missionCards[0].get());
    EXPECT_TRUE(page->missionCards[1]->isLocked);
    PlayerValues::totalStars = 3;
    // Raising the star total alone does not redraw the cards. This call works out the locks again,
    // and 3 stars owned against 3 required opens the second card.
    page->onDifficultyChange();
    ASSERT_TRUE(Press("MissionPanel2"));
    EXPECT_EQ(page->activeCard.get(), page->missionCards[1].get());

    std::vector<std::string> loaded;
    // The loading scene is replaced by a callback that notes the level asked for, so the test can
    // see which mission would start without loading it.
    engine::SceneManager::Register(ShellScenes::kLoading,
                                   [&loaded] { loaded.push_back(LoadScreen::levelToLoad); });
    ASSERT_TRUE(Press("LaunchButton"));
    EXPECT_EQ(Text("PopupHeader"), "Play Tutorial?");
    // The preference is stored when the question is asked, not when it is answered, so it is not
    // asked again. Until an answer comes, nothing may be loaded.
    EXPECT_EQ(ZiruvOrava::GetInt("TutorialPrompt"), 1);
    EXPECT_TRUE(loaded.empty());
    ASSERT_TRUE(Press("PopupCancel"));  // "NO": the mission itself
    ASSERT_EQ(loaded.size(), 1u);
    auto* mission = dynamic_cast<RurozListDataMission*>((*missions)[1]);
    EXPECT_EQ(loaded[0], mission->levelID);
    // The difficulty is kept in two counts: the running game counts from 1 and the mission record
    // from 0. EASY is therefore 1 here and 0 in the record below.
    EXPECT_EQ(GameManager::difficulty, 1);
    EXPECT_EQ(GameManager::currGameMode, int(mission->missionType));
    EXPECT_FALSE(GameManager::useUav) << "no UAV owned";
    RurozSaveDataMissions* record = RurozData::Instance()->CreateMissionObject();
    EXPECT_EQ(record->activeMissionCategory.value_or(""), "ZMissionsKillhouse");
    EXPECT_EQ(record->activeMissionName.value_or(""), mission->gameObject()->name());
    EXPECT_EQ(record->activeMissionDifficulty, 0);
    EXPECT_EQ(PlayerValues::currentMissionName, mission->gameObject()->name());
    // Launching remembers the location and the game mode, and the next menu scene uses the pair to
    // reopen this place in the list.
    EXPECT_EQ(PCMenuListManager::lastLocation, "KILLHOUSE");
    EXPECT_EQ(PCMenuListManager::lastGameMode, "TERRORIST HUNT");
    (void)list;
}

TEST_F(DesktopMenuTest, MissionTextsAreReadWithOrWithoutTheirColon) {
    // The name is the text between the first and the second colon, trimmed: "a: b : c" gives "b".
    // Without a colon the whole text is used, so a title in the short form is not lost.
    EXPECT_EQ(PCMissionPage::MissionName("Operation Iron Gate: Kabul"), "Kabul");
    EXPECT_EQ(PCMissionPage::MissionName("Operation Iron Gate"), "Operation Iron Gate");
    EXPECT_EQ(PCMissionPage::MissionName("a: b : c"), "b");
    EXPECT_EQ(PCMissionPage::Briefing("Op: Clear it: now"), "Clear it");
    // The three escaped bytes are the typographic apostrophe in UTF-8, which the briefing turns
    // into a plain one.
    EXPECT_EQ(PCMissionPage::Briefing("Don\xE2\x80\x99t stop"), "Don't stop");
    // Times are rounded to two decimals and trailing zeros are dropped, so 83.456 becomes "83.46"
    // and 41 has no decimal point.
    EXPECT_EQ(PCMissionPage::TimeText(83.456f), "83.46");
    EXPECT_EQ(PCMissionPage::TimeText(41.f), "41");
}

TEST_F(DesktopMenuTest, AMissionPageOfAnUnknownGroupShowsNoCardAndNothingToLaunch) {
    HaveSquad(1);
    OpenDesktop();
    PCMenuManager::activateMenu("MissionMenu", 0, "ZMissionsNowhere");
    RunFrames(2);
    auto* page = dynamic_cast<PCMissionPage*>(PCMenuManager::activeMenu());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->missionCards.empty());
    EXPECT_FALSE(page->activeCard);
    EXPECT_EQ(page->launchLabel->text, "LOCKED");
    // Marking the tutorial question as already asked matters here: otherwise the popup alone could
    // hold back the launch and the empty list would prove nothing.
    ZiruvOrava::SetInt("TutorialPrompt", 1);
    std::vector<std::string> loaded;
    engine::SceneManager::Register(ShellScenes::kLoading,
                                   [&loaded] { loaded.push_back(LoadScreen::levelToLoad); });
    // Called directly because the page shows "LOCKED". The method itself has to cope with having
    // no active card and must load nothing.
    page->startMission();
    RunFrames(2);
    EXPECT_TRUE(loaded.empty());
}

}  // namespace

namespace {

TEST_F(DesktopMenuTest, AReturnFromTheFirstMissionSlidesTheMenuInAndALaterOneResumesItsLocation) {
    HaveSquad(1);
    PCMenuListManager::superFirstLaunch = false;  // the title was played when the process started
    // With true the fixture leaves firstLaunch alone, so this is the state after the title but
    // before the first return. The scene clears that flag as it opens.
    PCMenuListManager* list = OpenDesktop(true);
    EXPECT_FALSE(PCMenuListManager::firstLaunch);
    EXPECT_FALSE(Shown("TitleMenu"));
    EXPECT_EQ(PCMenuManager::activeMenu(), nullptr) << "the first return opens no page";
    EXPECT_FALSE(list->sideMenuHidden);

    // Both values are needed to resume: the mode picks the branch to open and the location picks
    // the entry within it.
    PCMenuListManager::lastGameMode = "BOMB DEFUSAL";
    PCMenuListManager::lastLocation = "AFGHANISTAN";
    list = OpenDesktop();
    ASSERT_EQ(ActivePage(), "MissionMenu");
    EXPECT_EQ(dynamic_cast<PCMissionPage*>(PCMenuManager::activeMenu())->dataString, "ZMissionsKabulBomb");
    EXPECT_EQ(Selected(), "AFGHANISTAN");
    EXPECT_TRUE(list->rootChild(0)->children[1]->isOpen);
    EXPECT_FALSE(list->rootChild(0)->children[0]->isOpen);
}

// The page reads numDeadGuys and then the records DeadSoldier0, DeadSoldier1 and so on. A field
// that cannot be read becomes its default and a record that cannot be parsed keeps a blank entry,
// so one bad record does not shift or remove the others.
TEST_F(DesktopMenuTest, TheMemorialListsItsRecordsOnceAndReadsHostileFieldsAsDefaults) {
    ZiruvOrava::SetString("DeadSoldier0",
                          R"({"FirstName":"Ann","LastName":"Lee","SquadName":"Owls","Spec":"3",)"
                          R"("Level":"7","Mugshot":"7","LifetimeKills":"12","LifetimeAssists":"1",)"
                          R"("LifetimeDamageTaken":"300","LifetimeSpecialActions":"2"})");
    ZiruvOrava::SetString("DeadSoldier1", "not a record");
    // Numbers may come as text or as plain JSON numbers: "7" in the first record and 15 here both
    // name a portrait. "ten" is no number and 99999999999 does not fit a 32-bit integer, so both
    // read as 0.
    ZiruvOrava::SetString("DeadSoldier2", R"({"FirstName":"Bo","Spec":"99","Level":"ten","Mugshot":15,)"
                                          R"("LifetimeKills":99999999999})");
    ZiruvOrava::SetInt("numDeadGuys", 3);
    HaveSquad(1);
    OpenDesktop();
    PCMenuManager::activateMenu("MemorialMenu", 0, "");
    RunFrames(2);
    auto* page = dynamic_cast<SoldierMemorialPage*>(PCMenuManager::activeMenu());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->memorialHolders.size(), 3u);
    SoldierMemorialHolder* ann = page->memorialHolders[0].get();
    EXPECT_EQ(ann->nameLabel->text, "Ann Lee");
    EXPECT_EQ(ann->squadLabel->text, "SQUAD: Owls");
    EXPECT_EQ(ann->levelLabel->text, "LEVEL 7");
    // Portrait numbers are padded to two digits, so 7 becomes "07" while 15 stays as it is.
    EXPECT_EQ(ann->portrait->spriteName, "MugShot_07");
    EXPECT_EQ(ann->killAmountLabel->text, "12");
    EXPECT_EQ(ann->transform().localPosition().y, 190.f);
    EXPECT_TRUE(ann->divider->activeSelf());
    EXPECT_EQ(page->memorialHolders[1]->nameLabel->text, "") << "a broken record leaves its entry blank";
    SoldierMemorialHolder* bo = page->memorialHolders[2].get();
    EXPECT_EQ(bo->levelLabel->text, "LEVEL 0");
    EXPECT_EQ(bo->classLabel->text, "") << "a class outside the six names none";
    EXPECT_EQ(bo->portrait->spriteName, "MugShot_15");
    EXPECT_EQ(bo->killAmountLabel->text, "0") << "a number past the range is the default";
    EXPECT_FALSE(bo->divider->activeSelf()) << "the last entry has no divider";
    EXPECT_FALSE(page->viewingScrolly->gameObject()->activeSelf()) << "three entries need no scroll";

    // A soldier who falls now shows with the next menu scene, not on this page.
    ZiruvOrava::SetString("DeadSoldier3", R"({"FirstName":"Cy"})");
    ZiruvOrava::SetInt("numDeadGuys", 4);
    PCMenuManager::activateMenu("CreditsMenu", 0, "");
    PCMenuManager::activateMenu("MemorialMenu", 0, "");
    // Leaving the page and coming back keeps the three entries; they are not built a second time,
    // and the new record is not picked up.
    EXPECT_EQ(page->memorialHolders.size(), 3u);
    OpenDesktop();
    PCMenuManager::activateMenu("MemorialMenu", 0, "");
    // Loading the scene again builds a new page, so the old pointer is replaced before it is used.
    // Four entries are enough to bring up the scroll bar.
    page = dynamic_cast<SoldierMemorialPage*>(PCMenuManager::activeMenu());
    ASSERT_EQ(page->memorialHolders.size(), 4u);
    EXPECT_TRUE(page->viewingScrolly->gameObject()->activeSelf());
}

TEST_F(DesktopMenuTest, TheGraphicsPageStepsThroughTheAllowedResolutionsAndStoresFiveKeys) {
    HaveSquad(1);
    OpenDesktop();
    engine::Screen::ReportDisplay(96, 60, {{640, 480, 60}, {800, 600, 60}, {1920, 1080, 60}});
    engine::Screen::ReportSize(1920, 1080);
    engine::Screen::setAntiAliasing(8);
    PCMenuManager::activateMenu("GraphicsSettingsMenu", 0, "");
    auto* page = dynamic_cast<PCGraphicsSettings*>(PCMenuManager::activeMenu());
    ASSERT_NE(page, nullptr);
    // 640x480 is below the smallest allowed size and is left out. The list is then 800x600 at
    // index 0 and 1920x1080 at index 1, which matches the reported screen.
    ASSERT_EQ(page->allowedResolutions.size(), 2u);
    EXPECT_EQ(page->currResIndex, 1);
    EXPECT_EQ(page->resolutionText->text, "1920x1080");
    ASSERT_TRUE(Press("ResolutionPlus"));
    EXPECT_EQ(page->resolutionText->text, "800x600") << "past the last it wraps to the first";
    // From index 0 the first step back wraps to index 1 and the second returns to 0, so both
    // directions wrap.
    ASSERT_TRUE(Press("ResolutionMinus"));
    ASSERT_TRUE(Press("ResolutionMinus"));
    EXPECT_EQ(page->resolutionText->text, "800x600");
    EXPECT_EQ(page->antiAliasingText->text, "8x");
    // "8x" is the last choice, so one step forward wraps to "Disabled", which is stored as 0
    // below.
    ASSERT_TRUE(Press("AntiAliasingPlus"));
    EXPECT_EQ(page->antiAliasingText->text, "Disabled");
    ASSERT_TRUE(Press("VsyncToggle"));
    ASSERT_TRUE(Press("FullscreenToggle"));
    ASSERT_TRUE(Press("ApplyButton"));
    EXPECT_EQ(Text("PopupHeader"), "CONFIRM");
    ASSERT_TRUE(Press("PopupOK"));
    // The default of -1 tells a key that was not written from one stored as 0, which is a valid
    // value here.
    EXPECT_EQ(ZiruvOrava::GetInt("AAQuality", -1), 0);
    // The test does not set the starting state of vertical sync, so the stored value is compared
    // with the page's own flag after the toggle.
    EXPECT_EQ(ZiruvOrava::GetInt("VsyncCount", -1), page->bVsync ? 1 : 0);
    EXPECT_EQ(ZiruvOrava::GetInt("Fullscreen", -1), 1);
    EXPECT_EQ(ZiruvOrava::GetInt("PoProEnabled", -1), 1);
    EXPECT_EQ(ZiruvOrava::GetInt("ShadowDistance", -1), 200);
    EXPECT_EQ(engine::Screen::antiAliasing(), 0);

    // A screen below 800 x 600 starts from the first allowed size, and applying takes it.
    engine::Screen::ReportSize(640, 480);
    PCMenuManager::activateMenu("GraphicsSettingsMenu", 0, "");
    EXPECT_EQ(page->currResIndex, 0);
    // Applies without the confirm question. Index 0 stands for 800x600 even though the screen was
    // 640x480, so applying changes the size.
    page->ReallyApply();
    EXPECT_EQ(engine::Screen::width(), 800);
    EXPECT_EQ(engine::Screen::height(), 600);
    // Nothing allowed: the size stays and the resolution buttons are grey.
    engine::Screen::ReportDisplay(96, 60, {{640, 480, 60}});
    PCMenuManager::activateMenu("GraphicsSettingsMenu", 0, "");
    EXPECT_TRUE(page->allowedResolutions.empty());
    EXPECT_FALSE(engine::Object::Find("ResolutionPlus")->GetComponent<engine::Button>()->isEnabled());
    // The previous step left the screen at 800x600. It is set to 640x480 again so that an
    // unchanged size can be told from one taken from the earlier list.
    engine::Screen::ReportSize(640, 480);
    page->ReallyApply();
    EXPECT_EQ(engine::Screen::width(), 640);
}

}  // namespace

namespace {

// Both menus work on the same records, so a squad made on the desktop must be complete in the
// store file: its flag and name, the soldiers, and a gun record that matches the number a soldier
// holds.
TEST_F(DesktopMenuTest, ADesktopSquadIsThereAfterARestartAndTheTouchMenusTakeItAsTheirs) {
    UseStoreFile();
    OpenDesktop();
    CreateSquad(1);
    const int gunId = RurozData::Instance()->GetSquaddie(1, 3)->gunId;
    const std::string name = RurozData::Instance()->GetSquaddie(1, 3)->name;
    Restart();
    ASSERT_TRUE(Squad(1)->isCreated);
    EXPECT_EQ(Squad(1)->teamName, "SEALS Alpha Squad");
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(1, 3)->name, name);
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(1, 3)->gunId, gunId);
    EXPECT_TRUE(RurozSaveDataGuns::GunSave().Find(gunId)) << "his gun record is stored";
    // The touch menus open on their main panel: the squad is owned and recruited, nothing is offered.
    RurozUISlider* root = OpenMenu();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->hasTeam());
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel");
}

}  // namespace

namespace {

// Prepares one soldier whose numbers sit near the limits and opens his stats page. The record is
// filled before the scene loads, so the page starts from these values.
class DesktopStatsTest : public DesktopMenuTest {
protected:
    // Squad 1 of type 1 viewed on its page; soldier 2 a level 12 medic with 3 points and accuracy 98.
    PCSoldierStatsPage* OpenStats() {
        HaveSquad(1);
        PlayerValues::CurrentlySelectedSquadIndex(1);
        soldier = RurozData::Instance()->GetSquaddie(1, 2);
        soldier->firstName = "Ann";
        soldier->lastName = "Lee";
        soldier->specID = int(CharacterInfo::EnumeratedSpec::Medic);
        soldier->level = 12;
        soldier->skillPoints = 3;
        soldier->accuracy = 98;
        soldier->speed = 40;
        soldier->special = 50;
        OpenDesktop();
        // The helper returns a value, and the ASSERT macros of GoogleTest work just in functions
        // returning void. It therefore uses EXPECT, and the tests check the returned page before
        // they use it.
        EXPECT_TRUE(Press("SQUADS"));
        EXPECT_TRUE(Press("SoldierStats2"));
        auto* page = dynamic_cast<PCSoldierStatsPage*>(PCMenuManager::activeMenu());
        EXPECT_NE(page, nullptr);
        return page;
    }
    // Points into the data tree and owns nothing. After Restart it is stale, so the soldier has to
    // be fetched again from there on.
    RurozSaveDataSquaddie* soldier = nullptr;
};

// Follows the points through the page: from 98, two steps give 100 and take the points from 3 to
// 1. A third step is refused at the top, and one step back gives 99 and 2 points. The record does
// not change until Apply.
TEST_F(DesktopStatsTest, PointsArePendingUntilAppliedThenSavedAndFlushed) {
    UseStoreFile();
    PCSoldierStatsPage* page = OpenStats();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentSoldier, 2);
    EXPECT_EQ(Text("ManLabel"), "A. LEE");
    EXPECT_TRUE(List()->sideMenuHidden);
    EXPECT_FALSE(page->applyButtonBackground->gameObject()->GetComponent<engine::Button>()->isEnabled());
    EXPECT_FALSE(page->applyButtonMatters());
    ASSERT_TRUE(Press("Plus1"));
    ASSERT_TRUE(Press("Plus1"));
    EXPECT_EQ(page->pending[size_t(AttributeEnum::accuracy)], 100);
    EXPECT_EQ(page->skillPointsVal, 1);
    ASSERT_TRUE(Press("Plus1"));
    EXPECT_EQ(page->pending[size_t(AttributeEnum::accuracy)], 100) << "100 is the top";
    ASSERT_TRUE(Press("Minus1"));
    EXPECT_EQ(page->pending[size_t(AttributeEnum::accuracy)], 99);
    EXPECT_EQ(page->skillPointsVal, 2);
    // Speed has no pending points, so the stored 40 is the floor. Lowering it would turn points
    // already spent back into free ones.
    ASSERT_TRUE(Press("Minus2"));
    EXPECT_EQ(page->pending[size_t(AttributeEnum::speed)], 40) << "points written cannot be taken back";
    EXPECT_EQ(Text("RatingText1"), "ACCURACY 99/100");
    // The fourth rating shows the special value under a caption that depends on the class, which
    // is first aid for a medic.
    EXPECT_EQ(Text("RatingText4"), "FIRST AID 50/100");
    EXPECT_EQ(soldier->accuracy, 98) << "nothing is written before apply";
    EXPECT_TRUE(page->applyButtonBackground->gameObject()->GetComponent<engine::Button>()->isEnabled());
    EXPECT_TRUE(page->applyButtonMatters());

    // The next soldier drops what was not applied.
    ASSERT_TRUE(Press("NextSoldier"));
    EXPECT_EQ(page->currentSoldier, 3);
    ASSERT_TRUE(Press("PreviousSoldier"));
    // Coming back reads the record again, so the count restarts at 98 with 3 points. One step and
    // Apply then leave 99 and 2.
    EXPECT_EQ(page->pending[size_t(AttributeEnum::accuracy)], 98);
    ASSERT_TRUE(Press("Plus1"));
    ASSERT_TRUE(Press("ApplyStats"));
    EXPECT_EQ(soldier->accuracy, 99);
    EXPECT_EQ(soldier->skillPoints, 2);
    Restart();
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(1, 2)->accuracy, 99) << "applied points are flushed";
    EXPECT_EQ(RurozData::Instance()->GetSquaddie(1, 2)->skillPoints, 2);
}

TEST_F(DesktopStatsTest, PerksOpenByLevelAndTheBackButtonReturnsToTheSquad) {
    PCSoldierStatsPage* page = OpenStats();
    ASSERT_NE(page, nullptr);
    // An open perk is drawn white and a closed one darker, so the red channel alone tells them
    // apart.
    auto white = [](const engine::Ref<engine::Sprite>& s) { return s->color.r > 0.9f; };
    EXPECT_EQ(page->perkIcons[0]->spriteName, "QV_Icons_large_med");
    // The first four flags are the perk icons and the fifth is the second tactic icon. Level 12
    // opens two perks, 25 opens the other two and 30 opens the tactic.
    const std::pair<int, std::array<bool, 5>> table[] = {{4, {false, false, false, false, false}},
                                                         {12, {true, true, false, false, false}},
                                                         {25, {true, true, true, true, false}},
                                                         {30, {true, true, true, true, true}}};
    for (const auto& [level, lit] : table) {
        soldier->level = level;
        // The level is changed behind the page's back, so the icons are refreshed by hand instead
        // of opening the page again.
        page->setPerkAndTacticInfo();
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(white(page->perkIcons[i]), lit[i]) << level << " perk " << i;
        EXPECT_EQ(white(page->tacticIcons[1]), lit[4]) << level;
    }
    ASSERT_TRUE(Press("StatsBack"));
    EXPECT_EQ(ActivePage(), "SquadMenu");
    EXPECT_FALSE(List()->sideMenuHidden);
}

TEST_F(DesktopStatsTest, AHeldPlusStepsFasterAndAClickStepsOnce) {
    PCSoldierStatsPage* page = OpenStats();
    ASSERT_NE(page, nullptr);
    soldier->skillPoints = 20;
    // The page took its points when it opened, so it has to read the record again to see the 20
    // points the hold will spend.
    page->initializeStats();
    auto* plus = engine::Object::Find("Plus0")->GetComponent<PCStatsMinPlusButton>();
    const int start = page->pending[0];
    // The button is driven directly so that the length of the hold is exact to the frame.
    plus->OnPress(true);
    RunFrames(15);  // 0.25 s: not past the first wait yet
    EXPECT_EQ(page->pending[0], start);
    // 17 frames are about 0.283 s, past the first wait of 0.25 s, so one step is made and the next
    // wait shrinks to 0.225 s. The 15 frames that follow, 0.25 s, are enough for one more step but
    // not for two.
    RunFrames(2);
    EXPECT_EQ(page->pending[0], start + 1);
    EXPECT_NEAR(plus->timeToTrigger, 0.225f, 1e-5f);
    RunFrames(15);
    EXPECT_EQ(page->pending[0], start + 2);
    plus->OnPress(false);
    EXPECT_EQ(page->pending[0], start + 2) << "a hold that stepped adds nothing on release";
    // No frame passes between press and release, so the hold makes no step and the release makes
    // the one that counts as the click.
    plus->OnPress(true);
    plus->OnPress(false);
    EXPECT_EQ(page->pending[0], start + 3) << "a click steps once";
}

}  // namespace

namespace {

TEST_F(DesktopMenuTest, TheSmokeBackdropSwitchesOffBelowTwentyFramesASecond) {
    HaveSquad(1);
    OpenDesktop();
    PCSmokeWorld* smoke = PCSmokeWorld::instance();
    ASSERT_NE(smoke, nullptr);
    EXPECT_FLOAT_EQ(smoke->systems[0]->playbackSpeed, 0.07f);
    RunFrames(300);
    EXPECT_TRUE(smoke->gameObject()->activeSelf()) << "sixty frames a second keep it";
    // After 300 frames there are still 30 samples: the list is a window over the latest frames, so
    // a slow start does not weigh on the rate for good.
    EXPECT_EQ(smoke->framerates.size(), 30u);
    smoke->smokePosition = PCSmokeWorld::SmokePosition::SemiHiddenPos;
    // 60 frames are one second, so at 0.2 units a second the smoke has moved down from 0 to -0.2.
    RunFrames(60);
    EXPECT_NEAR(smoke->smock->transform().localPosition().y, -0.2f, 0.01f) << "0.2 units a second";

    // A machine steady at 19 frames a second: off once 30 samples are held, 4 s after it woke.
    engine::Time::UseVirtualClock(1.f / 19.f);
    OpenDesktop();
    smoke = PCSmokeWorld::instance();
    // Starts at 40 because OpenDesktop has already run that many frames since the scene loaded.
    // The limit of 400 ends the loop if the smoke stays on.
    int frames = 40;
    while (smoke->gameObject()->activeSelf() && frames < 400) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_FALSE(smoke->gameObject()->activeSelf());
    // 4 s at 19 frames a second are 76 frames, and 30 samples at one per frame make 106. The
    // tolerance of two frames covers where in a frame the waits end.
    EXPECT_NEAR(float(frames), 4.f * 19.f + 30.f, 2.f);
}

// Starting the tutorial from its own page also sets the preference that the mission page checks,
// so a player who has found the tutorial is not asked about it at the next launch.
TEST_F(DesktopMenuTest, TheTutorialPageStartsTheTutorialAndTheMissionPageAsksNoMore) {
    HaveSquad(1);
    OpenDesktop();
    std::vector<std::string> loaded;
    engine::SceneManager::Register(ShellScenes::kLoading,
                                   [&loaded] { loaded.push_back(LoadScreen::levelToLoad); });
    ASSERT_TRUE(Press("TRAINING"));
    RunFrames(30);
    EXPECT_EQ(ActivePage(), "TutorialMenu") << "the header shows its first child";
    auto* tutorial = dynamic_cast<PCTutorialPage*>(PCMenuManager::activeMenu());
    ASSERT_TRUE(tutorial && tutorial->missionImage);
    EXPECT_TRUE(tutorial->missionImage->texture()) << "the training building's plan above the text";
    ASSERT_TRUE(Press("LaunchTutorial"));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], LoadScreen::kTutorialScene);
    EXPECT_TRUE(PlayerValues::tutorialMode);
    EXPECT_EQ(ZiruvOrava::GetInt("TutorialPrompt"), 1);
    EXPECT_EQ(PCMenuListManager::lastLocation, "AFGHANISTAN");
    EXPECT_FALSE(GameManager::useUav);
}

}  // namespace

namespace {

// The page shows squads that are not made as well, so picking one and making it active are
// separate steps. Picking moves the highlight; the button changes the selected squad if the picked
// one has been created.
TEST_F(DesktopMenuTest, TheSquadSelectPageMakesOnlyACreatedSquadActive) {
    HaveSquad(1);
    HaveSquad(4);
    PlayerValues::CurrentlySelectedSquadIndex(1);
    OpenDesktop();
    ASSERT_TRUE(Press("SQUAD SELECT"));
    ASSERT_EQ(ActivePage(), "SquadSelectMenu");
    auto* page = dynamic_cast<PCSquadSelect*>(PCMenuManager::activeMenu());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentlySelected->mySquadID, 1);
    ASSERT_TRUE(Press("SquadSelectGuy2"));
    EXPECT_EQ(page->currentlySelected->mySquadID, 2);
    RunFrames(12);  // 0.2 s: the pick is forward, the previous one back
    // The guys are counted from 0 and squad numbers from 1, so index 1 is squad 2. A value of 1 is
    // fully forward and 0 fully back.
    EXPECT_FLOAT_EQ(page->squadSelectGuys[1]->lerpy, 1.f);
    EXPECT_FLOAT_EQ(page->squadSelectGuys[0]->lerpy, 0.f);
    ASSERT_TRUE(Press("ActivateSquadButton"));
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 1) << "squad 2 is not made";
    ASSERT_TRUE(Press("SquadSelectGuy4"));
    ASSERT_TRUE(Press("ActivateSquadButton"));
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 4);
    // The choice must also reach the saved record, as the running value alone would not carry it
    // over to the next start.
    EXPECT_EQ(dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("SelectedSquad"))->SquadIndex,
              4);
}

}  // namespace
