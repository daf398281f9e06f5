// A bomb level fought by the squad a player recruited and equipped in the menus: the game itself recruits the
// squad and equips a medpack and a frag grenade by mouse taps (tests/windowed/scripts/bomb_items.script),
// then the level is opened as `--level` opens it on that data directory. In the window the grenade tool lays
// a throw (its grenade and blast ring drawn), the medpack tool shows its heal icon over the soldier it heals,
// and in the turn that follows, the throw's blast catches soldiers of the stack: each one hit shows a fallen
// bar. Each shot is checked by its pixels and kept in the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "ai/orders/Tactic.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Grenade.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"
#include "planning/ChooseThrownLocation.h"
#include "planning/PlanningPointer.h"
#include "presentation/markers/OverlayElement.h"
#include "shell/PooledObject.h"
#include "shell/ZiruvOrava.h"
#include "support/BuildDirs.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

namespace {

using State = GameManager::GameState;

class BombItemsScreenshotTest : public windowed::WindowedFixture<EngineTest> {
protected:
    Png shoot(const std::string& name) { return KeptShot("BombItemsScreenshots", name); }
    static void frames(int n) {
        for (int f = 0; f < n; ++f) engine::World::RunFrame();
    }
    static GameManager& battle() { return *GameManager::m; }
    // Where the tactical camera shows a world point, in pixels from the bottom left.
    static engine::Vector2 onScreen(engine::Vector3 world) {
        std::optional<engine::Vector3> at = PlanningPointer::toScreen(world);
        return at ? engine::Vector2{at->x, at->y} : engine::Vector2{-1, -1};
    }
    static bool orange(engine::Color32 c) { return c.r > 170 && c.g > 50 && c.g < 150 && c.b < 90; }
    // Soldier `i` holds, by taps: his portrait focuses him (his move tool opens), the move slider unfolds the
    // move options and the first of them is the hold. The next portrait may follow a moment later, while the
    // panel still folds.
    static void hold(int i) {
        ASSERT_TRUE(UiDriver::TapWidget("SoldierMugButton," + std::to_string(i)));
        frames(40);
        ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonMoveSlider"));
        frames(40);
        ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonMove1")) << "no hold button for soldier " << i;
        frames(10);
        EXPECT_EQ(battle().playerCharacters[size_t(i)]->orders.tacticVariation,
                  Character::TacticVariation::HoldPosition)
            << "soldier " << i;
    }
    // Where soldier i's health tick is drawn: the mean x of the white pixels on his bar's middle row.
    static float tickX(const Png& image, int i) {
        engine::Widget* bar = UiDriver::FindWidget("SoldierHealthBar" + std::to_string(i));
        auto corners = bar ? bar->ScreenCorners() : std::nullopt;
        if (!corners) return -1;
        const float y = 0.5f * ((*corners)[0].y + (*corners)[2].y);
        float sum = 0;
        int n = 0;
        for (float x = (*corners)[0].x; x <= (*corners)[2].x; x += 1) {
            const engine::Color32 c = image.At(x, y);
            if (std::min({c.r, c.g, c.b}) > 215) sum += x, ++n;
        }
        return n ? sum / float(n) : -1;
    }
    // The shown heal icon of the overlay: a pooled "healthIcon" whose sprite is on.
    static engine::Sprite* shownHealIcon() {
        for (const engine::UiWidgetEntry& e : engine::UiSystem::CollectWidgets()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(e.widget);
            engine::Object* o = sprite ? sprite->gameObject() : nullptr;
            auto* pooled = o ? o->GetComponent<PooledObject>() : nullptr;
            if (pooled && pooled->dictionaryName == "healthIcon" && sprite->isActiveAndEnabled())
                return sprite;
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(BombItemsScreenshotTest, TheEquippedGrenadeAndMedpackShowTheirMarksAndAHitSoldiersBarFalls) {
    RUN_UNDER_XVFB();
    // The menus: a new player recruits his squad and equips, through two soldiers' loadouts, a medpack in
    // Lucas's second slot (he was recruited with a flashbang there) and a frag grenade in Torres's first (a
    // flashbang too). The run ends and saves after the last tap.
    const std::string data = (dir / "data").string();
    xvfb::Result menus = xvfb::Run(
        "'" + std::string(STACKUP_TEST_BINARY_DIR) + "/stackup' --script '" + STACKUP_SOURCE_DIR +
        "/tests/windowed/scripts/bomb_items.script' --data-dir '" + data + "' --seed 3 --frames 5000");
    ASSERT_EQ(menus.exitCode, 0) << menus.output;

    // The bomb level on those records, as `--level Killhouse_Bomb_01 --data-dir` opens it.
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(backend->PumpEvents());
    ASSERT_TRUE(engine::SettingsStore::Open(data + "/settings.db"));
    ZiruvOrava::SetInt("BombWelcome", 1);  // the mode's welcome popup is another test's
    ASSERT_NO_FATAL_FAILURE(windowed::OpenStillBattle("Killhouse_Bomb_01", 5));
    ASSERT_TRUE(GameManager::doingBombDefusal());
    PlayerCharacter& medic = *battle().playerCharacters[1];
    PlayerCharacter& thrower = *battle().playerCharacters[2];
    ASSERT_EQ(medic.record.myInfo->lastName, "Lucas");
    ASSERT_EQ(thrower.record.myInfo->lastName, "Torres");
    EXPECT_EQ(medic.gear.myLoadout.invSlot1, "conGenericMedpack");
    EXPECT_EQ(thrower.gear.myLoadout.invSlot0, "conGenericFragGrenade");
    ASSERT_TRUE(dynamic_cast<Grenade*>(thrower.gear.itemOne.get()))
        << "Torres carries no grenade in his first slot";
    ASSERT_TRUE(medic.gear.itemTwo) << "Lucas carries nothing in his second slot";

    // Every soldier at the first door; the panel's ready button breaches.
    frames(5);
    ASSERT_TRUE(UiDriver::TapWidget("DoorButton,0"));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(UiDriver::TapWidget("Button," + std::to_string(i)));
    ASSERT_TRUE(UiDriver::TapWidget("ZedezuButtonPC"));
    for (int f = 0; f < 3000 && battle().state != State::ChoosingForTactic; ++f) engine::World::RunFrame();
    ASSERT_EQ(battle().state, State::ChoosingForTactic);
    frames(30);

    // Torres's first item: the grenade tool. A tap on a cell four or five cells off lays the throw.
    ASSERT_TRUE(UiDriver::TapWidget("SoldierMugButton,2"));
    frames(40);
    ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonInvSlider"));
    frames(40);
    ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonInv1"));
    frames(10);
    Tactic* order = battle().currentTactic.get();
    auto* tool = order ? dynamic_cast<ChooseThrownLocation*>(order->choice.get()) : nullptr;
    ASSERT_TRUE(tool) << "the grenade tool is not open";
    GridCell* target = nullptr;
    for (GridCell* cell : tool->allowedCells) {
        const float d = GridCell::LinearDistanceBetweenCells(*cell, *thrower.MyGridCell());
        if (d >= 4 && d <= 5 &&
            PlanningPointer::cellToScreen({float(cell->xCoordinate), float(cell->zCoordinate)}))
            target = cell;
    }
    ASSERT_TRUE(target) << "no allowed cell on screen four or five cells from Torres";
    Png unaimed = shoot("grenade_tool");
    const engine::Vector2 cell =
        *PlanningPointer::cellToScreen({float(target->xCoordinate), float(target->zCoordinate)});
    UiDriver::TapAt(cell);
    frames(5);
    ASSERT_EQ(tool->cellToThrowTo, target);
    Png aimed = shoot("grenade_aimed");
    const engine::Vector3 p = target->position();
    const engine::Vector2 grenade = onScreen({p.x, 1, p.z});
    EXPECT_GT(windowed::Distance(aimed.At(grenade.x, grenade.y), unaimed.At(grenade.x, grenade.y)), 60)
        << "no grenade drawn over the target cell";
    // The blast ring: a frag grenade's outer radius is 6 cells, so the ring runs 5.4 to 6 cells around the
    // target. Most points of its middle circle are drawn orange now and were not before.
    int ringNow = 0, ringBefore = 0, onScreenPoints = 0;
    for (int k = 0; k < 36; ++k) {
        const float a = 2 * 3.14159265f * float(k) / 36;
        const engine::Vector2 q = onScreen({p.x + 5.7f * std::cos(a), p.y + 0.2f, p.z + 5.7f * std::sin(a)});
        if (q.x < 200 || q.y < 0 || q.x >= float(aimed.width) || q.y >= float(aimed.height))
            continue;  // the HUD's column
        ++onScreenPoints;
        ringNow += orange(aimed.At(q.x, q.y));
        ringBefore += orange(unaimed.At(q.x, q.y));
    }
    ASSERT_GT(onScreenPoints, 12);
    EXPECT_GT(ringNow, onScreenPoints * 2 / 3) << "the blast ring is not drawn around the target";
    EXPECT_LT(ringBefore, onScreenPoints / 6);

    // Lucas's second item: the medpack tool, which heals the user unless another is picked, shows the heal
    // icon over him at once: a white square standing where the shot before it had none.
    ASSERT_TRUE(UiDriver::TapWidget("SoldierMugButton,1"));
    frames(40);
    Png unhealed = shoot("before_medpack");
    ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonInvSlider"));
    frames(40);
    ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonInv2"));
    frames(10);
    Png healing = shoot("medpack_tool");
    engine::Sprite* icon = shownHealIcon();
    ASSERT_TRUE(icon) << "no heal icon shown";
    const float whiteNow = windowed::DrawnShare(healing, icon, {0, 0, 0, 255}, 735);
    const float whiteBefore = windowed::DrawnShare(unhealed, icon, {0, 0, 0, 255}, 735);
    EXPECT_GT(whiteNow, 0.6f) << "the heal icon is not drawn";
    EXPECT_LT(whiteBefore, 0.3f);

    // The two others hold and the breach plays the turn. The grenade lands near enough to the stack that its
    // blast catches the squad: each soldier hit shows it on his bar, whose tick stands further left at the
    // next planning phase than before the turn.
    ASSERT_NO_FATAL_FAILURE(hold(0));
    ASSERT_NO_FATAL_FAILURE(hold(3));
    std::vector<int32_t> health;
    for (const engine::Ref<PlayerCharacter>& pc : battle().playerCharacters) {
        health.push_back(pc->life.health);
        EXPECT_EQ(pc->life.visualHealth, pc->life.health)
            << pc->gameObject()->name() << "'s bar shows other health than his";
    }
    Png before = shoot("turn_before");
    ASSERT_TRUE(UiDriver::TapWidget("ZedezuButton"));
    ASSERT_EQ(battle().state, State::PreCalculating) << "the breach did not start the turn";
    engine::Object* working = engine::Object::Find("PreCalculating");
    EXPECT_TRUE(working && working->activeInHierarchy()) << "the turn is worked out without its indicator";
    for (int f = 0; f < 6000 && battle().state != State::ChoosingForTactic; ++f) engine::World::RunFrame();
    ASSERT_EQ(battle().state, State::ChoosingForTactic);
    frames(30);
    Png after = shoot("turn_after");
    EXPECT_FALSE(working && working->activeInHierarchy()) << "the indicator outlives the turn's working out";
    // A soldier the blast missed is the measure of an unhurt bar after it.
    std::vector<size_t> hurt, unhurt;
    for (size_t i = 0; i < health.size(); ++i)
        (battle().playerCharacters[i]->life.health < health[i] ? hurt : unhurt).push_back(i);
    for (size_t i : hurt) {
        const float from = tickX(before, int(i)), to = tickX(after, int(i));
        EXPECT_GT(from, 0) << "soldier " << i << "'s tick is not drawn before the turn";
        // The recruits wear vests and helmets, whose armour adds to their health: a blast takes a smaller
        // share of the bar than of a bare soldier's.
        EXPECT_LT(to, from - 1) << "soldier " << i << " was hit but his bar shows no fall";
        for (size_t j : unhurt)
            EXPECT_LT(to, tickX(after, int(j)) - 1)
                << "soldier " << i << " was hit, soldier " << j << " was not, and their bars stand alike";
    }
    EXPECT_FALSE(hurt.empty()) << "no soldier was hit";
    EXPECT_FALSE(unhurt.empty()) << "every soldier was hit: no bar to measure the fall against";
}
