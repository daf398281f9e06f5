// The HUD's captions, bomb timer and popups, and the popups' hold over the other buttons.
#include "ai/EnemyCharacter.h"
#include "ai/controllers/ThrowAndGoAI.h"
#include "ai/controllers/ThrowGrenadeAI.h"
#include "ai/orders/MoveIndividual.h"
#include "combat/CharacterInfo.h"
#include "combat/equipment/EquipmentPiece.h"
#include "combat/equipment/Grenade.h"
#include "engine/math/Numbers.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiMarkup.h"
#include "grid/WaypointPath.h"
#include "planning/ChooseWaypointPath.h"
#include "presentation/HudFixture.h"
#include "shell/LoadScreen.h"
#include "shell/LocStrings.h"

namespace {

class HudTimerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocStrings::Init();
        engine::UiRoot::SetScreenSize(1280, 720);
        hud_ = engine::Object::Create("HUD")->AddComponent<Hud_TacOverlay>();
    }
    Hud_TacOverlay* hud_ = nullptr;
};

struct TimerCase {
    float t;
    const char *minutes, *seconds, *centis;
    bool red;
};

}  // namespace

TEST_F(HudTimerTest, DigitsAndRedFollowTheTimeLeft) {
    const TimerCase cases[] = {
        {0, "00", "00", "00", true},        {-3, "00", "00", "00", true},
        {65.999f, "01", "05", "99", false}, {10.0f, "00", "10", "00", true},
        {10.004f, "00", "10", "00", false}, {59.9999f, "00", "59", "99", false},
        {0.125f, "00", "00", "12", true},   {6000, "100", "00", "00", false},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.t);
        hud_->timeRemainingRed = false;
        hud_->setTimeRemainingText(c.t);
        EXPECT_EQ(engine::UiMarkup::Strip(hud_->timeMinutes), c.minutes);
        EXPECT_EQ(engine::UiMarkup::Strip(hud_->timeSeconds), c.seconds);
        EXPECT_EQ(engine::UiMarkup::Strip(hud_->timeCentisecs), c.centis);
        EXPECT_EQ(hud_->timeRemainingRed, c.red);
        EXPECT_EQ(hud_->timeSeconds.rfind("<color='red'>", 0) == 0, c.red);
    }
    // Once red the colons stay red, though the digits are written plain again.
    hud_->setTimeRemainingText(30);
    EXPECT_EQ(hud_->timeSeconds, "30");
    EXPECT_EQ(hud_->colon1, "<color='red'>:</color>");
}

TEST_F(HudTimerTest, GenericPopupsQueueAndShowTheirOwnButtons) {
    hud_->makePopUp(
        "TIP", "first",
        Hud_TacOverlay::PopupChoiceInfo{"NO", "PermadeathNoButton", "YES", "PermadeathYesButton"});
    hud_->makePopUp("TIP", "second");
    RunFrames(1);
    auto shown = [](const char* name) {
        engine::Object* o = engine::Object::Find(name);
        return o && o->activeInHierarchy();
    };
    EXPECT_TRUE(shown("GenericPopup"));
    EXPECT_TRUE(shown("PermadeathYesButton"));
    EXPECT_TRUE(shown("PermadeathNoButton"));
    EXPECT_FALSE(shown("OkButton"));
    ASSERT_TRUE(UiDriver::TapWidget("PermadeathNoButton"));
    EXPECT_EQ(hud_->popUps.size(), 1u);
    // The second, without a choice, shows OK alone.
    EXPECT_TRUE(shown("OkButton"));
    EXPECT_FALSE(shown("PermadeathYesButton"));
    EXPECT_FALSE(shown("PermadeathNoButton"));
    ASSERT_TRUE(UiDriver::TapWidget("OkButton"));
    EXPECT_FALSE(hud_->isGenericPopupUp);
    EXPECT_FALSE(shown("GenericPopup"));
}

TEST_F(HudTimerTest, TheOptionsPopupStopsTheClockUntilResumed) {
    engine::Time::setTimeScale(1);
    ASSERT_TRUE(UiDriver::TapWidget("OptionsButton"));
    EXPECT_TRUE(hud_->isOptionsMenuUp);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0001f);
    // Any other id is taken by the popup.
    hud_->ButtonPressed("QuitButton");
    EXPECT_FALSE(hud_->isQuitPopupUp);
    ASSERT_TRUE(UiDriver::TapWidget("ResumeGameButton"));
    EXPECT_FALSE(hud_->isOptionsMenuUp);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(HudBattleTest, TheQuitPopupHoldsEveryOtherButton) {
    open();
    toFirstPlanning();
    tap("QuitButton");
    ASSERT_TRUE(hud().isQuitPopupUp);
    EXPECT_EQ(engine::UiMarkup::Strip(hud().questionText), "ARE YOU SURE YOU WANT TO QUIT?");
    PlayerCharacter* focused = battle().currentlyFocusedOnSoldier.get();
    hud().ButtonPressed("SoldierMugButton,2");
    hud().ButtonPressed("ZedezuButton");
    EXPECT_EQ(battle().currentlyFocusedOnSoldier.get(), focused);
    EXPECT_TRUE(planning());
    tap("QuitNoButton");
    EXPECT_FALSE(hud().isQuitPopupUp);
    EXPECT_FALSE(shown("QuitPopup"));
    // Asked again, yes leaves for the menu through the loading scene.
    tap("QuitButton");
    tap("QuitYesButton");
    EXPECT_EQ(LoadScreen::levelToLoad, LoadScreen::menuLevel);
}

