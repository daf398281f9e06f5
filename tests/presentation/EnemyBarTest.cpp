/*
 * Checks the enemy information bar on an opened mission: which enemy it selects, which render
 * layer that enemy sits on, and which words describe him. The tests write enemy state directly,
 * then call initialize() or setInfo() so that the bar reads it again. Selection is an index into
 * the manager's enemy list, with -1 for no one to show.
 */
#include <gtest/gtest.h>

#include "PlanningHudFixture.h"
#include "ai/EnemyCharacter.h"
#include "engine/ui/Label.h"
#include "presentation/hud/HudWidgetKit.h"

namespace {
EnemyCharacter& enemy(int i) {
    return *GameManager::m->enemyCharacters[size_t(i)];
}
}  // namespace

TEST_F(PlanningHudTest, TheBarStepsThroughVisibleEnemiesOnly) {
    open();
    const int n = int(battle().enemyCharacters.size());
    ASSERT_GE(n, 3);
    // Enemies 0, 1 and 2 stay visible and 1 is then killed, which leaves 0 and 2. Stepping forward
    // therefore goes 0, 2 and wraps to 0, and stepping back from 0 wraps to 2.
    for (int i = 0; i < n; ++i) enemy(i).look.isHidden = i > 2;
    enemy(1).life.myCondition = Character::condition::dead;
    info->initialize();
    EXPECT_EQ(info->selectedEnemyIndex, 0);
    EXPECT_TRUE(info->setNextEnemy());
    EXPECT_EQ(info->selectedEnemyIndex, 2);
    EXPECT_TRUE(info->setNextEnemy());
    EXPECT_EQ(info->selectedEnemyIndex, 0);
    EXPECT_TRUE(info->setPrevEnemy());
    EXPECT_EQ(info->selectedEnemyIndex, 2);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    EXPECT_EQ(info->characterNameText->text.rfind("CLASS: ", 0), 0u);

    for (int i = 0; i < n; ++i) enemy(i).look.isHidden = true;
    info->initialize();
    EXPECT_EQ(info->selectedEnemyIndex, -1);
    EXPECT_EQ(info->characterNameText->text, "No Visible Enemies");
    EXPECT_FALSE(HudWidgetKit::shown(info->infoButton.get()));
    EXPECT_FALSE(info->setNextEnemy());
}

TEST_F(PlanningHudTest, TappingAnotherEnemyWithDetailsUpClearsTheCloseUp) {
    open();
    info->initialize();
    const int first = info->selectedEnemyIndex;
    ASSERT_GE(first, 0);
    info->showDetailsStuff();
    EXPECT_EQ(enemy(first).gameObject()->layer(), CharacterInfoBar::kCloseUpLayer);
    // The next index has to differ from the first: with a single visible enemy the two layer
    // checks below would contradict each other.
    const int other = info->getNextEnemyIndex();
    ASSERT_GE(other, 0);
    info->selectEnemy(enemy(other));
    EXPECT_EQ(enemy(first).gameObject()->layer(), CharacterInfoBar::kEnemyLayer);
    EXPECT_EQ(enemy(other).gameObject()->layer(), CharacterInfoBar::kCloseUpLayer);
    dispatch->ButtonPressed("InfoDetailXButton");
    EXPECT_FALSE(info->detailsUp);
    EXPECT_EQ(enemy(other).gameObject()->layer(), CharacterInfoBar::kEnemyLayer);
}

TEST_F(PlanningHudTest, StateWordsTakeTwoLines) {
    open();
    info->initialize();
    EnemyCharacter& e = enemy(info->selectedEnemyIndex);
    e.isAlerted = false;
    e.life.maxHealth = 5;
    e.life.health = 2;
    // Three states now hold at once, and they rank as engaged, unaware, wounded. Clearing the
    // target below moves the other two up a line, so 2 of 5 health then shows as WOUNDED.
    e.aim.personShootingAt = &soldier(0);
    info->setInfo();
    EXPECT_EQ(info->characterStateText->text, "ENGAGED");
    EXPECT_EQ(info->characterStateText2->text, "UNAWARE");  // WOUNDED is the third and is dropped
    e.aim.personShootingAt.reset();
    info->setInfo();
    EXPECT_EQ(info->characterStateText->text, "UNAWARE");
    EXPECT_EQ(info->characterStateText2->text, "WOUNDED");
    EXPECT_EQ(CharacterInfoBar::classDescription("Nobody"), "");
}
