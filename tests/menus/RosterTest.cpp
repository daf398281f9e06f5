/*
 * Checks the squad member card and the squad label, each on a small object tree built by hand
 * after the menu is open. The saved squads are prepared through RurozData, the components then
 * read them, and the tests compare the texts, sprites and positions that result. A card follows
 * the selected squad when it is refreshed, and follows its soldier's record when that record
 * refreshes its links.
 */
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/Statistics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "menus/MenuFixture.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/squad/RurozSquadLabel.h"
#include "menus/touch/squad/RurozSquadMemberCard.h"
#include "shell/PlayerValues.h"

using engine::Object;

namespace {

class RosterTest : public MenuTest {
protected:
    // Builds the children first, because the card looks for its texts by name and removes itself
    // when they are missing. The index is set after the component is added, so callers run a frame
    // before they read the card.
    static RurozSquadMemberCard* Card(int index) {
        Object* card = Object::Create("MemberCard" + std::to_string(index));
        for (const char* child : {"Name", "Class", "Level"})
            Object::Create(child, card)->AddComponent<engine::Label>();
        Object::Create("Health", card)->AddComponent<engine::Slider>();
        auto* member = card->AddComponent<RurozSquadMemberCard>();
        member->index = index;
        return member;
    }
    static std::string CardText(RurozSquadMemberCard* c, const char* child) {
        return RurozHelper::GetComponent<engine::Label>(c->gameObject(), child)->text;
    }
};

TEST_F(RosterTest, AMemberCardShowsItsSoldierAndFollowsASquadChange) {
    HaveSquad(1);
    HaveSquad(2);
    RurozSaveDataSquaddie* first = RurozData::Instance()->GetSquaddie(1, 2);
    first->name = "Ann Marie Cole";
    first->level = 3;
    // Half of what level 4 costs, so a soldier at level 3 fills half the bar: 0.5.
    first->experience = Statistics::experienceToNextLevel(4) / 2;
    RurozData::Instance()->GetSquaddie(2, 2)->name = "Bo Lind";
    OpenMenu();
    RurozSquadMemberCard* card = Card(2);
    RunFrames(1);
    EXPECT_EQ(CardText(card, "Name"), "Ann\nMarie\nCole");
    EXPECT_EQ(CardText(card, "Level"), "LVL 3");
    EXPECT_NEAR(card->experience, 0.5f, 0.01f);

    // Slot 2 stays the same while the squad changes from 1 to 2, so the card must now show another
    // soldier.
    PlayerValues::CurrentlySelectedSquadIndex(2);
    card->Refresh();
    EXPECT_EQ(CardText(card, "Name"), "Bo\nLind");
    RurozData::Instance()->GetSquaddie(2, 2)->name = "Bo Lindqvist";
    // The card is not refreshed here: the record itself passes the new name on.
    RurozData::Instance()->GetSquaddie(2, 2)->RefreshLinks();
    EXPECT_EQ(card->name, "Bo Lindqvist") << "registered with the new squad's record";

    RurozSaveDataSquaddie top;
    top.level = 30;
    // At level 30 the bar stays at 0 however much experience the soldier holds.
    top.experience = 999999;
    EXPECT_EQ(RurozSquadMemberCard::ExperienceOf(top), 0.f);
}

TEST_F(RosterTest, ACardWithoutItsTextsRemovesItself) {
    HaveSquad();
    OpenMenu();
    Object* bare = Object::Create("Bare");
    bare->AddComponent<RurozSquadMemberCard>();
    // Frames have to run, since the card takes itself away during them and not inside
    // AddComponent.
    RunFrames(2);
    EXPECT_EQ(bare->GetComponent<RurozSquadMemberCard>(), nullptr);
}

TEST_F(RosterTest, TheSquadLabelNamesTheSquadAndPlacesItsFlagOnce) {
    const struct {
        int squad;
        const char* labelName;
        const char* flag;
        float alpha;
    } cases[] = {{2, "Label", "USFlag", 1},
                 {2, "Other", "USFlagSlim", 1},
                 {4, "Squads", "CanadianFlag", 1},
                 {7, "Label", "RussianFlag", 0.5f},
                 {6, "Name", "GermanFlagSlim", 0.5f}};
    for (const auto& c : cases) {
        // The names are turned into strings so that their text is compared and not their
        // addresses. The second argument is true for any name but Label and Squads and picks the
        // slim flag: squad 2 with "Other" gives USFlagSlim.
        EXPECT_EQ(RurozSquadLabel::FlagSprite(
                      c.squad, std::string(c.labelName) != "Label" && std::string(c.labelName) != "Squads"),
                  c.flag);
        EXPECT_EQ(RurozSquadLabel::FlagTint(c.squad).a, c.alpha);
    }

    HaveSquad(1);
    dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad1"))->teamName = "Team One";
    OpenMenu();
    Object* holder = Object::Create("TeamHolder");
    Object* background = Object::Create("Background", holder);
    background->AddComponent<engine::Sprite>();
    // An offset unlike zero, so the check below proves that the flag takes its place from the
    // background.
    background->transform().setLocalPosition({12, 34, 0});
    Object* labelObject = Object::Create("Label", holder);
    labelObject->AddComponent<engine::Label>();
    auto* label = labelObject->AddComponent<RurozSquadLabel>();
    RunFrames(1);
    EXPECT_EQ(labelObject->GetComponent<engine::Label>()->text, "Team One");
    Object* flag = holder->FindDescendant("FlagSprite");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->transform().localPosition(), engine::Vector3(12, 34, 0));
    EXPECT_EQ(flag->GetComponent<engine::Sprite>()->spriteName, "USFlag");
    label->Refresh();
    int flags = 0;
    // Each comparison adds 1 or 0, so the sum is the number of flags under the holder.
    for (size_t i = 0; i < holder->childCount(); ++i) flags += holder->GetChild(i)->name() == "FlagSprite";
    EXPECT_EQ(flags, 1) << "a second refresh reuses the flag";
}

}  // namespace
