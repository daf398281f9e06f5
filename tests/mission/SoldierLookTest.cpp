// A battle soldier's own look: his sleeve patches, his ghost effect, and a ghost move as the player sees it
// (his renderers wear the battle's ghost material while he moves in playback and in its replay, and their own
// materials before and after).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessBattleFixture.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/ResetRegistry.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEventToggleGhost.h"
#include "mission/RecTurn.h"
#include "presentation/figures/SleevePatches.h"
#include "support/StoredSquad.h"
#include "support/TempDir.h"

namespace {

using State = GameManager::GameState;
using Materials = std::vector<std::shared_ptr<engine::Material>>;

class SoldierLookTest : public HeadlessBattleTest {
protected:
    static GameManager& battle() { return *GameManager::m; }
    TempDir dir;
};

TEST_F(SoldierLookTest, SoldiersWearTheirRecordsPatchesOnTheirSleevesAndCarryAnIdleGhostEffect) {
    engine::ResetRegistry::ResetAll();
    registerTypes();
    engine::Random::SeedBoth(5);
    // first, second patch -> the models worn; the flag patch has no first-slot model
    struct Case {
        int32_t patch, patch2;
    } cases[] = {{12, 29}, {29, 3}, {-1, -1}};
    std::vector<StoredSoldier> soldiers;
    for (const Case& c : cases) soldiers.push_back({50, "None", "None", c.patch, c.patch2});
    StoreSquad(soldiers);
    BattleScene::Options options;
    options.level = "Killhouse";
    std::string error;
    ASSERT_TRUE(openBattle(options, error)) << error;
    RunFrames(2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("soldier " + std::to_string(i));
        const PlayerCharacter& pc = *battle().playerCharacters[i];
        auto wears = [](const engine::Ref<engine::Object>& patch, const engine::Ref<engine::Object>& mount,
                        int id) {
            const bool none = id < 0;
            EXPECT_EQ(!patch, none) << "patch " << id;
            if (none || !patch) return;
            EXPECT_EQ(patch->parent(), mount.get());
            EXPECT_TRUE(patch->activeInHierarchy());
            EXPECT_EQ(patch->name().rfind(SleevePatches::PoolName(id), 0), 0u) << patch->name();
        };
        wears(pc.myPatch, pc.patchParent, cases[i].patch == 29 ? -1 : cases[i].patch);
        wears(pc.myPatch2, pc.patchParent2, cases[i].patch2);
        ASSERT_TRUE(pc.ghostParticle);
        const engine::Object* effect = pc.ghostParticle->gameObject();
        EXPECT_EQ(effect->name(), "GHOSTPARTICLE");
        EXPECT_EQ(effect->parent(), pc.gameObject());
        EXPECT_EQ(effect->transform().localPosition(), engine::Vector3(0, 1, 0));
        EXPECT_FALSE(effect->activeSelf());
    }
}

TEST_F(SoldierLookTest, TheGhostWearsTheGhostMaterialWhileHeMovesInPlaybackAndReplayAndHisOwnAfter) {
    engine::ResetRegistry::ResetAll();
    registerTypes();
    engine::Random::SeedBoth(5);
    BattleScene::Options options;
    options.level = "Killhouse";
    options.difficulty = 1;
    options.turns = 2;
    options.ordersPath = (dir / "ghost.orders").string();
    std::ofstream(options.ordersPath) << "turn\n0 move 2,12\n1 move 3,12\n2 move 3,9\n3 move 1,11\n"
                                         "turn\n0 ghost 2,10\n";
    std::string error;
    BattleScript* script = openBattle(options, error);
    ASSERT_TRUE(script) << error;

    PlayerCharacter& ghost = *battle().playerCharacters[0];
    const std::shared_ptr<engine::Material> ghostMaterial = battle().ghostMats[0];
    ASSERT_TRUE(ghostMaterial);
    const std::string ghostName = ghostMaterial->name;
    EXPECT_EQ(ghostName, "ghostHomie");
    EXPECT_EQ(battle().ghostMats[1], ghostMaterial);
    // What a frame shows of him: every renderer in the ghost material, every one in its own, or a mix.
    enum class Look { Own, Ghost, Mixed };
    std::vector<std::vector<std::string>> own;
    // A renderer may take its own copy of a material it is given (the outline's fix on the figure does):
    // the copy carries the name with " (Instance)" added.
    auto baseName = [](const std::shared_ptr<engine::Material>& m) {
        std::string name = m ? m->name : "";
        for (size_t at; (at = name.find(" (Instance)")) != std::string::npos;) name.erase(at, 11);
        return name;
    };
    auto names = [&](const Materials& worn) {
        std::vector<std::string> out;
        for (const auto& m : worn) out.push_back(baseName(m));
        return out;
    };
    auto look = [&] {
        bool allGhost = true, allOwn = true;
        for (size_t i = 0; i < ghost.look.myRenderers.size(); ++i) {
            const engine::Renderer* r = ghost.look.myRenderers[i].get();
            if (!r) continue;
            const std::vector<std::string> worn = names(r->sharedMaterials());
            allGhost = allGhost && !worn.empty() &&
                       std::all_of(worn.begin(), worn.end(), [&](const auto& n) { return n == ghostName; });
            allOwn = allOwn && i < own.size() && worn == own[i];
        }
        return allGhost ? Look::Ghost : allOwn ? Look::Own : Look::Mixed;
    };
    // The ghost turn's playback, frame by frame: his looks in order, repeats dropped.
    // Also: how far he walked while he looked a ghost.
    float walkedAsGhost = 0;
    auto watchPlayback = [&] {
        std::vector<Look> seen;
        walkedAsGhost = 0;
        engine::Vector3 last = ghost.gameObject()->transform().position();
        for (int frame = 0; frame < 20000 && battle().state == State::TurnPlayback; ++frame) {
            RunFrames(1);
            const Look now = look();
            const engine::Vector3 at = ghost.gameObject()->transform().position();
            if (now == Look::Ghost) walkedAsGhost += engine::Vector3::Distance(at, last);
            last = at;
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
        return seen;
    };
    // The turn's start is shown first, then the move as a ghost, then he is himself again.
    const std::vector<Look> shown{Look::Own, Look::Ghost, Look::Own};

    for (int frame = 0; frame < 20000 && battle().recording().turns.size() < 2; ++frame) RunFrames(1);
    ASSERT_EQ(battle().recording().turns.size(), 2u) << "the ghost turn is simulated";
    ASSERT_FALSE(ghost.look.myRenderers.empty());
    for (const auto& ref : ghost.look.myRenderers)
        own.push_back(ref ? names(ref->sharedMaterials()) : std::vector<std::string>{});
    for (const auto& worn : own)
        for (const std::string& name : worn) ASSERT_NE(name, ghostName);
    int toggles = 0;
    for (const auto& event : battle().recording().CurrentTurn()->events)
        toggles += dynamic_cast<const RecEventToggleGhost*>(event.get()) ? 1 : 0;
    EXPECT_EQ(toggles, 2) << "on at the start of the move, off at its turn's end";

    for (int frame = 0; frame < 20000 && battle().state != State::TurnPlayback; ++frame) RunFrames(1);
    EXPECT_EQ(watchPlayback(), shown) << "the first playback";
    EXPECT_GT(walkedAsGhost, 1.5f) << "the ghost look lasts his move";
    for (int frame = 0; frame < 20000 && !script->finished; ++frame) RunFrames(1);
    ASSERT_TRUE(script->finished);
    EXPECT_EQ(look(), Look::Own);

    battle().instantReplay();
    ASSERT_EQ(battle().state, State::TurnPlayback);
    EXPECT_EQ(watchPlayback(), shown) << "the replay";
    EXPECT_GT(walkedAsGhost, 1.5f);
    EXPECT_EQ(look(), Look::Own);
}

}  // namespace
