/*
 * Checks how skill points are spent on the squad stats panel and when they reach the soldier's
 * record. Plus and minus change pending values inside the panel; the confirm button, or switching
 * the panel off, writes them to the record. Panel() fills the record first and then builds the
 * panel from it, and a frame must run before the panel counts as started. Labels and bars show the
 * pending state, Soldier() the record in memory and Reloaded() the stored one. The last test needs
 * no panel and calls the naming functions on a record of its own.
 */
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/ui/Panel.h"
#include "menus/MenuFixture.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/squad/RurozSquadStatsPanel.h"
#include "shell/PlayerValues.h"
#include "shell/VykExtensions.h"

using engine::Object;

namespace {

class SkillPointsTest : public MenuTest {
protected:
    static RurozSaveDataSquaddie* Soldier(int squad = 1) {
        return RurozData::Instance()->GetSquaddie(squad, 1);
    }
    // Soldier 1 of squad 1 with accuracy 98 and `points` to spend, on an opened panel.
    static RurozSquadStatsPanel* Panel(int points) {
        // The record is set before the panel is created, because the panel takes its figures from
        // it. An accuracy of 98 leaves room for two points, so a third press meets the cap of 100.
        HaveSquad();
        Soldier()->accuracy = 98;
        Soldier()->skillPoints = points;
        OpenMenu();
        // On a layer over the menu, where a tap reaches it.
        Object* holder = Object::Create("Holder", Object::Find("MenuBackground")->parent());
        holder->AddComponent<engine::Panel>()->depth = 95;
        RurozSquadStatsPanel* panel = RurozSquadStatsPanel::Create(holder, 1);
        // The panel's first refresh comes with this frame; closed before it, the panel writes
        // nothing.
        RunFrames(1);
        return panel;
    }
    // activeSelf reads the button's own switch, whatever the state of its parents.
    static bool ConfirmShown(RurozSquadStatsPanel* panel) {
        return RurozHelper::GetChild(panel->gameObject(), "ConfirmButton")->activeSelf();
    }
    // The record as the store holds it.
    static RurozSaveDataSquaddie* Reloaded() {
        // The values in memory are spoilt first, so a match after Load can only come from the
        // store. Soldier() gives the same record, so checks placed after a Reloaded() call see
        // stored values as well.
        Soldier()->accuracy = Soldier()->skillPoints = -1;
        Soldier()->Load();
        return Soldier();
    }
};

TEST_F(SkillPointsTest, PlusAndMinusSpendAndTakeBackPendingPointsOnly) {
    // In the capped case 98 + 2 reaches 100, the third press is ignored and costs nothing, and 5 -
    // 2 leaves 3 points.
    const struct {
        const char* name;
        int points;
        std::vector<std::string> presses;
        int shownAccuracy, pointsLeft;
        bool confirm;
    } cases[] = {
        {"no points", 0, {"Plus,1"}, 98, 0, false},
        {"capped at 100", 5, {"Plus,1", "Plus,1", "Plus,1"}, 100, 3, true},
        {"minus without pending", 5, {"Minus,1", "Minus,3"}, 98, 5, false},
        {"minus takes one back", 5, {"Plus,1", "Plus,1", "Minus,1"}, 99, 4, true},
        {"bad ids", 5, {"Plus,9", "Plus,", "Other"}, 98, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RurozSquadStatsPanel* panel = Panel(c.points);
        // An id is the action, a comma and the index of the rating. An index out of range, a
        // missing index or an unknown word changes nothing.
        for (const std::string& id : c.presses) panel->ButtonPressed(id);
        RunFrames(1);
        EXPECT_EQ(Text("SkillAmount1"), VykExtensions::colLime + std::to_string(c.shownAccuracy) +
                                            "/</color><color=gray>100</color>");
        EXPECT_EQ(Text("SkillPointsRemaining"), "+" + std::to_string(c.pointsLeft));
        // The bar shows the rating with its pending points; the green block the pending points alone.
        const auto width = [panel](const char* bar) {
            return RurozHelper::GetChild(panel->gameObject(), bar)->transform().localScale().x;
        };
        // At 100 the bar is 0.1 + 187.9 = 188 wide. The green block for two pending points is 0.1
        // + 187.9 x 0.02 = 3.858, and with none pending it keeps its 0.1.
        EXPECT_NEAR(width("SkillBar1"), 0.1f + 187.9f * float(c.shownAccuracy) / 100.f, 1e-3f);
        EXPECT_NEAR(width("GreenBlock1"), 0.1f + 187.9f * float(c.shownAccuracy - 98) / 100.f, 1e-3f);
        EXPECT_NEAR(RurozHelper::GetChild(panel->gameObject(), "TickMark1")->transform().localPosition().x,
                    -40.f + 185.f * float(c.shownAccuracy) / 100.f, 1e-3f);
        EXPECT_EQ(ConfirmShown(panel), c.confirm);
        EXPECT_EQ(Soldier()->accuracy, 98) << "nothing saved yet";
        // Removes the holder and the panel with it, so that the next case finds its own labels by
        // name. Panel() then sets accuracy and points afresh.
        Object::DestroyImmediate(panel->gameObject()->parent());
        engine::Log::TakeCapture();
    }
}

// The header names the soldier whether his record keeps a first and a last name or only the whole name.
TEST_F(SkillPointsTest, TheHeaderNamesTheSoldier) {
    // With first and last name empty the whole name is used, and with all three empty the header
    // stays blank.
    const struct {
        const char *first, *last, *whole, *shown;
    } cases[] = {{"John", "Doe", "John Doe", "JOHN DOE"}, {"", "", "Abe Ash", "ABE ASH"}, {"", "", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whole);
        RurozSaveDataSquaddie* s = Soldier();
        s->firstName = c.first, s->lastName = c.last, s->name = c.whole;
        RurozSquadStatsPanel* panel = Panel(0);
        EXPECT_EQ(Text("ManName"), c.shown);
        Object::DestroyImmediate(panel->gameObject()->parent());
    }
}

// These presses go through real taps: the widgets bear the same names as the ids that
// ButtonPressed takes.
TEST_F(SkillPointsTest, TheButtonsWorkByName) {
    RurozSquadStatsPanel* panel = Panel(5);
    EXPECT_TRUE(Tap("Plus,1"));
    EXPECT_EQ(panel->skillPointsLocal, 4);
    // A point on another rating: 5 - 2 leaves 3, while accuracy rises by just one.
    EXPECT_TRUE(Tap("Plus,0"));
    RunFrames(1);
    EXPECT_TRUE(Tap("ConfirmButton"));
    EXPECT_EQ(Soldier()->accuracy, 99);
    EXPECT_EQ(Soldier()->skillPoints, 3);
}

TEST_F(SkillPointsTest, LeavingThePanelSavesPendingPointsOnceAlsoAfterConfirm) {
    RurozSquadStatsPanel* panel = Panel(5);
    panel->ButtonPressed("Plus,1");
    panel->ButtonPressed("Plus,1");
    // Switching the panel off saves without a confirm: 98 + 2 = 100 and 5 - 2 = 3.
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(Reloaded()->accuracy, 100);
    EXPECT_EQ(Soldier()->skillPoints, 3);
    panel->gameObject()->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(ConfirmShown(panel)) << "saved, nothing pending";
    panel->ButtonPressed("Minus,1");
    EXPECT_EQ(panel->skillPointsLocal, 3) << "saved points are not given back";

    // A second write on closing would show as 42 here, and as 1 point left instead of 2.
    Soldier()->health = 40;
    panel->ButtonPressed("Plus,3");
    panel->ButtonPressed("ConfirmButton");
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(Reloaded()->health, 41) << "confirm and close write the point once";
    EXPECT_EQ(Soldier()->skillPoints, 2);
}

TEST_F(SkillPointsTest, APanelClosedBeforeItsFirstRefreshWritesNothing) {
    HaveSquad();
    Soldier()->skillPoints = 7;
    OpenMenu();
    // No frame runs after Create, so the panel has not yet read the record. Writing its own count
    // on closing would replace the 7.
    RurozSquadStatsPanel* panel = RurozSquadStatsPanel::Create(Object::Create("Holder"), 1);
    panel->gameObject()->SetActive(false);  // before its first frame
    EXPECT_FALSE(panel->started);
    EXPECT_EQ(Soldier()->skillPoints, 7);
}

TEST_F(SkillPointsTest, AfterASquadChangeThePanelFollowsTheNewSquadsSoldier) {
    HaveSquad(2);
    RurozData::Instance()->GetSquaddie(2, 1)->skillPoints = 9;
    RurozSquadStatsPanel* panel = Panel(5);
    panel->ButtonPressed("Plus,1");
    // The selection changes while a point is still pending, so the save on closing must use the
    // record the panel was filled from, not the one now selected.
    PlayerValues::CurrentlySelectedSquadIndex(2);
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(Soldier(1)->accuracy, 99) << "pending points go to the soldier they came from";
    EXPECT_EQ(Soldier(2)->skillPoints, 9);
    // Switching on again binds the panel to the selected squad and redraws it without another
    // frame.
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(Text("SkillPointsRemaining"), "+9");
    RurozData::Instance()->GetSquaddie(2, 1)->skillPoints = 6;
    RurozData::Instance()->GetSquaddie(2, 1)->RefreshLinks();
    EXPECT_EQ(Text("SkillPointsRemaining"), "+6") << "registered with the new squad's record";
}

TEST_F(SkillPointsTest, TheSpecialRatingIsNamedByTheEffectiveClass) {
    RurozSaveDataSquaddie r;
    r.specID = int(CharacterInfo::EnumeratedSpec::Zedezuer);
    EXPECT_EQ(RurozSquadStatsPanel::NameKey(r, 4), "explosives");
    EXPECT_EQ(RurozSquadStatsPanel::NameKey(r, 0), "reaction");
    EXPECT_EQ(RurozSquadStatsPanel::NameKey(r, 5), "evasion");
    // A class patch outranks the soldier's own class, so the name of rating 4 changes though
    // specID does not.
    r.patchID = 6;  // the Medic class patch
    EXPECT_EQ(RurozSquadStatsPanel::NameKey(r, 4), "firstAid");
    // The addresses are compared to show that the result is the record's own field and not a copy.
    // Index 7 gives evasion too, the rating that NameKey names at index 5.
    EXPECT_EQ(&RurozSquadStatsPanel::GetRatingByStatIndex(r, 7), &r.evasion);
}

}  // namespace
