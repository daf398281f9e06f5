/*
 * Small menu components are tested here one by one: a lock, a header, jumps, fades, a list tab, a
 * scripted tour and two service buttons. A test usually builds a bare object, adds the component
 * and sets its fields by hand, so no scene is needed. Tests that watch navigation call HaveSquad
 * before OpenMenu, and Settle after a jump that slides, so that the current panel is read at rest.
 * Frame counts stand for time at 60 frames a second. Log checks drain the capture first, so that a
 * check sees only the lines written since.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Panel.h"
#include "menus/touch/RurozHeaderBar.h"
#include "menus/touch/RurozHideOnAndroid.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/RurozJumpIfAttachments.h"
#include "menus/touch/RurozJumpToEvent.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozStarLock.h"
#include "menus/touch/RurozTestScript.h"
#include "menus/touch/UIPanelAlpha.h"
#include "menus/touch/news/RurozCreditsScroll.h"
#include "menus/touch/news/RurozEmailUrBrosEvent.h"
#include "menus/touch/news/RurozGameCenterButton.h"
#include "platform_sdk/GameService.h"
#include "shell/PlayerValues.h"

using engine::Object;

namespace {

using MenuPiecesTest = MenuTest;

TEST_F(MenuPiecesTest, AStarLockCoversItsContentUntilTheStarsSuffice) {
    Object* gate = Object::Create("Gate");
    // The gate stays inactive until lockPanel and requiredStars are set, because the lock compares
    // the stars when its object is activated.
    gate->SetActive(false);
    Object* content = Object::Create("Content", gate);
    Object* lock = Object::Create("Lock", gate);
    Object::Create("NumStarsText", lock)->AddComponent<engine::Label>();
    auto* starLock = gate->AddComponent<RurozStarLock>();
    starLock->lockPanel = lock;
    starLock->requiredStars = 12;
    // One star short: 11 is below 12, so the content is hidden, and the label shows the 12
    // required, not the 11 owned.
    PlayerValues::totalStars = 11;
    gate->SetActive(true);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_TRUE(lock->activeSelf()) << "the lock panel is a child too, and ends up shown";
    EXPECT_EQ(lock->FindChild("NumStarsText")->GetComponent<engine::Label>()->text, "12");
    PlayerValues::totalStars = 12;
    // The new count is taken up by switching the gate off and on again. Unlocking then hides the
    // lock panel only; the content was deactivated by the first pass and is not switched back on
    // here.
    gate->SetActive(false);
    gate->SetActive(true);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_FALSE(content->activeSelf()) << "the children are left as they are";
}

TEST_F(MenuPiecesTest, TheHeaderReplacesCrumbsAndCollectsItsButtonsUntilOneIsMissing) {
    Object* bar = Object::Create("Bar");
    // Number 3 is left out on purpose. The header collects LabelButton1, LabelButton2 and so on
    // and stops at the first gap, so LabelButton4 is not taken and two buttons remain.
    for (int n : {1, 2, 4}) Object::Create("LabelButton" + std::to_string(n), bar);
    auto* header = bar->AddComponent<RurozHeaderBar>();
    EXPECT_EQ(header->labelButtons.size(), 2u);
    // "soldier2" is a key the header already has, so its value is replaced in place; "extra" is
    // new and goes to the end of the keys.
    header->SetReplacer("soldier2", "Hicks");
    header->SetReplacer("extra", "X");
    EXPECT_EQ(header->keys,
              (std::vector<std::string>{"soldier1", "soldier2", "soldier3", "soldier4", "extra"}));
    header->SetReplacer("soldier1", "Vasquez");
    // GetKey gives the position in keys, or -1 for a name that is not there. SetCrumbs leaves the
    // placeholder of such a name in the text, braces included.
    EXPECT_EQ(header->GetKey("soldier1"), 0);
    EXPECT_EQ(header->SetCrumbs("{soldier1} and {soldier2} ({nobody})"), "Vasquez and Hicks ({nobody})");
    EXPECT_EQ(header->GetKey("nobody"), -1);
}

TEST_F(MenuPiecesTest, AJumpRefusesWhileDisabledAndAMainPanelJumpWaitsForASquad) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    Object* button = Object::Create("Jump");
    auto* jump = button->AddComponent<RurozJumpToEvent>();
    jump->panelName = "SettingsPanel";
    // The same jump is pressed three times: disabled, then enabled after a slide, then enabled
    // with no slide. Only the last may move the menu, so each refusal is tied to its own
    // condition.
    jump->setEnabled(false);
    jump->OnClick();
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel");
    jump->setEnabled(true);
    root->hasScrolled = true;
    jump->OnClick();
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel") << "a touch that slid presses nothing";
    root->hasScrolled = false;
    jump->OnClick();
    Settle();
    EXPECT_EQ(root->GetCurrPanel(), "SettingsPanel");

    // The squad is taken away while the menu is open, so the refusal has to come from a look at
    // the save data at or after the press, not from what held when the menu opened.
    dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad1"))->isCreated = false;
    jump->panelName = "MainPanel";
    jump->OnClick();
    Settle();
    EXPECT_EQ(root->GetCurrPanel(), "SettingsPanel");
}

TEST_F(MenuPiecesTest, FadesStopAtTheirTargetsAndTheSmallPiecesHideOrScroll) {
    Object* o = Object::Create("Fader");
    auto* panel = o->AddComponent<engine::Panel>();
    auto* fade = o->AddComponent<UIPanelAlpha>();
    // The second argument is a speed in alpha per second. At 2 a second a frame takes off 1/30, so
    // from full alpha 29 frames leave about 0.033 and the 30th reaches 0.
    fade->fadeDown(0, 2);
    RunFrames(29);
    EXPECT_TRUE(fade->fDown);
    RunFrames(1);
    EXPECT_FALSE(fade->fDown);
    EXPECT_NEAR(panel->alpha, 0, 1e-4);
    // The fade keeps its own alpha, so the starting value is written there and not on the panel.
    // From 0.2 to 0.5 at 1 a second takes 0.3 s, which is 18 frames.
    fade->alpha = 0.2f;
    fade->fadeUp(0.5f, 1);
    int frames = 0;
    // The limit of 100 frames keeps a fade that never ends from hanging the test; the count below
    // would then fail.
    while (fade->fUp && frames < 100) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 18) << "stops on the first frame at or above the target";
    EXPECT_GE(panel->alpha, 0.5f);

    Object* hidden = Object::Create("AndroidOnly");
    hidden->AddComponent<RurozHideOnAndroid>();
    RunFrames(1);
    EXPECT_FALSE(hidden->activeSelf());

    // Credits move only while their panel is on screen.
    Object* offPanel = Object::Create("OffPanel");
    // A whole panel spacing to the right counts as off screen, so the credits keep their starting
    // height of -666.
    offPanel->transform().setLocalPosition({2048, 0, 0});
    auto* credits = Object::Create("Credits", offPanel)->AddComponent<RurozCreditsScroll>();
    RunFrames(10);
    EXPECT_FLOAT_EQ(credits->transform().localPosition().y, -666);
    // The panel need not be centred at 0 for the credits to run: at -2000 they already rise.
    offPanel->transform().setLocalPosition({-2000, 0, 0});
    RunFrames(10);
    EXPECT_GT(credits->transform().localPosition().y, -666);
}

TEST_F(MenuPiecesTest, APartJumpNeedsAPartOfItsTypeInTheInventoryOrOnTheGun) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    auto* jump = Object::Create("OpticsJump")->AddComponent<RurozJumpIfAttachments>();
    jump->panelName = "SettingsPanel";
    jump->ofType = RurozListDataAttachment::Optic;
    RurozGunSaveInfo gun;
    // Gun 7 is stored without any part and the jump is pointed at it by number, so neither the gun
    // nor the inventory can offer an optic on the first press.
    ASSERT_TRUE(RurozSaveDataGuns::GunSave().Insert(7, gun));
    jump->customGunNumber = 7;
    jump->OnClick();
    EXPECT_TRUE(RurozMessageBox::IsOpen()) << "neither: the player is told";
    EXPECT_EQ(Text("Header"), "No parts");
    // The box has to be closed before the next press, since menu buttons refuse while one is open.
    RurozMessageBox::instance()->ClickOK();

    // Find gives access to the stored gun itself, so this write is what the jump sees on its next
    // press.
    RurozSaveDataGuns::GunSave().Find(7)->sightsId = "SomeOptic";
    jump->OnClick();
    Settle();
    EXPECT_EQ(root->GetCurrPanel(), "SettingsPanel") << "an optic on the gun is enough";

    root->ScrollTo("MainPanel");
    Settle();
    // With the sights cleared the gun carries no part, so the checks below depend on the inventory
    // alone.
    RurozSaveDataGuns::GunSave().Find(7)->sightsId.clear();
    jump->ofType = RurozListDataAttachment::Grip;
    std::string grip;
    // Any grip will do; the loop keeps the last one it meets. The name of the part's object is
    // what AddItem takes as the item's identity.
    for (RurozListDataItem* item : *RurozData::Instance()->GetCategory("Attachments")) {
        auto* part = dynamic_cast<RurozListDataAttachment*>(item);
        if (part && part->attachmentType == RurozListDataAttachment::Grip) grip = part->gameObject()->name();
    }
    // Without a grip in the data the inventory check below would prove nothing.
    ASSERT_FALSE(grip.empty());
    RurozData::Instance()->CreateInventoryObject()->AddItem(grip, "Attachments");
    // HasPartToFit is asked directly, so the answer is seen without a jump or a message box.
    EXPECT_TRUE(jump->HasPartToFit());
    jump->ofType = RurozListDataAttachment::Light;
    EXPECT_FALSE(jump->HasPartToFit()) << "a part of another type does not count";
}

TEST_F(MenuPiecesTest, ACategoryFillsItsStartTabInItsOwnOrderWhenItsEntriesAreCollected) {
    RurozListData* patches = RurozData::Instance()->GetRurozListData("Patches");
    ASSERT_NE(patches, nullptr);
    // The order is copied before the entries are cleared, as it is what the refilled tab is
    // compared with.
    std::vector<RurozListDataItem*> sorted = patches->data;
    // A single entry would be in order whatever the tab did.
    ASSERT_GT(sorted.size(), 1u);
    auto* tab = Object::Create("PatchTab")->AddComponent<RurozItemListTab>();
    patches->forceStartTab = tab;
    // Emptying data and resetting checkedData makes CheckData collect the entries once more. The
    // start tab is set beforehand because it is filled during that collection.
    patches->data.clear();
    patches->checkedData = false;
    patches->CheckData();
    EXPECT_EQ(tab->data.get(), patches);
    std::vector<RurozListDataItem*> listed;
    for (auto& entry : tab->rawData) listed.push_back(entry.get());
    EXPECT_EQ(listed, sorted);
}

// The development tour: a jump every 5 s; of its panels only the shop's front and the campaign exist in this
// menu, so the other jumps are logged and leave the menu where it is; the level it then loads is not here.
TEST_F(MenuPiecesTest, TheTestTourJumpsEveryFiveSecondsAndEndsOnAMissingScene) {
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    ASSERT_TRUE(root);
    Object::Create("Tour")->AddComponent<RurozTestScript>();
    // Drops what opening the menu has logged, so that the first step sees only the lines of the
    // tour.
    engine::Log::TakeCapture();
    const struct {
        const char* jump;
        const char* panel;  // where the menu rests afterwards
    } steps[] = {{"MarketPanel", "MarketPanel"},         {"MarketWeaponsPanel", "MarketPanel"},
                 {"GunDetailsTabPanel0", "MarketPanel"}, {"GunDetailsTabPanel11", "MarketPanel"},
                 {"CampaignPanel", "CampaignPanel"},     {"KabulMissionsTabPanel1", "CampaignPanel"}};
    // Each check falls 10 frames after a jump: 290 + 20 = 310 for the jump at 300. The 280 frames
    // that follow lead to 590, 10 frames before the next jump at 600.
    RunFrames(290);
    EXPECT_EQ(root->GetCurrPanel(), "MainPanel") << "nothing before the first 5 s";
    for (const auto& step : steps) {
        SCOPED_TRACE(step.jump);
        RunFrames(20);  // each jump 5 s (300 frames) after the one before
        EXPECT_EQ(root->GetCurrPanel(), step.panel);
        const std::string log = engine::Log::TakeCapture();
        // The line about a missing panel must appear exactly when the menu rests somewhere other
        // than the panel asked for; a jump that worked must not log it.
        EXPECT_EQ(log.find("Unable to find panel by name of " + std::string(step.jump)) != std::string::npos,
                  step.jump != std::string(step.panel));
        RunFrames(280);
    }
    // After six steps 290 + 6 x 300 = 2090 frames have run, so these 20 pass frame 2100, where the
    // tour asks for its level. The failed load leaves the menu scene active.
    RunFrames(20);
    EXPECT_TRUE(engine::Log::TakeCapture().find("scene not found: SCN_OFF_BLD_01") != std::string::npos);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "RurozUI");
}

// The achievements button asks the game service for its screen; a service that fails is logged and the menu
// goes on. The e-mail button only looks whether the model view is full screen.
TEST_F(MenuPiecesTest, TheAchievementsAndMailButtons) {
    auto* achievements = Object::Create("Achievements")->AddComponent<RurozGameCenterButton>();
    int asked = 0;
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "a failing service" : "this platform's service");
        // The callback counts its calls, which shows that the button asks the service once per
        // press whether or not the answer is a failure.
        GameService::SetShowAchievements([&asked, fails] {
            ++asked;
            return !fails;
        });
        engine::Log::TakeCapture();
        achievements->OnClick();
        EXPECT_EQ(engine::Log::TakeCapture().find("Failed GameCenter show.") != std::string::npos, fails);
    }
    EXPECT_EQ(asked, 2);
    // Puts the platform's own binding back and so drops the callback, which refers to a counter
    // local to this test.
    GameService::ResetForTests();
    EXPECT_TRUE(GameService::ShowAchievements()) << "this platform's binding has nothing to show";

    HaveSquad();
    RurozUISlider* root = OpenMenu();
    const std::string panel = root->GetCurrPanel();
    auto* mail = Object::Create("Mail")->AddComponent<RurozEmailUrBrosEvent>();
    engine::Log::TakeCapture();
    mail->OnClick();
    // The second press is made while disabled; neither press may move the menu or write to the
    // log.
    mail->setEnabled(false);
    mail->OnClick();
    EXPECT_EQ(root->GetCurrPanel(), panel);
    EXPECT_EQ(engine::Log::TakeCapture(), "") << "no mail, no line";
}

}  // namespace
