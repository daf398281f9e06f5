/*
 * Checks what the skill points panel and the perks panel show for one soldier against the save
 * records they are fed from. The tests write the squad and squaddie records first, then open the
 * menu, create the panels under a holder and run a frame before reading widgets by name. Both
 * panels are held to the same list of expectations, so a header widget renamed in just one of them
 * fails here. The second test compares the perk icon with the size the panel's own fitting
 * function gives.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "menus/MenuFixture.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/squad/RurozSquadPerksPanel.h"
#include "menus/touch/squad/RurozSquadStatsPanel.h"
#include "shell/PlayerValues.h"

using engine::Object;

namespace {

// The soldier header both the skill points and the perks panel show: the squad's name and flag, the
// soldier's portrait, name, class and level, and his experience toward the next level.
class SoldierHeaderTest : public MenuTest {
protected:
    // The background's parent is read without a null check, so the menu must be open before this
    // is called.
    static Object* Holder() {
        Object* holder = Object::Create("Holder", Object::Find("MenuBackground")->parent());
        holder->AddComponent<engine::Panel>()->depth = 95;
        return holder;
    }
    static std::string TextOf(Object* panel, const std::string& name) {
        auto* label = RurozHelper::GetComponent<engine::Label>(panel, name);
        return label ? label->text : "<none>";
    }
    static engine::Sprite* SpriteOf(Object* panel, const std::string& name) {
        return RurozHelper::GetComponent<engine::Sprite>(panel, name);
    }
};

TEST_F(SoldierHeaderTest, BothPanelsShowTheSoldierHeader) {
    // The rows cover the edges of the experience bar: it stays at 0.1 with no experience and also
    // at level 30 with 500 points, while a million points at level 3 fill it to 164.
    const struct {
        int squad;
        const char* flag;
        float flagHeight;
        int level, experience;
        float fill;  // the bar's length
    } cases[] = {{1, "QV_Sprites_flag_usa", 42.219f, 1, 0, 0.1f},
                 {4, "QV_Sprites_flag_canada", 42.219f, 12, 0, 0.1f},
                 {5, "QV_Sprites_flag_uk", 31.6f, 30, 500, 0.1f},
                 {8, "QV_Sprites_flag_nightvane", 42.219f, 3, 1000000, 164}};
    for (const auto& c : cases) {
        SCOPED_TRACE("squad " + std::to_string(c.squad));
        // Gtest sets the fixture up once per test, so each row renews it by hand; the last SetUp
        // is paired with gtest's own TearDown.
        TearDown();
        SetUp();
        HaveSquad(c.squad);
        dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad" + std::to_string(c.squad)))
            ->teamName = "Team " + std::to_string(c.squad);
        // Create is given slot 2 but no squad, so the selection has to point at the squad whose
        // record is filled in below.
        PlayerValues::CurrentlySelectedSquadIndex(c.squad);
        RurozSaveDataSquaddie* r = RurozData::Instance()->GetSquaddie(c.squad, 2);
        // These values come back as "ANN LEE", the sprite "Mug7" and the class "MEDIC".
        r->firstName = "Ann", r->lastName = "Lee", r->portrait = 7, r->specID = 3;
        r->level = c.level, r->experience = c.experience;
        OpenMenu();
        Object* holder = Holder();
        Object* panels[] = {RurozSquadStatsPanel::Create(holder, 2)->gameObject(),
                            RurozSquadPerksPanel::Create(holder, 2)->gameObject()};
        RunFrames(1);
        for (Object* panel : panels) {
            SCOPED_TRACE(panel->name());
            EXPECT_EQ(TextOf(panel, "FactionText"), "Team " + std::to_string(c.squad));
            EXPECT_EQ(SpriteOf(panel, "UsaFlag")->spriteName, c.flag);
            // A correct sprite name is not enough: the atlas must also hold a picture under it.
            EXPECT_TRUE(SpriteOf(panel, "UsaFlag")->atlasHoldsSprite());
            EXPECT_FLOAT_EQ(RurozHelper::GetChild(panel, "UsaFlag")->transform().localScale().y,
                            c.flagHeight);
            EXPECT_EQ(SpriteOf(panel, "MugFlat")->spriteName, "Mug7");
            EXPECT_EQ(TextOf(panel, "ManName"), "ANN LEE");
            EXPECT_EQ(TextOf(panel, "ClassAndLevel"),
                      "MEDIC <color=#d4641d>/</color> LVL " + std::to_string(c.level));
            // Level 12 announces "LVL 13"; level 30 has no next level and leaves the label empty.
            EXPECT_EQ(TextOf(panel, "NextLevel"), c.level == 30 ? "" : "LVL " + std::to_string(c.level + 1));
            EXPECT_FLOAT_EQ(RurozHelper::GetChild(panel, "XpBar")->transform().localScale().x, c.fill);
        }
    }
}

// The perk icon takes its sprite's own pixel size, at most 90 on its longer side.
TEST_F(SoldierHeaderTest, ThePerkIconTakesItsSpritesSize) {
    HaveSquad(1);
    OpenMenu();
    RurozSquadPerksPanel* panel = RurozSquadPerksPanel::Create(Holder(), 1);
    RunFrames(1);
    auto* icon = SpriteOf(panel->gameObject(), "PerkIcon");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->atlasHoldsSprite()) << icon->spriteName;
    const engine::Vector2 pixels = icon->spritePixelSize();
    // The expected size is worked out from whichever sprite is shown, so the test does not depend
    // on one perk's picture.
    const engine::Vector3 fitted = RurozSquadPerksPanel::FitIcon(pixels.x, pixels.y);
    EXPECT_FLOAT_EQ(icon->width, fitted.x);
    EXPECT_FLOAT_EQ(icon->height, fitted.y);
    EXPECT_LE(icon->width, 90.f);
    EXPECT_NE(icon->width, 81.f);
}

}  // namespace