TEST_F(HudBattleTest, TheCommandPanelNamesTheFocusedSoldierAndHisOrder) {
    open();
    toFirstPlanning();
    PlayerCharacter& pc = soldier(hud().currentMan);
    const std::string name = engine::Numbers::ToUpperInvariant(pc.record.myInfo->FullName());
    struct Case {
        Character::TacticVariation kind;
        std::string status;
    };
    const Case cases[] = {{Character::TacticVariation::HoldPosition, " (HOLDING POSITION)"},
                          {Character::TacticVariation::Sprint, " (SPRINT)"},
                          {Character::TacticVariation::KillShot, ""},
                          {Character::TacticVariation::Unassigned, " (AWAITING ORDERS)"}};
    for (const Case& c : cases) {
        pc.orders.tacticVariation = c.kind;
        hud().updateCommandPanelText();
        EXPECT_EQ(engine::UiMarkup::Strip(hud().commandPanelText), "COMMAND / " + name + c.status);
    }
    // A consumable order whose item is no consumable of the listed kinds shows no status.
    pc.orders.tacticVariation = Character::TacticVariation::UseConsumable;
    hud().updateCommandPanelText();
    EXPECT_EQ(engine::UiMarkup::Strip(hud().commandPanelText), "COMMAND / " + name);
    hud().currentMan = -1;
    hud().updateCommandPanelText();
    EXPECT_EQ(hud().commandPanelText, "COMMAND ");
}

TEST_F(HudBattleTest, AnUnknownIdOrAPortraitWithoutIndexChangesNothing) {
    open();
    toFirstPlanning();
    PlayerCharacter* focused = battle().currentlyFocusedOnSoldier.get();
    for (const char* id :
         {"NoSuchButton", "SoldierMugButton,", "SoldierMugButton,9", "ThirdPersonCamButton,x"})
        hud().ButtonPressed(id);
    EXPECT_EQ(battle().currentlyFocusedOnSoldier.get(), focused);
    EXPECT_TRUE(planning());
    EXPECT_FALSE(hud().isQuitPopupUp);
}

TEST_F(HudBattleTest, UndoTakesBackTheOpenMovesLastWaypointAndNothingElse) {
    open();
    toFirstPlanning();
    auto* move = dynamic_cast<MoveIndividual*>(battle().currentTactic.get());
    ASSERT_TRUE(move && move->cwp);
    ChooseWaypointPath& tool = *move->cwp;
    ASSERT_FALSE(tool.allowedCells.empty());
    const size_t before = tool.waypointPath->waypoints->size();
    tool.addWaypoint(tool.allowedCells.back());
    ASSERT_EQ(tool.waypointPath->waypoints->size(), before + 1);
    RunFrames(1);
    // An order kind whose order is not the one open: undo does nothing.
    PlayerCharacter& pc = *battle().currentlyFocusedOnSoldier;
    pc.orders.tacticVariation = Character::TacticVariation::Sprint;
    hud().ButtonPressed("UndoButton");
    EXPECT_EQ(tool.waypointPath->waypoints->size(), before + 1);
    pc.orders.tacticVariation = Character::TacticVariation::Move;
    // Nor while a popup is open.
    hud().quitPopupActivate();
    hud().ButtonPressed("UndoButton");
    hud().ButtonPressed("QuitNoButton");
    EXPECT_EQ(tool.waypointPath->waypoints->size(), before + 1);
    ASSERT_TRUE(shown("UndoButton"));
    tap("UndoButton");
    EXPECT_EQ(tool.waypointPath->waypoints->size(), before);
}

