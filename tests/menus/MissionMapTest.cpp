/*
 * The campaign map's dots, its mode toggles and the mission brief are tested on objects built by
 * the mission fixture. Clicking a dot closes the one that was open and grows a line; when the line
 * is full, the box for the current mode appears. The toggles choose that mode and close the dots
 * when it changes. The mode is held in statics, so it has to be set before a map is built if its
 * toggles are to start from it. Growth and fades take frames, while selection flags change at
 * once.
 */
#include <gtest/gtest.h>

#include "MissionTestFixture.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/missions/RurozMapDot.h"
#include "menus/touch/missions/RurozSelectToggle.h"
#include "menus/touch/missions/RurozShowMissionBrief.h"
#include "mission/GameManager.h"

namespace {

// The campaign map as the menu scene builds it, on a panel of its own.
class MissionMapTest : public MissionTest {
protected:
    // The frame at the end lets the map's components start before a test looks at them.
    void SetUp() override {
        MissionTest::SetUp();
        map = engine::Object::Create("CampaignPanel");
        MissionScreens::BuildCampaignMap(map);
        RunFrames(1);
    }
    RurozMapDot* Dot(const std::string& location) {
        return RurozHelper::GetComponent<RurozMapDot>(map, "Dot" + location);
    }
    RurozSelectToggle* Mode(const char* key) {
        return RurozHelper::GetComponent<RurozSelectToggle>(map, std::string("Mode_") + key);
    }
    engine::Object* map = nullptr;
};

TEST_F(MissionMapTest, OneDotIsOpenAtATimeAndItsBoxOpensWhenTheLineHasGrown) {
    RurozMapDot* china = Dot("China");
    RurozMapDot* killhouse = Dot("Killhouse");
    ASSERT_TRUE(china && killhouse);
    EXPECT_EQ(RurozMapDot::allDots().size(), 9u);
    // The length is fixed here so that the time the line needs can be worked out below.
    china->extendedLength = 175;

    china->OnClick();
    EXPECT_TRUE(china->isSelected);
    EXPECT_TRUE(china->orangeLine->enabled());
    EXPECT_FLOAT_EQ(china->tempLength, 0.01f);
    // (175 - 0.01) / 350 s of frames: just under half a second.
    float elapsed = 0;
    // The 2 s limit ends the wait if the box never opens; the check on the elapsed time then
    // fails.
    while (!china->missionBox->activeSelf() && elapsed < 2) {
        RunFrames(1);
        elapsed += engine::Time::deltaTime();
    }
    // The tolerance is one and a half frames, 0.025 s, as the box can only open on a frame.
    EXPECT_NEAR(elapsed, 0.5f, 1.5f / 60);
    // The line ends at exactly its full length, with no overshoot from the last frame's step.
    EXPECT_FLOAT_EQ(china->orangeLine->gameObject()->transform().localScale().x, 175);
    EXPECT_FALSE(china->bombMissionBox->activeSelf());

    china->OnClick();  // already open: nothing
    EXPECT_TRUE(china->missionBox->activeSelf());

    killhouse->OnClick();
    EXPECT_FALSE(china->isSelected);
    EXPECT_FALSE(china->orangeLine->enabled());
    EXPECT_FALSE(china->missionBox->activeSelf());
    EXPECT_TRUE(killhouse->isSelected);
    // The newly opened dot starts its own line from the shortest length.
    EXPECT_FLOAT_EQ(killhouse->tempLength, 0.01f);
}

TEST_F(MissionMapTest, ADotNeedingMoreStarsIsGreyButOpensAllTheSame) {
    PlayerValues::totalStars = 3;
    RurozMapDot* china = Dot("China");  // its first mission needs 14
    // The dots take up the changed star count on the next frame.
    RunFrames(1);
    EXPECT_FALSE(china->pulsor->enabled());
    EXPECT_FLOAT_EQ(china->pulsor->color.r, 0.5f);
    // A dot that does not pulse rests at its normal size.
    EXPECT_FLOAT_EQ(china->pulsor->gameObject()->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(china->gameObject()->GetComponent<engine::Sprite>()->color.r, 0.75f);
    EXPECT_TRUE(Dot("Killhouse")->pulsor->enabled()) << "the first location needs no stars";
    // The grey is for show only: the click is not refused for lack of stars.
    china->OnClick();
    EXPECT_TRUE(china->isSelected);
}

TEST_F(MissionMapTest, TheModeTogglesChooseTheBoxAndCloseTheDots) {
    RurozSelectToggle* hunt = Mode("terroristHunt");
    RurozSelectToggle* bomb = Mode("bombDefusal");
    ASSERT_TRUE(hunt && bomb);
    EXPECT_TRUE(hunt->selected) << "the next battle's mode (a hunt) is preset";
    EXPECT_FALSE(bomb->selected);

    RurozMapDot* china = Dot("China");
    china->OnClick();
    hunt->OnClick();  // the selected member: nothing changes, the dot stays open
    EXPECT_TRUE(hunt->selected);
    EXPECT_TRUE(china->isSelected);

    bomb->OnClick();
    EXPECT_TRUE(bomb->selected);
    EXPECT_FALSE(hunt->selected);
    EXPECT_FALSE(china->isSelected) << "choosing another mode closes every dot";
    // Mode 1 is bomb defusal; it decides which of a dot's two boxes opens from now on.
    EXPECT_EQ(RurozMapDot::currentMode, 1);
    EXPECT_EQ(bomb->colorChange->color, bomb->selectedColor);
    EXPECT_EQ(hunt->colorChange->color, hunt->startColor);

    china->OnClick();
    // Waits up to 60 frames, one second, for the line to grow; if the box is not open by then, the
    // next line fails.
    for (int i = 0; i < 60 && !china->bombMissionBox->activeSelf(); ++i) RunFrames(1);
    EXPECT_TRUE(china->bombMissionBox->activeSelf());
    EXPECT_FALSE(china->missionBox->activeSelf());
    EXPECT_TRUE(RurozHelper::GetChild(china->bombMissionBox.get(), "GoZMissionsChinaBombPanel0"));
}

TEST_F(MissionMapTest, ABombModeBeforeTheMenuStartsSelectsTheBombToggle) {
    // The map from SetUp has already taken its preset, so the mode is changed first and a second
    // map built to start from it.
    GameManager::currGameMode = int(GameManager::GameMode::BombDefusal);
    engine::Object* other = engine::Object::Create("CampaignPanel2");
    MissionScreens::BuildCampaignMap(other);
    RunFrames(1);
    EXPECT_TRUE(RurozHelper::GetComponent<RurozSelectToggle>(other, "Mode_bombDefusal")->selected);
    EXPECT_FALSE(RurozHelper::GetComponent<RurozSelectToggle>(other, "Mode_terroristHunt")->selected);
}

}  // namespace

namespace {

TEST_F(MissionTest, AToggleWithoutItsSpriteRemovesItselfAndATabbedToggleRisesWhenSelected) {
    engine::Object* bare = engine::Object::Create("Bare");
    bare->AddComponent<RurozSelectToggle>();
    // Without a sprite in colorChange the toggle logs a line and takes its whole object with it,
    // which two frames are enough to show.
    RunFrames(2);
    EXPECT_EQ(engine::Object::Find("Bare"), nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("No object given to RurozSelectToggle."));

    engine::Object* tab = engine::Object::Create("Tab");
    // The height given is the untabbed one. The tabbed one is 0.7121572, a way of about 0.0637
    // units.
    tab->transform().setLocalPosition({3, 0.775824f, 2});
    auto* toggle = tab->AddComponent<RurozSelectToggle>();
    toggle->colorChange = engine::Object::Create("Look", tab)->AddComponent<engine::Sprite>();
    toggle->STUPIDFLICKER = true;
    // The flag is set directly, without a click: the toggle moves towards the height that fits the
    // flag.
    toggle->selected = true;
    // 0.1 units a second: from the untabbed height to the tabbed one in about 0.64 s.
    RunFrames(30);
    // 29 moving frames cover 0.1 x 29 / 60 = 0.0483, which gives about 0.7275. The tolerance of
    // 0.004 allows for roughly two frames more or less.
    EXPECT_NEAR(tab->transform().localPosition().y, 0.775824f - 0.1f * 29 / 60, 0.004f);
    // Only the height is animated: x is kept, while z goes from 2 to 0.
    EXPECT_EQ(tab->transform().localPosition().x, 3);
    EXPECT_EQ(tab->transform().localPosition().z, 0);
    // 60 frames are one second, more than the way needs, so the toggle has to stop at the tabbed
    // height and not run past it.
    RunFrames(30);
    EXPECT_FLOAT_EQ(tab->transform().localPosition().y, 0.7121572f);
}

TEST_F(MissionTest, TheBriefFadesOutAndInAgain) {
    RurozMissionPanel* p = Panel(Mission("ZMissionsKillhouse", "Killhouse01"), 0);
    auto* brief = Part<RurozShowMissionBrief>(p, "Brief");
    auto* button = Part<RurozShowMissionBriefButton>(p, "BriefButton");
    ASSERT_TRUE(brief && button);
    EXPECT_TRUE(brief->showingBrief);
    // The same button hides and shows the brief. The flag, the collider and the button's
    // visibility change with the click; only the text colour needs time.
    button->OnClick();
    EXPECT_FALSE(brief->showingBrief);
    EXPECT_FALSE(brief->briefCollider->isEnabled());
    EXPECT_TRUE(brief->briefButton->activeSelf());
    // One second is enough for the fade; the label's alpha is then nearly 0, and nearly 1 after
    // the way back.
    RunFrames(60);
    EXPECT_LT(brief->fadeDown[0]->gameObject()->GetComponent<engine::Label>()->color.a, 0.05f);
    button->OnClick();
    EXPECT_TRUE(brief->showingBrief);
    RunFrames(60);
    EXPECT_GT(brief->fadeUp[0]->gameObject()->GetComponent<engine::Label>()->color.a, 0.95f);
}

}  // namespace
