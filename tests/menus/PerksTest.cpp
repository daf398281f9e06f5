/*
 * Checks which perk the squad perks panel shows for a soldier's level, class and patch, and how
 * much of its track is lit. `Panel` fills the record of squad 1's first soldier, opens the menu
 * and builds the panel over it; the tests then read the panel's `shown` fields and look up its
 * widgets by name. The record is filled before the panel exists, because a later change reaches
 * the panel through `Refresh` or the record's `RefreshLinks`.
 */
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/ui/Panel.h"
#include "menus/MenuFixture.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/squad/RurozSquadPerksPanel.h"
#include "shell/PlayerValues.h"

using engine::Object;
using Spec = CharacterInfo::EnumeratedSpec;

namespace {

class PerksTest : public MenuTest {
protected:
    static RurozSquadPerksPanel* Panel(int level, Spec spec, int patch = -1) {
        HaveSquad();
        RurozSaveDataSquaddie* r = RurozData::Instance()->GetSquaddie(1, 1);
        r->level = level, r->specID = int(spec), r->patchID = patch, r->patchID2 = -1;
        OpenMenu();
        // On a layer over the menu, where a tap reaches it.
        Object* holder = Object::Create("Holder", Object::Find("MenuBackground")->parent());
        holder->AddComponent<engine::Panel>()->depth = 95;
        RurozSquadPerksPanel* panel = RurozSquadPerksPanel::Create(holder, 1);
        RunFrames(1);
        return panel;
    }
    // Counts the tiers reached, not the tier shown: level 12 has passed 5 and 10 and lights two
    // dots, while level 1 already shows tier 5 with none lit.
    static int Dots(RurozSquadPerksPanel* panel) {
        int lit = 0;
        for (int i = 0; i < 5; ++i)
            lit += RurozHelper::GetChild(panel->gameObject(), "SexyDot" + std::to_string(i))->activeSelf();
        return lit;
    }
};

TEST_F(PerksTest, LevelsGiveTheirTiersAndDots) {
    const struct {
        int level;
        int tier, dots;
        const char* key;
    } cases[] = {{1, 5, 0, "medpackPlus"},
                 {12, 10, 2, "innocuous"},
                 {25, 25, 4, "stabilizePro"},
                 {29, 25, 4, "stabilizePro"},
                 {30, 30, 5, "regeneration"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        RurozSquadPerksPanel* panel = Panel(c.level, Spec::Medic);
        EXPECT_EQ(Text("PerkLevel"), std::to_string(c.tier));
        EXPECT_EQ(panel->shownKey, c.key);
        EXPECT_EQ(Dots(panel), c.dots);
        // The holder goes at once, with the panel on it, so that the next case's lookup of
        // "PerkLevel" by name cannot find this panel's label.
        Object::DestroyImmediate(panel->gameObject()->parent());
    }
}

// The fill line ends at the dot of the highest tier reached; the header names a soldier kept by whole name.
TEST_F(PerksTest, TheTrackFillsToTheTierReached) {
    RurozSaveDataSquaddie* r = RurozData::Instance()->GetSquaddie(1, 1);
    r->firstName = r->lastName = "", r->name = "Abe Ash";
    RurozSquadPerksPanel* panel = Panel(15, Spec::Medic);
    EXPECT_EQ(Text("ManName"), "ABE ASH");
    Object* line = RurozHelper::GetChild(panel->gameObject(), "SexyLine");
    Object* dot = RurozHelper::GetChild(panel->gameObject(), "SexyDot2");
    ASSERT_TRUE(line && dot);
    // The line's length is compared with the dot's local height, which means something only while
    // both share a parent.
    ASSERT_EQ(line->parent(), dot->parent());
    EXPECT_NEAR(line->transform().localScale().y, dot->transform().localPosition().y, 1);
    EXPECT_FALSE(RurozHelper::GetChild(panel->gameObject(), "SexyDot3")->activeSelf());
}

TEST_F(PerksTest, TierButtonsBrowseAnyTierAndAClassPatchSwitchesTheColumn) {
    RurozSquadPerksPanel* panel = Panel(7, Spec::Zedezuer, 5);  // the Intelligence class patch
    EXPECT_EQ(panel->shownKey, "lookout");
    EXPECT_TRUE(Tap("PerkButton,30"));
    EXPECT_EQ(panel->shownKey, "ghost") << "tiers not reached can be read";
    EXPECT_EQ(panel->shownIcon, "QV_Icons_ghost");
    // There is no tier at 20, so the panel falls back to the highest one below it, 15.
    panel->ButtonPressed("PerkButton,20");
    EXPECT_EQ(panel->shownTier, 15);
    panel->ButtonPressed("PerkButton,31");
    EXPECT_EQ(panel->shownKey, "peripheralVision") << "no cell above 30: the perk stays";
    // A button name with another prefix is ignored, so the 31 from the press before stays.
    panel->ButtonPressed("Other,5");
    EXPECT_EQ(panel->shownTier, 31);
}

TEST_F(PerksTest, IconsFitWithin90AndThePanelFollowsTheSelectedSquad) {
    // The longer side is brought down to 90 and the other follows: 180 by 90 is halved to 90 by
    // 45. An icon that already fits is not enlarged.
    EXPECT_EQ(RurozSquadPerksPanel::FitIcon(180, 90), engine::Vector3(90, 45, 1));
    EXPECT_EQ(RurozSquadPerksPanel::FitIcon(64, 32), engine::Vector3(64, 32, 1));
    EXPECT_EQ(RurozSquadPerksPanel::FitIcon(45, 180), engine::Vector3(22.5f, 90, 1));

    HaveSquad(2);
    RurozData::Instance()->GetSquaddie(2, 1)->level = 30;
    RurozData::Instance()->GetSquaddie(2, 1)->specID = int(Spec::Medic);
    RurozSquadPerksPanel* panel = Panel(1, Spec::Medic);
    PlayerValues::CurrentlySelectedSquadIndex(2);
    panel->Refresh();
    EXPECT_EQ(panel->shownTier, 30);
    RurozData::Instance()->GetSquaddie(2, 1)->level = 12;
    // No `Refresh` here: the record itself tells the panel, and level 12 gives tier 10.
    RurozData::Instance()->GetSquaddie(2, 1)->RefreshLinks();
    EXPECT_EQ(panel->shownTier, 10) << "registered with the new squad's record";
}

}  // namespace