namespace {

// A throw that finds nothing to throw when its turn comes is told under the command panel, by the soldiers'
// names, from that turn's action to the next one; an enemy's is not told.
TEST_F(HudBattleTest, AThrowWithNothingToThrowIsToldUnderTheCommandPanel) {
    open();
    RunFrames(60);
    toFirstPlanning();
    EXPECT_FALSE(shown("OrderFailedText"));
    GridCell* cell = soldier(0).MyGridCell();
    for (int i : {0, 1}) soldier(i).setSelectedItem(nullptr);
    ThrowGrenadeAI grenade(soldier(0), cell, nullptr, nullptr, 0, false);
    grenade.beginRound();
    grenade.beginRound();  // once a soldier
    ThrowAndGoAI throwAndGo(soldier(1), cell, nullptr, nullptr, 0, nullptr);
    throwAndGo.beginRound();
    battle().enemyCharacters[0]->setSelectedItem(nullptr);
    ThrowGrenadeAI enemys(*battle().enemyCharacters[0], cell, nullptr, nullptr, 0.f);
    enemys.beginRound();
    settle();
    ASSERT_TRUE(shown("OrderFailedText"));
    auto name = [](int i) { return engine::Numbers::ToUpperInvariant(soldier(i).record.myInfo->FullName()); };
    EXPECT_EQ(engine::Object::Find("OrderFailedText")->GetComponent<engine::Label>()->text,
              name(0) + ", " + name(1) + ": NO GRENADE TO THROW");
    breachAndPlay();
    settle();
    EXPECT_FALSE(shown("OrderFailedText")) << "the next action starts without the note";
}

}  // namespace

namespace {

// A breacher with a grenade sees his class order named on its button in dark letters, and a pointer over
// an option shows its tooltip, which goes when the pointer leaves it.
TEST_F(HudBattleTest, OrderOptionsNameThemselvesOnTheirButtonsAndInTooltips) {
    open();
    RunFrames(60);
    toFirstPlanning();
    PlayerCharacter& pc = soldier(0);
    pc.record.myInfo->enumeratedSpec = CharacterInfo::EnumeratedSpec::Zedezuer;
    auto* frag = pc.gameObject()->AddComponent<Grenade>();
    frag->equipmentType = EquipmentPiece::EquipmentType::Consumable;
    pc.gear.itemOne = frag;
    tap("SoldierMugButton,0");
    settle();
    tap("ChoiceButtonTacticSlider");
    settle();
    ASSERT_TRUE(shown("ChoiceButtonTactic1Text"));
    const engine::Label* caption =
        engine::Object::Find("ChoiceButtonTactic1Text")->GetComponent<engine::Label>();
    EXPECT_EQ(caption->text, "THROW AND GO");
    EXPECT_LT(caption->color.r + caption->color.g + caption->color.b, 1.f) << "dark on the white plate";

    UiDriver::PointerMove(*UiDriver::WidgetCenter("ChoiceButtonTactic1"));
    RunFrames(2);
    ASSERT_TRUE(shown("TooltipFolder"));
    EXPECT_EQ(engine::Object::Find("TooltipHeader")->GetComponent<engine::Label>()->text, "THROW AND GO");
    EXPECT_EQ(engine::Object::Find("TooltipBody")->GetComponent<engine::Label>()->text,
              LocStrings::strings["throwAndGoDesc"]);
    UiDriver::PointerMove({640, 360});
    RunFrames(2);
    EXPECT_FALSE(shown("TooltipFolder"));

    // The move submenu's three icons carry no caption: pointing at one names it.
    tap("ChoiceButtonMoveSlider");
    settle();
    const std::pair<const char*, const char*> moves[] = {{"ChoiceButtonMove1", "hold"},
                                                         {"ChoiceButtonMove2", "halfSpeed"},
                                                         {"ChoiceButtonMove3", "normalSpeed"}};
    for (const auto& [button, key] : moves) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(shown(button));
        UiDriver::PointerMove(*UiDriver::WidgetCenter(button));
        RunFrames(2);
        ASSERT_TRUE(shown("TooltipFolder"));
        EXPECT_EQ(engine::Object::Find("TooltipHeader")->GetComponent<engine::Label>()->text,
                  engine::Numbers::ToUpperInvariant(LocStrings::strings[key]));
        UiDriver::PointerMove({640, 360});
        RunFrames(2);
    }
}

// A row with nothing to offer is not blank: a medic in his first turn (nobody down to stabilize, no final
// order yet) and without items sees the class row's and the item row's crosses where their sliders were,
// and why the class row is shut.
TEST_F(HudBattleTest, ARowWithNothingToOfferShowsItsCrossInPlaceOfItsSlider) {
    open();
    RunFrames(60);
    toFirstPlanning();
    PlayerCharacter& pc = soldier(1);
    pc.record.myInfo->enumeratedSpec = CharacterInfo::EnumeratedSpec::Medic;
    ASSERT_FALSE(pc.gear.itemOne);
    tap("SoldierMugButton,1");
    settle();
    EXPECT_FALSE(shown("ChoiceButtonTacticSlider"));
    EXPECT_TRUE(shown("ChoiceButtonTacticSliderCross"));
    EXPECT_TRUE(shown("TacSliderNotAvailableText"));
    EXPECT_FALSE(
        engine::Object::Find("TacSliderNotAvailableText")->GetComponent<engine::Label>()->text.empty());
    EXPECT_FALSE(shown("ChoiceButtonInvSlider"));
    EXPECT_TRUE(shown("ChoiceButtonInvSliderCross"));
}

}  // namespace
