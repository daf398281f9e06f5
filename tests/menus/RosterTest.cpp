#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/Statistics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "menus/MenuFixture.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/squad/RurozSquadMemberCard.h"
#include "shell/PlayerValues.h"

using engine::Object;

namespace {

class RosterTest : public MenuTest {
protected:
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
    first->experience = Statistics::experienceToNextLevel(4) / 2;
    RurozData::Instance()->GetSquaddie(2, 2)->name = "Bo Lind";
    OpenMenu();
    RurozSquadMemberCard* card = Card(2);
    RunFrames(1);
    EXPECT_EQ(CardText(card, "Name"), "Ann\nMarie\nCole");
    EXPECT_EQ(CardText(card, "Level"), "LVL 3");
    EXPECT_NEAR(card->experience, 0.5f, 0.01f);

    PlayerValues::CurrentlySelectedSquadIndex(2);
    card->Refresh();
    EXPECT_EQ(CardText(card, "Name"), "Bo\nLind");
    RurozData::Instance()->GetSquaddie(2, 2)->name = "Bo Lindqvist";
    RurozData::Instance()->GetSquaddie(2, 2)->RefreshLinks();
    EXPECT_EQ(card->name, "Bo Lindqvist") << "registered with the new squad's record";

    RurozSaveDataSquaddie top;
    top.level = 30;
    top.experience = 999999;
    EXPECT_EQ(RurozSquadMemberCard::ExperienceOf(top), 0.f);
}

TEST_F(RosterTest, ACardWithoutItsTextsRemovesItself) {
    HaveSquad();
    OpenMenu();
    Object* bare = Object::Create("Bare");
    bare->AddComponent<RurozSquadMemberCard>();
    RunFrames(2);
    EXPECT_EQ(bare->GetComponent<RurozSquadMemberCard>(), nullptr);
}

}  // namespace
