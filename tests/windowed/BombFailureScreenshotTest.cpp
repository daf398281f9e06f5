// The bombs going off, in the window: Killhouse_Bomb_01 at very easy with its timer at 0.1 s before the
// first turn (the level's own document with that one value changed), played by the smoke orders. The
// shots are kept in build/BombFailureScreenshots/.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "mission/GameManager.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/markers/OverlayElement.h"
#include "support/BuildDirs.h"
#include "support/EngineFixture.h"

namespace {

using State = GameManager::GameState;

class BombFailureScreenshotTest : public windowed::WindowedFixture<EngineTest> {
protected:
    Png shoot(const std::string& name) { return KeptShot("BombFailureScreenshots", name); }
    // Dereferences the pointer unchecked, so a caller must know that a GameManager exists.
    static GameManager& battle() { return *GameManager::m; }
    // The share of sampled pixels within 40 of grey level `level`.
    static float ShareNear(const Png& image, int level) {
        int near = 0, total = 0;
        // 35 rows of 63 points make 2205 samples, so the total is never zero.
        for (float y = 10; y < 710; y += 20)
            for (float x = 10; x < 1270; x += 20) {
                ++total;
                const engine::Color32 c = image.At(x, y);
                // All three channels must be near the level, so a strongly coloured pixel counts
                // for no grey. Level 250 takes 211 and up, level 128 takes 89 to 167, level 5
                // takes 0 to 44.
                near +=
                    std::abs(c.r - level) < 40 && std::abs(c.g - level) < 40 && std::abs(c.b - level) < 40;
            }
        return float(near) / float(total);
    }
    static bool Shown(const engine::Component* c) {
        return c && c->enabled() && c->gameObject()->activeInHierarchy();
    }
};

TEST_F(BombFailureScreenshotTest, TheScreenFlashesWhiteHoldsAndFadesToBlackBeforeTheEnd) {
    RUN_UNDER_XVFB();
    const std::string path = "Levels/Killhouse_Bomb_01/level";
    std::optional<nlohmann::json> document = engine::Resources::LoadJson(path);
    ASSERT_TRUE(document);
    bool set = false;
    // A named std::function, because the lambda calls itself for nested nodes.
    std::function<void(nlohmann::json&)> edit = [&](nlohmann::json& node) {
        // The is_object test comes first because value() throws on any other kind of node.
        if (node.is_object() && node.value("type", "") == "LevelManager") {
            node["vryEasyBombTimeLimit"] = 0.1;
            set = true;
        }
        // Numbers, strings and other plain values have no children to visit, which ends the
        // recursion.
        if (node.is_object() || node.is_array())
            for (nlohmann::json& child : node) edit(child);
    };
    edit(*document);
    // Without a LevelManager node nothing was changed, and the wait below would rest on the
    // level's own timer.
    ASSERT_TRUE(set);
    // Set before the battle is opened, so that the level is loaded with the short timer.
    engine::Resources::SetOverride(path, document->dump());

    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    BattleScene::Options options;
    options.level = "Killhouse_Bomb_01";
    options.difficulty = 1;
    options.ordersPath = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/killhouse_bomb.orders";
    options.turns = 2;
    ASSERT_NO_FATAL_FAILURE(windowed::OpenBattle(options, 7));
    // The null test must stand before battle(). The cap of 6000 frames turns a bomb that never
    // goes off into a failed assertion instead of an endless loop.
    for (int f = 0; f < 6000 && (!GameManager::m || battle().state != State::BombFailure); ++f)
        ASSERT_NO_FATAL_FAILURE(Frame());
    ASSERT_EQ(battle().state, State::BombFailure);
    for (const auto& pc : battle().playerCharacters) {
        EXPECT_FALSE(Shown(pc->look.myHealthBlocks.get())) << "no ring: " << pc->gameObject()->name();
        EXPECT_FALSE(pc->look.myName && pc->look.myName->isActive) << "no name: " << pc->gameObject()->name();
    }
    const Png start = shoot("start");
    EXPECT_LT(ShareNear(start, 250), 0.5f) << "the level still shows";

    // 60 frames are a second of the real-time clock here.
    for (int f = 0; f < 59; ++f) ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_GT(ShareNear(shoot("one second"), 245), 0.95f) << "white by the end of the first second";
    for (int f = 0; f < 59; ++f) ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_GT(ShareNear(shoot("two seconds"), 250), 0.95f) << "still white at 2 s";
    for (int f = 0; f < 30; ++f) ASSERT_NO_FATAL_FAILURE(Frame());
    // The loops have now run 59 + 59 + 30 = 148 frames, about 2.5 s, midway through the fade,
    // hence the middle grey.
    EXPECT_GT(ShareNear(shoot("halfway to black"), 128), 0.95f);
    for (int f = 0; f < 29; ++f) ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_GT(ShareNear(shoot("three seconds"), 5), 0.9f) << "black by the end of the third";

    // missionOver is tested first, so the overlay is touched only once the mission has ended.
    for (int f = 0; f < 600 && !(battle().missionOver && Hud_TacOverlay::tacOverlay->missionCompleteShown);
         ++f)
        ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_EQ(battle().state, State::GameOver);
    EXPECT_EQ(battle().missionCompleteText, "MISSION FAILURE");
    for (int f = 0; f < 120; ++f) ASSERT_NO_FATAL_FAILURE(Frame());
    const Png end = shoot("game over");
    EXPECT_GT(ShareNear(end, 5), 0.5f) << "the end shows over the black";
    // Together the two bounds want a mostly black screen with something on it: at least 23 of the
    // 2205 samples must not be near black.
    EXPECT_LT(ShareNear(end, 5), 0.99f) << "with its popup and text";
}

}  // namespace
