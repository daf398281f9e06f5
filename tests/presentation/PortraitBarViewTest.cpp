#include <gtest/gtest.h>

#include <string>

#include "combat/PlayerCharacter.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/squad/RurozPortraitAtlas.h"
#include "mission/Bomb.h"
#include "presentation/HudFixture.h"
#include "presentation/hud/HudWidgetKit.h"
#include "presentation/hud/SoldierPortraitBar.h"

namespace {

SoldierPortraitBar& bar() {
    return *Hud_TacOverlay::tacOverlay->gameObject()->GetComponent<SoldierPortraitBar>();
}

}  // namespace

// What the battle's set-up shows on the bar: each soldier's own face, and the bomb bars in a bomb mission
// only, one per bomb.
TEST_F(HudBattleTest, TheBarsSetUpShowsTheSquadsFacesAndTheBombBarsOfABombMissionOnly) {
    const struct {
        const char* level;
        size_t bombBars;
    } cases[] = {{"Killhouse", 0}, {"Killhouse_Bomb_01", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        if (&c != cases) {
            // Each battle on a clean engine, as each test has.
            TearDown();
            SetUp();
        }
        open(c.level);
        for (int i = 0; i < SoldierPortraitBar::kSoldiers; ++i) {
            const engine::Sprite& portrait = *bar().boxes[size_t(i)].portrait;
            EXPECT_EQ(portrait.spriteName,
                      RurozPortraitAtlas::SpriteName(soldier(i).record.myInfo->portrait));
            EXPECT_TRUE(portrait.atlasHoldsSprite()) << portrait.spriteName;
        }
        EXPECT_EQ(HudWidgetKit::shown(bar().bombHealthStuff.get()), c.bombBars > 0);
        size_t slots = 0;
        for (const SoldierPortraitBar::BombSlot& s : bar().bombSlots)
            slots += HudWidgetKit::shown(s.slot.get());
        if (c.bombBars > 0) {
            EXPECT_EQ(slots, battle().bombs.size());
        }
    }
}

// The selection marker stands beside the box of the soldier it marks, whatever his row in the breach order.
TEST_F(HudBattleTest, TheSelectionMarkerStandsBesideTheMarkedSoldiersBox) {
    open();
    SoldierPortraitBar& b = bar();
    for (int i = 0; i < SoldierPortraitBar::kSoldiers; ++i) {
        b.ToggleActiveSoldierMug(i);
        EXPECT_NEAR(b.squadTab->transform().position().y, b.boxes[size_t(i)].box->transform().position().y,
                    0.5f)
            << "soldier " << i;
    }
}
